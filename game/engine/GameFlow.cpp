// The show's course on the operator's window: standby and board view, choosing a game
// set, Start, Continue, End Game and Reset.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/JudgingWindow.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/TurnPassing.h"
#include "game/engine/TurnRules.h"
#include "game/gamesets/GameSetList.h"
#include "game/gamesets/GameSetLoader.h"
#include "game/gamesets/GameTables.h"
#include "game/gamesets/frmDialog2.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/MediaPlayer.h"
#include "game/presentation/Playback.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowLoadOutputs.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShowColors.h"
#include "game/shell/frmMain.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QPushButton>

namespace {
using namespace ShowColors;

// The players' messages of a start: player 1 highlighted, the others in their colours.
void startMessages()
{
    // Needs Nuvo support, or LCD displays on an open port. Colour and code are handed over in
    // Module1 globals, so both must be set before each SendQormInfo. Player 2 takes entry 1 of
    // gudtScreenText and player 3 entry 2.
    const ModuleState& m = Module1;
    if (!(m.gblnNuvoSupport || (m.gintSerialComm == LCDDisplays && Show::PortOpen()))
        || !(m.gblnLCDDisplays || m.gblnNuvoSupport))
        return;
    Module1.gdblQormColor1 = 255;
    Module1.gstrQormCode = PlayerQormCode(1);
    SendQormInfo(1);
    Module1.gdblQormColor1 = Module1.gudtScreenText[1].ForeColor;
    Module1.gstrQormCode = PlayerQormCode(2);
    SendQormInfo(2);
    Module1.gdblQormColor1 = Module1.gudtScreenText[2].ForeColor;
    Module1.gstrQormCode = PlayerQormCode(3);
    SendQormInfo(3);
}

// A Trivia start passes true and sends N0 before the flasher starts; a Challenge start passes
// false. With gblnBrumwick150 set, neither the command nor the timer runs.
void flasherOn(frmMain& main, bool sendN0)
{
    if (Module1.gintSerialComm == ExternalController && main.MSComm1.portOpen() && !Module1.gblnBrumwick150) {
        if (sendN0)
            SendIOCCommand(QStringLiteral("N0"));
        main.tmrExternalCtrlFlasher->setEnabled(true);
    }
}
} // namespace

// Both polling timers stop, and the rotation starts only where serial consoles are in use. The
// current player is not changed here, so btnPlayMode_Click can show the same turn again. The two
// mode buttons are enabled in opposition.
void frmMain::btnStandbyMode_Click()
{
    tmrMainTimer->setEnabled(false);
    tmrNonBuzzer->setEnabled(false);
    if (serialConsoles())
        tmrRotate->setEnabled(true);
    picStandby->show();
    picStandby->raise();
    Projector::SetStandbyVisible(true);
    setMouseIcon(Show::CursorPicture(0));
    ResetScoreBoxes();
    btnPlayMode->setEnabled(true);
    btnStandbyMode->setEnabled(false);
}

void frmMain::btnPlayMode_Click()
{
    tmrRotate->setEnabled(false);
    // Type 5 polls with tmrMainTimer and the other types with tmrNonBuzzer. The unused one is
    // stopped first, so the two do not run together.
    if (Module1.gintGameType == 5) {
        tmrNonBuzzer->setEnabled(false);
        tmrMainTimer->setEnabled(true);
    } else {
        tmrMainTimer->setEnabled(false);
        tmrNonBuzzer->setEnabled(true);
    }
    picStandby->hide();
    Projector::SetStandbyVisible(false);
    SelectPlayerOnConsoles();
    const int current = Module1.gintCurrentPlayer;
    // Challenge modes show the current player's pointer at once. The other modes show pointer 0
    // while Start is still visible, or while the board takes no claim and Continue is waiting to
    // be pressed.
    if (IsChallengeMode(Module1.gintGameType)) {
        setMouseIcon(Show::CursorPicture(current));
    } else if (btnStart->isVisible() || (!Module1.gblnSquareSelectable && btnContinue->isEnabled())) {
        setMouseIcon(Show::CursorPicture(0));
    } else {
        setMouseIcon(Show::CursorPicture(current));
    }
    // The current player can be 0, as in type 5 before anybody has the floor, and then no score
    // box is highlighted.
    if (current >= 1 && current <= 3)
        Show::SetPicture(scoreBox(current), Show::RedScoreBox());
    btnStandbyMode->setEnabled(true);
    btnPlayMode->setEnabled(false);
}

void frmMain::cboList_DropDown()
{
    // The list is rebuilt at each opening, so the old entries must go first or they would appear
    // twice.
    cboList->clear();
    FillGameSetList(cboList);
}

