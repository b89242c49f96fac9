/*
 * Builds the window, places it and starts its timer, all in the constructor, so the time runs from
 * loading and not from showing. The timer and a close by the desktop meet in EndShowing, which
 * gives the boards back and then removes the projector twin and this window.
 */
#include "game/presentation/frmCorrectSWF.h"

#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/VbTimer.h"

frmCorrectSWF::frmCorrectSWF()
    : AnswerPopup(QStringLiteral("frmCorrectSWF"), 6885, 4890)
    , imgCorrect(new Controls::ImageControl(this, QStringLiteral("imgCorrect")))
    , lblCorrect(new Controls::LabelControl(this, QStringLiteral("lblCorrect"), QStringLiteral("Correct")))
    , tmrCorrectSWF(new VbTimer(this, 4500, false))
{
    MainWindowForms::BelongToMainWindow(this);
    imgCorrect->Move(0, 0, 6885, 4890);
    imgCorrect->LoadPicture(Popups::BackgroundPicturePath());
    lblCorrect->Move(75, 825, 6735, 2055);
    lblCorrect->setTransparent(true);
    lblCorrect->setForeColor(16777215);
    lblCorrect->setFont(Controls::designFont(QStringLiteral("Comic Sans MS"), 90, true));
    lblCorrect->setAlignment(Qt::AlignCenter);
    lblCorrect->raise();
    connect(tmrCorrectSWF, &VbTimer::Timer, this, &frmCorrectSWF::tmrCorrectSWF_Timer);
    // Form_Load
    placeAt(570, 5000);
    // The timer is made stopped and started only here, once its handler is connected and the
    // window is in place.
    tmrCorrectSWF->setEnabled(true);
}

void frmCorrectSWF::tmrCorrectSWF_Timer()
{
    EndShowing();
}

void frmCorrectSWF::EndShowing()
{
    if (!BeginEnd())
        return;
    // The boards are enabled and the main window focused before this window hides, so the focus
    // has an enabled window to go to.
    MainWindowForms::EnableBoards(this);
    MainWindowForms::FocusMainWindow(this);
    hide();
    if (Module1.gblnProjectorActive)
        Popups::HideForm(QStringLiteral("frmFSCorrectSWF"));
    tmrCorrectSWF->setEnabled(false);
    if (Module1.gblnProjectorActive)
        FormRegistry::instance().unload(QStringLiteral("frmFSCorrectSWF"));
    // Unloading itself comes last, so no member is used after the window has been given up.
    FormRegistry::instance().unload(QStringLiteral("frmCorrectSWF"));
}
