// The end of a game and the winner display, and the return to standby five seconds later.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/GameOverText.h"
#include "game/engine/ShowRoutines.h"
#include "game/gamesets/GameTables.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/Playback.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"

#include <QPushButton>

void frmMain::GameOver()
{
    tmrBGMusic->setEnabled(false);
    StopBackgroundMusic();
    Module1.gblnGameInProgress = false;
    Module1.gblnGameSetLoaded = false;
    // No claim and no next question under the winner display.
    Module1.gblnSquareSelectable = false;
    tmrAutoContinue->setEnabled(false);
    tmr5QuestionTimer->setEnabled(false);
    Show::State().gameOverShown = true;
    btnEndGame->setEnabled(false);
    btnReset->setEnabled(false);
    // A new game starts from a new set or the board's reset, never under the winner text.
    btnStart->setEnabled(false);
    picQuestionPicture->hide();
    picSound->hide();
    picQuestion->hide();
    Projector::HideQuestionPanels();
    ShowAnswerButtons(false, false);
    // A ring-in left unjudged is over with the game.
    Show::SetNamePanelsPlain();
    Show::SetBothPointers(0);

    QList<RankedPlayer> players;
    for (int p = 1; p <= Module1.gintPlayers && p <= 3; ++p)
        players.append({ p, Show::PlayerScore(p), Show::PlayerName(p) });
    const QString text = WinnerText(players);
    lblWinner->setCaption(text);
    lblWinner->show();
    lblWinner->raise();
    Projector::SetWinner(text);
    Projector::SetWinnerVisible(true);

    btnUndo->setEnabled(false);
    btnContinue->setEnabled(false);
    btnNextPlayer->setEnabled(false);
    // No question is left to skip: a skip would set the next one going under the winner.
    btnSkipQuestion->setEnabled(false);
    if (MSComm1.portOpen() && Module1.gintSerialComm == ExternalController) {
        tmrExternalCtrlFlasher->setEnabled(false);
        if (!Module1.gblnBrumwick150)
            SendIOCCommand(QStringLiteral("N0"));
    }
    tmrWinner->setEnabled(true);
}

void frmMain::tmrWinner_Timer()
{
    if (Module1.gblnLCDDisplays)
        ShowPlayerScreensStandby();
    if (Module1.gintSerialComm == PelloryQLMB)
        WriteStationScoreLines();
    picStandby->show();
    picStandby->raise();
    Projector::SetStandbyVisible(true);
    btnStandbyMode->setEnabled(false);
    btnPlayMode->setEnabled(true);
    picQuestion->hide();
    picQuestionPicture->hide();
    picSound->hide();
    Projector::HideQuestionPanels();
    lblWinner->hide();
    Projector::SetWinnerVisible(false);
    btnUndo->setEnabled(false);
    btnContinue->setEnabled(false);
    EndPendingSteps();
    Show::State().gameOverShown = false;
    // A game ended while a question was shown left the options locked: they come back as
    // after a game ended on a claim, whose correct answer unlocked them before the reset.
    if (IsTriviaMode(Module1.gintGameType))
        EnableOptions();
    ResetGameBoard();
    ClearGameTables();
    Module1.gstrGameSetFile.clear();
    tmrWinner->setEnabled(false);
}
