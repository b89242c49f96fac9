// The board reset, the lock and unlock of the game-option controls, the two/three
// player switch and the blinking arrows.
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/TurnPassing.h"
#include "game/engine/TurnRules.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frmMain::ResetGameBoard()
{
    mintQuestionIndex = 0;
    for (int p = 1; p <= 3; ++p)
        Show::SetPlayerScore(p, 0);
    Show::SetDefaultPlayerNames();
    ResetScoreBoxes();
    // Nobody has rung in on a fresh board.
    Show::SetNamePanelsPlain();
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            img(r, c)->setPicture(imgBkgnd->Picture());
            Projector::SetSquarePicture(r, c, imgBkgnd->Picture());
        }
    }
    // The sound panel too: a sound question left up has no game under it any more.
    Projector::HideQuestionPanels();
    for (QPushButton* b : { btnSkipQuestion, btnNextPlayer, btnContinue, btnEndGame, btnReset, btnUndo })
        b->setEnabled(false);
    Module1.gblnGameSetLoaded = false;
    Module1.gblnGameInProgress = false;
    Module1.gblnSquareSelectable = false;
    Show::SetBothPointers(0);

    const int type = Module1.gintGameType;
    const bool challenge = IsChallengeMode(type);
    const bool triviaC = type == 5;
    // No new game starts while the winner text shows (a load cancelled under it resets).
    btnStart->setEnabled(challenge && !Show::State().gameOverShown);
    chkAnimation->setEnabled(!challenge);
    lblShowAnimation->setEnabled(!challenge);
    chkHideQuestion->setEnabled(triviaC);
    lblHidequestionOption->setEnabled(triviaC);
    chkIncorrectPenalty->setEnabled(!challenge);
    lblLose100Points->setEnabled(!challenge);
    btnSelectGame->setVisible(!challenge);
    cboTimedResponse->setEnabled(triviaC);
    lblTimedResponse->setEnabled(triviaC);
    cboAutoContinue->setEnabled(!challenge);
    lblAutoContinuePrompt->setEnabled(!challenge);
    btnEnableAllDuzored->setEnabled(triviaC);

    picStandby->show();
    picStandby->raise();
    Projector::SetStandbyVisible(true);
    btnStandbyMode->setEnabled(false);
    btnPlayMode->setEnabled(true);
    picQuestion->hide();
    picQuestionPicture->hide();
    picSound->hide();
    lblAnswer->setCaption(QString());
    lblHoskCommand->setCaption(QString());
    lblHoskCommand->setBackColor(255);
    imgHoskEntry->setPicture(imgXa->Picture());
    Projector::SetHoskCaption(QString());
    Projector::SetHoskBackColor(255);
    Projector::SetHoskEntryPicture(imgXa->Picture());
    Module1.gintPlayerLight1 = TurnLight::On;
    Module1.gintPlayerLight2 = TurnLight::Off;
    Module1.gintPlayerLight3 = TurnLight::Off;
    Module1.gintCurrentPlayer = 1;
    ShowAnswerButtons(false, false);
    if (Module1.gintSerialComm == DotMatrixDisplays && MSComm1.portOpen()) {
        MSComm1.output(QByteArrayLiteral("N0\r\n"));
        for (int sign = 1; sign <= Module1.gintPlayers && sign <= 3; ++sign)
            Show::ShowScoreOnSign(sign);
    }
}

void frmMain::EnableOptions()
{
    for (QRadioButton* o : optGameType)
        o->setEnabled(true);
    for (QRadioButton* o : optGridControl)
        o->setEnabled(true);
    for (QRadioButton* o : optPlayers)
        o->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*> { chkHideQuestion, lblHidequestionOption, chkExtKeyboardCtrl,
             lblExtKeyboardCtrl, chkAnimation, lblShowAnimation, chkIncorrectPenalty, lblLose100Points,
             cboTimedResponse, lblTimedResponse })
        w->setEnabled(true);
    int selected = -1;
    for (int i = 0; i < 5; ++i)
        if (optGameType[i]->isChecked())
            selected = i;
    if (selected == 0 || selected == 1) {
        cboAutoContinue->setEnabled(false);
        lblAutoContinuePrompt->setEnabled(false);
        lblSelectPlayer->hide();
        btnEnableAllDuzored->hide();
        for (QPushButton* b : btnSelectPlayer)
            b->hide();
    } else if (selected >= 2) {
        lblSelectPlayer->show();
        btnEnableAllDuzored->show();
        btnSelectPlayer[0]->show();
        btnSelectPlayer[1]->show();
        if (Module1.gintPlayers == 3)
            btnSelectPlayer[2]->show();
        cboAutoContinue->setEnabled(true);
        lblAutoContinuePrompt->setEnabled(true);
    }
    mnuFileOptions->setEnabled(true);
    fileClearAllScores->setEnabled(true);
}

