// The game options of the operator's window: game type, grid size, how a game ends,
// auto continue, timed response, the four option boxes, the media bank and the
// game-type help.
#include "game/shell/frmMain.h"

#include "game/engine/BoardLayout.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameOptions.h"
#include "game/engine/ShowRoutines.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using Controls::isEnabledFlag;
using Controls::isVisibleFlag;

void frmMain::optGameType_Click(int Index)
{
    // The game-set list: the Challenge modes need no set.
    switch (Index) {
    case 0:
    case 1:
        if (isEnabledFlag(cboList) && isVisibleFlag(cboList))
            Vb::setListIndex(cboList, 0);
        cboList->setEnabled(false);
        break;
    case 2:
    case 3:
        cboList->setEnabled(true);
        if (isVisibleFlag(cboList))
            Vb::setListIndex(cboList, 0);
        break;
    default:
        if (cboList->currentIndex() == 0)
            cboList->setEnabled(true);
        if (isVisibleFlag(cboList))
            Vb::setListIndex(cboList, 0);
        break;
    }

    if (Module1.gblnGameInProgress) {
        // The type waits for the operator's answer about the game in progress.
        if (Index + 1 != Module1.gintGameType)
            MainWindowForms::ShowCovering(QStringLiteral("frmGameInProgress"));
    } else {
        Module1.gintGameType = static_cast<std::int16_t>(Index + 1);
        // No new game starts while the winner text shows.
        if (IsChallengeMode(Module1.gintGameType) && !Show::State().gameOverShown)
            btnStart->setEnabled(true);
        // Reset acts only while a set is loaded; it is pressed whether or not it is enabled.
        Vb::pressButtonEvenIfDisabled(btnReset);
    }

    lblSelectPlayer->setVisible(Index == 4);
    btnNextPlayer->setVisible(Index != 4);
    tmrArrowsTimer->setEnabled(true);
}

void frmMain::optGridControl_Click(int Index)
{
    lblWinner->hide();
    if (Module1.gblnProjectorActive)
        ProjectorForm().lblWinner->hide();
    fileClearAllScores_Click();
    const Board::GridSpec& gridSpec = Board::GridSpecs()[std::clamp(Index, 0, 2)];
    Module1.gintGridSize = static_cast<std::int16_t>(gridSpec.n);

    // The turn goes back to player 1, passed on from player 3.
    Module1.gintPlayerLight1 = 48;
    Module1.gintPlayerLight2 = 48;
    Module1.gintPlayerLight3 = 51;
    Module1.gintCurrentPlayer = 3;
    AdvanceToNextPlayer();

    MakeGameBoard(gridSpec.width, gridSpec.height, gridSpec.n);
    if (Module1.gblnProjectorActive)
        ProjectorForm().MakeFSGameBoard(gridSpec.fsWidth, gridSpec.fsHeight, gridSpec.n);
    mstrLastSquare.clear();
    Module1.gintUndoPlayer = 0;
    Module1.gintUndoPoints = 0;
}

void frmMain::optGameEnds_Click(int Index)
{
    Module1.gblnGameEnds = Index == 0;
}

void frmMain::cboAutoContinue_Click()
{
    if (!isEnabledFlag(cboAutoContinue) || !isVisibleFlag(cboAutoContinue))
        return;
    const int value = GameOptions::AutoContinueValue(cboAutoContinue->currentIndex());
    if (value >= 0)
        Module1.gintAutoContinue = static_cast<std::int16_t>(value);
}

void frmMain::cboTimedResponse_Click()
{
    const int value = GameOptions::TimedResponseValue(cboTimedResponse->currentIndex());
    if (value >= 0)
        Module1.gintTimedResponse = static_cast<std::int16_t>(value);
}

void frmMain::chkHideQuestion_Click()
{
    Module1.gblnHideQuestion = Vb::checkValue(chkHideQuestion) == Vb::vbChecked;
}

void frmMain::chkExtKeyboardCtrl_Click()
{
    Module1.gblnKeyControl = Vb::checkValue(chkExtKeyboardCtrl) == Vb::vbChecked;
    lblHoskCommand->setVisible(Module1.gblnKeyControl);
    if (Module1.gblnProjectorActive)
        ProjectorForm().lblHoskCommand->setVisible(Module1.gblnKeyControl);
}

void frmMain::chkAnimation_Click()
{
    Module1.gblnAnimation = Vb::checkValue(chkAnimation) == Vb::vbChecked;
}

void frmMain::chkIncorrectPenalty_Click()
{
    Module1.gblnIncorrectPenalty = Vb::checkValue(chkIncorrectPenalty) == Vb::vbChecked;
}

void frmMain::btnGameTypeHelp_Click()
{
    MainWindowForms::ShowCovering(QStringLiteral("frmGameTypeHelp"));
}

void frmMain::optSoundBank_Click(int Index)
{
    Module1.gintSoundSet = static_cast<std::int16_t>(Index + 1);
}
