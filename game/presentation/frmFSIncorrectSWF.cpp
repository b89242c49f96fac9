/*
 * Fills a window on the projector with the animation and starts it from the constructor, after the
 * window has been placed.
 */
#include "game/presentation/frmFSIncorrectSWF.h"

#include "game/presentation/frmIncorrectMovie.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Twips.h"

frmFSIncorrectSWF::frmFSIncorrectSWF()
    : AnswerPopup(QStringLiteral("frmFSIncorrectSWF"), 15240, 9855)
    , ShockwaveFlash1(new IncorrectMovie(this))
{
    MainWindowForms::BelongToProjectorBoard(this);
    // The movie begins 15 twips in, and 15 + 15225 reaches the window's full width of 15240.
    ShockwaveFlash1->setGeometry(Twips::toPixels(15), 0, Twips::toPixels(15225), Twips::toPixels(9855));
    placeAt(static_cast<double>(Module1.glngSecondaryLeft) + 50, static_cast<double>(Module1.glngSecondaryTop) + 300);
    ShockwaveFlash1->Play();
}