void frmMain::DisableOptions()
{
    for (QRadioButton* o : optGameType)
        o->setEnabled(false);
    for (QRadioButton* o : optGridControl)
        o->setEnabled(false);
    for (QRadioButton* o : optPlayers)
        o->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*> { chkHideQuestion, lblHidequestionOption, chkExtKeyboardCtrl,
             lblExtKeyboardCtrl, chkAnimation, lblShowAnimation, chkIncorrectPenalty, lblLose100Points,
             cboTimedResponse, lblTimedResponse, cboAutoContinue, lblAutoContinuePrompt })
        w->setEnabled(false);
    mnuFileOptions->setEnabled(false);
    fileClearAllScores->setEnabled(false);
}

void ShowPlayerControls(int players)
{
    if (players != 2 && players != 3)
        return;
    const bool three = players == 3;
    frmPlayerNames& names = PlayerNamesForm();
    names.txtPlayerName[2]->setVisible(three);
    names.chkPlayer3Penalty->setVisible(three);
    frmMain& main = Show::Main();
    main.picPlayer3->setVisible(three);
    main.lblPlayer3Score->setVisible(three);
    main.picP3Score->setVisible(three);
    for (QPushButton* b : main.btnScore3Up)
        b->setVisible(three);
    for (QPushButton* b : main.btnScore3Dn)
        b->setVisible(three);
    Projector::SetThirdPlayerVisible(three);
}

void frmMain::optPlayers_Click(int Index)
{
    if (Index == 0) {
        ShowPlayerControls(2);
        Module1.gintPlayers = 2;
        // The turn must not stay with a player who has left the game, whatever the pointer
        // shows (the flip sets it back to neutral in the Trivia modes) and whichever lamp is
        // lit (the floor of Trivia Mode C does not follow the lamps): it passes on from
        // player 3, as Next Player passes it, also while that button is disabled. After a skip
        // in Trivia Mode B nobody holds the turn, but a correct answer would give the claim to
        // player 3 by the lamp.
        const bool lampOfNobodysTurn
            = Module1.gintGameType == 4 && Module1.gintCurrentPlayer == 0 && LitTurnPlayer() == 3;
        if (Module1.gintCurrentPlayer == 3 || lampOfNobodysTurn) {
            Module1.gintPlayerLight1 = TurnLight::Off;
            Module1.gintPlayerLight2 = TurnLight::Off;
            Module1.gintPlayerLight3 = TurnLight::On;
            btnNextPlayer_Click();
        }
        // Nor can a claim of player 3 be taken back: its undo gives the turn to the claimer.
        if (Module1.gintUndoPlayer == 3) {
            Module1.gintUndoPlayer = 0;
            Module1.gintUndoPoints = 0;
            btnUndo->setEnabled(false);
        }
    } else if (Index == 1) {
        ShowPlayerControls(3);
        Module1.gintPlayers = 3;
        if (MSComm1.portOpen() && Module1.gintSerialComm == DotMatrixDisplays)
            Show::ShowScoreOnSign(3);
    }
}

void frmMain::tmrArrowsTimer_Timer()
{
    const ArrowsState now { lblListRightArrow->isVisibleTo(lblListRightArrow->parentWidget()),
        lblStartRightArrow->isVisibleTo(lblStartRightArrow->parentWidget()) };
    const ArrowsState next = ArrowsTick(Module1.gintGameType, Module1.gblnGameSetLoaded, now);
    lblListLeftArrow->setVisible(next.listVisible);
    lblListRightArrow->setVisible(next.listVisible);
    lblStartLeftArrow->setVisible(next.startVisible);
    lblStartRightArrow->setVisible(next.startVisible);
}