void frmMain::cboList_Click()
{
    // The prompt entry is not a game set, so choosing it returns before the running game is
    // touched.
    if (cboList->currentText().trimmed() == SelectGameSetEntry)
        return;
    // The old game is ended and its tables cleared before the load. If LoadGameSet fails,
    // afterGameSetLoad does not run and the cleared game is not brought back.
    EndPendingSteps();
    ResetScoreBoxes();
    ResetGameBoard();
    ClearGameTables();
    QString path = GameSetListFile(cboList, cboList->currentIndex());
    // An entry without a stored file is looked up by its text: "Music" becomes Music.txt in the
    // trivia sets folder.
    if (path.isEmpty())
        path = TriviaSetsFolder() + QLatin1Char('/') + cboList->currentText() + QStringLiteral(".txt");
    MainWindowLoadOutputs outputs(*this);
    if (LoadGameSet(path, outputs))
        afterGameSetLoad(true);
}

void frmMain::btnSelectGame_Click()
{
    // The reset comes before the dialog, so cancelling the dialog still leaves the previous game
    // cleared.
    EndPendingSteps();
    ResetScoreBoxes();
    Show::SetDefaultPlayerNames();
    ResetGameBoard();
    ClearGameTables();
    ShowPlayerControls(Module1.gintPlayers);
    Projector::LayOutBoard(Module1.gintGridSize);

    FileDialogRequest request;
    request.filters = { { QStringLiteral("Game Sets(*.txt)"), QStringLiteral("*.txt") } };
    request.initialFolder = Module1.gstrGameSetFolder;
    request.owner = this;
    const FileDialogResult chosen = Dialogs::current().showFile(request);
    // Cancel and an empty selection both become an empty name, which skips the load below.
    const QString file
        = chosen.outcome == DialogOutcome::Accepted && !chosen.paths.isEmpty() ? chosen.paths.first() : QString();
    if (!file.trimmed().isEmpty()) {
        MainWindowLoadOutputs outputs(*this);
        if (LoadGameSet(file.trimmed(), outputs))
            afterGameSetLoad(false);
    }
    // These lines run whether a set was loaded, the load failed or the dialog was cancelled, so
    // the question panels end up hidden and Start and Continue visible each time.
    picQuestion->hide();
    picSound->hide();
    picQuestionPicture->hide();
    btnContinue->setVisible(true);
    btnStart->setVisible(true);
}

