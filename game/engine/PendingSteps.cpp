// The steps a claim, a question or a notice leaves running on timers, ended at once when
// the board is reset or a new set is loaded.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowState.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"

void frmMain::FinishFlips()
{
    for (int tick = 0; tick < Projector::MaxFlipTicks && tmrFlipPlayerPiece->Enabled(); ++tick)
        tmrFlipPlayerPiece_Timer();
    Projector::FinishFlip();
}

void frmMain::EndPendingSteps()
{
    FinishFlips();
    ShowState& show = Show::State();
    tmrAnswer->setEnabled(false);
    show.flash = FlashState {};
    mintClaimPoints = 0;
    Module1.gintFlipPlayer = 0;
    if (tmrBonus->Enabled()) {
        tmrBonus->setEnabled(false);
        FormRegistry& forms = FormRegistry::instance();
        for (const QString& name : { QStringLiteral("frmBonus"), QStringLiteral("frmFSBonus") })
            if (QWidget* window = forms.loaded(name))
                window->hide();
        MainWindowForms::EnableBoards(nullptr);
    }
    tmrAutoContinue->setEnabled(false);
    tmr5QuestionTimer->setEnabled(false);
}
