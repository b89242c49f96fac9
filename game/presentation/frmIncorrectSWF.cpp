/*
 * Runs one showing of the incorrect-answer animation. The constructor places the window, then
 * starts timer and movie together; the timer's tick ends the showing through EndShowing(), which
 * frees the boards and unloads both windows.
 */
#include "game/presentation/frmIncorrectSWF.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/frmIncorrectMovie.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/VbTimer.h"

frmIncorrectSWF::frmIncorrectSWF()
    : AnswerPopup(QStringLiteral("frmIncorrectSWF"), 7710, 5655)
    , ShockwaveFlash1(new IncorrectMovie(this))
    , tmrIncorrectSWF(new VbTimer(this, 3500, false))
{
    MainWindowForms::BelongToMainWindow(this);
    ShockwaveFlash1->setGeometry(0, 0, width(), height());
    connect(tmrIncorrectSWF, &VbTimer::Timer, this, &frmIncorrectSWF::tmrIncorrectSWF_Timer);
    // Form_Load
    placeAt(60, 4230);
    tmrIncorrectSWF->setEnabled(true);
    ShockwaveFlash1->Play();
}

void frmIncorrectSWF::tmrIncorrectSWF_Timer()
{
    EndShowing();
}

void frmIncorrectSWF::EndShowing()
{
    // When BeginEnd() refuses, nothing below runs, so the boards are not given back and the forms
    // not unloaded by that call.
    if (!BeginEnd())
        return;
    MainWindowForms::EnableBoards(this);
    MainWindowForms::FocusMainWindow(this);
    hide();
    if (Module1.gblnProjectorActive)
        Popups::HideForm(QStringLiteral("frmFSIncorrectSWF"));
    tmrIncorrectSWF->setEnabled(false);
    if (Module1.gblnProjectorActive)
        FormRegistry::instance().unload(QStringLiteral("frmFSIncorrectSWF"));
    if (Module1.gintGameType == 5 && keyBuzzers())
        SetSendKeyPress(true);
    // This stays the last step: the registry deletes the window it unloads, so no member may be
    // used afterwards.
    FormRegistry::instance().unload(QStringLiteral("frmIncorrectSWF"));
}
