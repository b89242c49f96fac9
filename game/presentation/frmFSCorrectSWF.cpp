/*
 * Builds a still picture with a transparent label over it and takes its place from the projector
 * origin held in Module1 at that moment. It has no timer and no end step of its own.
 */
#include "game/presentation/frmFSCorrectSWF.h"

#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"

frmFSCorrectSWF::frmFSCorrectSWF()
    : AnswerPopup(QStringLiteral("frmFSCorrectSWF"), 11265, 8565)
    , imgCorrect(new Controls::ImageControl(this, QStringLiteral("imgCorrect")))
    , lblCorrect(new Controls::LabelControl(this, QStringLiteral("lblCorrect"), QStringLiteral("Correct")))
{
    MainWindowForms::BelongToProjectorBoard(this);
    imgCorrect->Move(0, 0, 11265, 8565);
    imgCorrect->LoadPicture(Popups::BackgroundPicturePath());
    lblCorrect->Move(0, 1800, 11295, 3855);
    lblCorrect->setTransparent(true);
    lblCorrect->setForeColor(16777215);
    lblCorrect->setFont(Controls::designFont(QStringLiteral("Comic Sans MS"), 150, true));
    lblCorrect->setAlignment(Qt::AlignCenter);
    // Image and label are siblings, so the label must lie on top or the picture would cover the
    // text.
    lblCorrect->raise();
    // The origin is widened to double before the offset is added, so the sum cannot overflow 32
    // bits.
    placeAt(
        static_cast<double>(Module1.glngSecondaryLeft) + 1800, static_cast<double>(Module1.glngSecondaryTop) + 1650);
}