namespace {
// Load step 1, list only: the input/output box's flasher stops.
void quietExternalController(frmMain& main)
{
    // The flasher timer stops for every external controller with an open port, but N0 goes out
    // only when gblnBrumwick150 is off.
    if (Module1.gintSerialComm == ExternalController && main.MSComm1.portOpen()) {
        main.tmrExternalCtrlFlasher->setEnabled(false);
        if (!Module1.gblnBrumwick150)
            SendIOCCommand(QStringLiteral("N0"));
    }
}

// Load steps 2 to 5: the set is loaded for the next game, which no pending tick of the
// last one may touch, and the winner display ends on both boards.
void markGameSetLoaded(frmMain& main, bool fromList)
{
    main.tmrWinner->setEnabled(false);
    main.tmrAutoContinue->setEnabled(false);
    // SelectSquare refuses claims while this flag is set, so leaving it on would block the board
    // in the next game.
    Show::State().gameOverShown = false;
    main.lblWinner->hide();
    Projector::SetWinnerVisible(false);
    Module1.gblnGameSetLoaded = true;
    Module1.gblnGameInProgress = false;
    main.btnStart->setEnabled(true);
    main.btnCorrect->setEnabled(false);
    SetDuzoreDtates(false, false, false);
    if (serialConsoles())
        SetPlayerLights(0);
    // Only the list route needs this here, as btnSelectGame_Click has already set the default
    // names before its dialog.
    if (fromList)
        Show::SetDefaultPlayerNames();
}

// Load steps 6 to 9: the board view on both boards.
void showLoadedBoards(frmMain& main, bool fromList)
{
    main.picStandby->hide();
    main.btnStandbyMode->setEnabled(true);
    main.btnPlayMode->setEnabled(false);
    // The file route also resets the pointer, the question index, the projector's placing and
    // Undo. The list route leaves these alone.
    if (!fromList) {
        Show::SetPicture(main.picP1Score, Show::RedScoreBox());
        main.setMouseIcon(Show::CursorPicture(0));
        main.mintQuestionIndex = 0;
        if (IsTriviaMode(Module1.gintGameType))
            main.btnStart->setEnabled(true);
    }
    Projector::SetStandbyVisible(false);
    if (fromList) {
        Projector::SetSoundButtonsVisible(false);
    } else {
        Projector::SetStandbyPicture(main.imgStandby->Picture());
        Projector::SetSoundVisible(false);
        Projector::PlaceAndShow();
        main.btnUndo->setEnabled(false);
        SelectPlayerOnConsoles();
    }
}

// Load step 11: the background music moves on to the next file of its playlist, or
// starts its single file again.
void moveBackgroundMusicOn(frmMain& main)
{
    if (!Module1.gblnMusicPlaying)
        return;
    const bool playlist = Module1.gintBackgroundMusic == 1;
    if (playlist && Module1.gintMusicCount > 0) {
        // The index runs from 1 to gintMusicCount and wraps: with three files, 1 goes to 2 and 3
        // goes back to 1. A playlist without files matches none of the branches, so nothing
        // changes.
        Module1.gintMusicIndex = Module1.gintMusicIndex < Module1.gintMusicCount
            ? static_cast<std::int16_t>(Module1.gintMusicIndex + 1)
            : std::int16_t(1);
        main.BackgroundPlayer->setFileName(Module1.gstrMusicList[Module1.gintMusicIndex]);
        RewindBackgroundMusic();
        main.tmrBGMusic->setEnabled(true);
    } else if (Module1.gintBackgroundMusic == 2 && !Module1.gstrBgMusicFileName.trimmed().isEmpty()
        && FileExists(Module1.gstrBgMusicFileName)) {
        main.BackgroundPlayer->setFileName(Module1.gstrBgMusicFileName);
        RewindBackgroundMusic();
        main.tmrBGMusic->setEnabled(true);
    } else if (!playlist) {
        // Reached when the source is not a playlist and there is no usable single file. The
        // playing flag is dropped too, so the next load returns at the top.
        Module1.gblnMusicPlaying = false;
        Module1.gstrBgMusicFileName.clear();
        main.tmrBGMusic->setEnabled(false);
    }
}

// Load steps 12 and 13: the player displays and the station lines learn the new game.
void announceLoadToDevices(frmMain& main, bool fromList)
{
    // The two routes differ in the last test. A list load sends only when the interface is
    // LCDDisplays, even with Nuvo support; a file load sends with Nuvo support or on any interface
    // but Serial232.
    const bool displays = (Module1.gblnLCDDisplays || Module1.gblnNuvoSupport)
        && (main.MSComm1.portOpen() || Module1.gblnNuvoSupport)
        && (fromList ? Module1.gintSerialComm == LCDDisplays
                     : (Module1.gblnNuvoSupport || Module1.gintSerialComm != Serial232));
    if (displays) {
        // All three players get the same colour here; startMessages gives them separate ones when
        // the game starts.
        Module1.gdblQormColor1 = White;
        for (int p = 1; p <= 3; ++p) {
            Module1.gstrQormCode = PlayerQormCode(p);
            SendQormInfo(p);
        }
    }
    if (Module1.gintSerialComm == PelloryQLMB)
        WriteStationScoreLines();
}

// Player 1 holds the new game's turn: on both boards, not the holder of the last game's
// turn, and by the lamps, from which the turn passes on, whether or not consoles show them.
void firstPlayerHoldsTheTurn(frmMain& main)
{
    main.mstrConsoleColor1 = QStringLiteral("1");
    main.mstrConsoleColor2 = QStringLiteral("3");
    main.mstrConsoleColor3 = QStringLiteral("3");
    Module1.gintPlayerLight1 = TurnLight::On;
    Module1.gintPlayerLight2 = TurnLight::Off;
    Module1.gintPlayerLight3 = TurnLight::Off;
    // A claim is credited to gintCurrentPlayer, so it must agree with the lamps set above.
    Module1.gintCurrentPlayer = 1;
    ShowTurnOnBoards(1);
}

// Start, the Challenge modes: player 1 holds the turn and the board takes a claim.
void startChallenge(frmMain& main)
{
    firstPlayerHoldsTheTurn(main);
    flasherOn(main, false);
    Show::SetBothPointers(1);
    startMessages();
    // A claim needs both this flag and a player in play. The turn was given to player 1 above, so
    // the board takes a claim right after Start, with no game set needed.
    Module1.gblnSquareSelectable = true;
}

// Start, the Trivia modes with a set loaded: question 0, then player 1 holding the turn
// (types 3, 4) or the floor open to every buzzer (type 5).
void startTrivia(frmMain& main, int type)
{
    const QString text = Module1.gudtGameQuestions[0].questionText();
    main.lblQuestion->setCaption(text);
    if (Controls::LabelControl* fs = Projector::QuestionLabel())
        fs->setCaption(text);
    main.mintQuestionIndex = 0;
    main.ShowQuestion(0);
    // Question 0 is already showing, so Continue is held back while Skip is offered.
    main.btnContinue->setEnabled(false);
    main.btnSkipQuestion->setEnabled(true);
    Module1.gblnSquareSelectable = true;
    Vb::setListIndex(main.cboList, 0);
    if (type == 5) {
        main.btnCorrect->setEnabled(false);
        ShowAnswerButtons(false, false);
        if (serialConsoles())
            SetPlayerLights(0);
        // Reading until the input comes back empty discards what arrived before the start, so an
        // early press is not taken for an answer to question 0.
        if (main.MSComm1.portOpen())
            while (!main.MSComm1.input().isEmpty()) { }
        // With nobody current, ClaimAllowed refuses every claim although gblnSquareSelectable is
        // on; the board waits until a player gets the floor.
        Module1.gintCurrentPlayer = 0;
    } else {
        firstPlayerHoldsTheTurn(main);
        flasherOn(main, true);
        startMessages();
    }
}

// Start step 5: the buzzer poll in Trivia Mode C, the consoles' poll in the others.
void startPolling(frmMain& main, int type)
{
    if (type == 5) {
        main.tmrNonBuzzer->setEnabled(false);
        // Brumwick110 is the one interface for which type 5 does not start the main timer here.
        if (Module1.gintSerialComm != Brumwick110)
            main.tmrMainTimer->setEnabled(true);
        return;
    }
    // This also covers a Trivia start with no set loaded, which never went through
    // firstPlayerHoldsTheTurn.
    if (serialConsoles()) {
        Module1.gintPlayerLight1 = TurnLight::On;
        Module1.gintPlayerLight2 = TurnLight::Off;
        Module1.gintPlayerLight3 = TurnLight::Off;
    }
    main.tmrMainTimer->setEnabled(false);
    if (serialConsoles())
        main.tmrNonBuzzer->setEnabled(true);
}
} // namespace

// Runs only after a successful load. The external controller is quietened first, and the old
// game's timers and winner display end before the boards are shown and the devices are told.
void frmMain::afterGameSetLoad(bool fromList)
{
    if (fromList)
        quietExternalController(*this);
    markGameSetLoaded(*this, fromList);
    showLoadedBoards(*this, fromList);
    CheckGameSetMedia(this);
    EnableOptions();
    moveBackgroundMusicOn(*this);
    announceLoadToDevices(*this, fromList);
}

void frmMain::btnStart_Click()
{
    const int type = Module1.gintGameType;
    if (type == 5 && keyBuzzers())
        SetSendKeyPress(true);
    lblStartLeftArrow->hide();
    lblStartRightArrow->hide();
    tmrArrowsTimer->setEnabled(false);
    tmrRotate->setEnabled(false);
    // Type 5 is left out because its floor opens to everybody; startTrivia sets the lights to 0
    // instead.
    if (type >= 1 && type <= 4 && serialConsoles())
        SetPlayerLights(1);
    Show::State().gameOverShown = false;

    // The Challenge modes are tested first because they play without a game set. A Trivia mode
    // with none loaded closes the board to claims, yet the polling and button changes below still
    // run.
    if (IsChallengeMode(type))
        startChallenge(*this);
    else if (Module1.gblnGameSetLoaded)
        startTrivia(*this, type);
    else
        Module1.gblnSquareSelectable = false;

    startPolling(*this, type);
    if (picStandby->isVisible()) {
        picStandby->hide();
        Projector::SetStandbyVisible(false);
    }
    btnStandbyMode->setEnabled(true);
    btnPlayMode->setEnabled(false);
    btnNextPlayer->setEnabled(true);
    // Start disables itself so that a running game is not started again; loading a set enables it
    // once more.
    btnStart->setEnabled(false);
}

void frmMain::btnContinue_Click()
{
    if (IsTriviaMode(Module1.gintGameType))
        ShowNextQuestion();
    // Undo goes off in every mode, so a claim cannot be taken back once the operator has moved on.
    btnUndo->setEnabled(false);
}

void frmMain::btnEndGame_Click()
{
    // On standby the button does nothing, so the winner display is not started behind the standby
    // picture.
    if (!picStandby->isVisible())
        GameOver();
}

void frmMain::btnReset_Click()
{
    if (Module1.gblnGameSetLoaded)
        ResetShow();
}

void frmMain::ResetShow()
{
    // Pending steps end before the board and tables are cleared, so that none of them works on the
    // emptied game.
    EndPendingSteps();
    // A console or a box buzzer rings in under "Game In Progress": the question answered
    // goes with the reset, and so does its judgement.
    CloseHideQuestionWindow();
    ResetGameBoard();
    ClearGameTables();
    ResetScoreBoxes();
    EnableOptions();
    // Both polls stop whatever the game type, and serial consoles return to the rotation used on
    // standby; btnStart_Click stops it again.
    tmrMainTimer->setEnabled(false);
    tmrNonBuzzer->setEnabled(false);
    if (serialConsoles())
        tmrRotate->setEnabled(true);
}
