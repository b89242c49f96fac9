// The show's course on the operator's window: standby and board view, choosing a game
// set, Start, Continue, End Game and Reset.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/ShowRoutinesHardware.h"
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
#include "game/shell/frmMain.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QPushButton>

namespace {
constexpr std::int32_t White = 16777215;

bool serialConsoles()
{
    return Module1.gintSerialComm == Serial232 || Module1.gintSerialComm == Serial485;
}

bool keyBuzzers()
{
    return Module1.gintSerialComm == Brumwick110 || Module1.gintSerialComm == PelloryQLMB;
}

// The players' messages of a start: player 1 highlighted, the others in their colours.
void startMessages()
{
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

void flasherOn(frmMain& main, bool sendN0)
{
    if (Module1.gintSerialComm == ExternalController && main.MSComm1.portOpen() && !Module1.gblnBrumwick150) {
        if (sendN0)
            SendIOCCommand(QStringLiteral("N0"));
        main.tmrExternalCtrlFlasher->setEnabled(true);
    }
}
} // namespace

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
    if (IsChallengeMode(Module1.gintGameType)) {
        setMouseIcon(Show::CursorPicture(current));
    } else if (btnStart->isVisible() || (!Module1.gblnSquareSelectable && btnContinue->isEnabled())) {
        setMouseIcon(Show::CursorPicture(0));
    } else {
        setMouseIcon(Show::CursorPicture(current));
    }
    if (current >= 1 && current <= 3)
        Show::SetPicture(scoreBox(current), Show::RedScoreBox());
    btnStandbyMode->setEnabled(true);
    btnPlayMode->setEnabled(false);
}

void frmMain::cboList_DropDown()
{
    cboList->clear();
    FillGameSetList(cboList);
}

void frmMain::cboList_Click()
{
    if (cboList->currentText().trimmed() == SelectGameSetEntry)
        return;
    ResetScoreBoxes();
    ResetGameBoard();
    ClearGameTables();
    QString path = GameSetListFile(cboList, cboList->currentIndex());
    if (path.isEmpty())
        path = TriviaSetsFolder() + QLatin1Char('/') + cboList->currentText() + QStringLiteral(".txt");
    MainWindowLoadOutputs outputs(*this);
    if (LoadGameSet(path, outputs))
        afterGameSetLoad(true);
}

void frmMain::btnSelectGame_Click()
{
    ResetScoreBoxes();
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("PLAYER %1").arg(i + 1);
        lblPlayer1[i]->setCaption(name);
        Projector::SetPlayerName(i, name);
    }
    ResetGameBoard();
    ClearGameTables();
    ShowPlayerControls(Module1.gintPlayers);
    Projector::LayOutBoard(Module1.gintGridSize);

    FileDialogRequest request;
    request.filters = { { QStringLiteral("Game Sets(*.txt)"), QStringLiteral("*.txt") } };
    request.initialFolder = Module1.gstrGameSetFolder;
    request.owner = this;
    const FileDialogResult chosen = Dialogs::current().showFile(request);
    const QString file
        = chosen.outcome == DialogOutcome::Accepted && !chosen.paths.isEmpty() ? chosen.paths.first() : QString();
    if (!file.trimmed().isEmpty()) {
        MainWindowLoadOutputs outputs(*this);
        if (LoadGameSet(file.trimmed(), outputs))
            afterGameSetLoad(false);
    }
    picQuestion->hide();
    picSound->hide();
    picQuestionPicture->hide();
    btnContinue->setVisible(true);
    btnStart->setVisible(true);
}

void frmMain::afterGameSetLoad(bool fromList)
{
    if (fromList && Module1.gintSerialComm == ExternalController && MSComm1.portOpen()) {
        tmrExternalCtrlFlasher->setEnabled(false);
        if (!Module1.gblnBrumwick150)
            SendIOCCommand(QStringLiteral("N0"));
    }
    tmrWinner->setEnabled(false);
    tmrAutoContinue->setEnabled(false);
    Show::State().gameOverShown = false;
    Module1.gblnGameSetLoaded = true;
    Module1.gblnGameInProgress = false;
    btnStart->setEnabled(true);
    btnCorrect->setEnabled(false);
    SetDuzoreDtates(false, false, false);
    if (serialConsoles())
        SetPlayerLights(0);
    if (fromList) {
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("PLAYER %1").arg(i + 1);
            lblPlayer1[i]->setCaption(name);
            Projector::SetPlayerName(i, name);
        }
    }
    picStandby->hide();
    btnStandbyMode->setEnabled(true);
    btnPlayMode->setEnabled(false);
    if (!fromList) {
        Show::SetPicture(picP1Score, Show::RedScoreBox());
        setMouseIcon(Show::CursorPicture(0));
        mintQuestionIndex = 0;
        if (IsTriviaMode(Module1.gintGameType))
            btnStart->setEnabled(true);
    }
    Projector::SetStandbyVisible(false);
    if (fromList) {
        Projector::SetSoundButtonsVisible(false);
    } else {
        Projector::SetStandbyPicture(imgStandby->Picture());
        Projector::SetSoundVisible(false);
        Projector::PlaceAndShow();
    }
    if (!fromList) {
        btnUndo->setEnabled(false);
        SelectPlayerOnConsoles();
    }
    CheckGameSetMedia(this);
    EnableOptions();

    if (Module1.gblnMusicPlaying) {
        const bool playlist = Module1.gintBackgroundMusic == 1;
        if (playlist && Module1.gintMusicCount > 0) {
            Module1.gintMusicIndex = Module1.gintMusicIndex < Module1.gintMusicCount
                ? static_cast<std::int16_t>(Module1.gintMusicIndex + 1)
                : std::int16_t(1);
            BackgroundPlayer->setFileName(Module1.gstrMusicList[Module1.gintMusicIndex]);
            RewindBackgroundMusic();
            tmrBGMusic->setEnabled(true);
        } else if (Module1.gintBackgroundMusic == 2 && !Module1.gstrBgMusicFileName.trimmed().isEmpty()
            && FileExists(Module1.gstrBgMusicFileName)) {
            BackgroundPlayer->setFileName(Module1.gstrBgMusicFileName);
            RewindBackgroundMusic();
            tmrBGMusic->setEnabled(true);
        } else if (!playlist) {
            Module1.gblnMusicPlaying = false;
            Module1.gstrBgMusicFileName.clear();
            tmrBGMusic->setEnabled(false);
        }
    }

    const bool displays = (Module1.gblnLCDDisplays || Module1.gblnNuvoSupport)
        && (MSComm1.portOpen() || Module1.gblnNuvoSupport)
        && (fromList ? Module1.gintSerialComm == LCDDisplays
                     : (Module1.gblnNuvoSupport || Module1.gintSerialComm != Serial232));
    if (displays) {
        Module1.gdblQormColor1 = White;
        for (int p = 1; p <= 3; ++p) {
            Module1.gstrQormCode = PlayerQormCode(p);
            SendQormInfo(p);
        }
    }
    if (Module1.gintSerialComm == PelloryQLMB)
        WriteStationScoreLines();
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
    if (type >= 1 && type <= 4 && serialConsoles())
        SetPlayerLights(1);
    Show::State().gameOverShown = false;

    if (IsChallengeMode(type)) {
        mstrConsoleColor1 = QStringLiteral("1");
        mstrConsoleColor2 = QStringLiteral("3");
        mstrConsoleColor3 = QStringLiteral("3");
        Module1.gintCurrentPlayer = 1;
        flasherOn(*this, false);
        Show::SetPicture(picP1Score, Show::RedScoreBox());
        Show::SetBothPointers(1);
        startMessages();
        Module1.gblnSquareSelectable = true;
    } else if (Module1.gblnGameSetLoaded) {
        const QString text = Module1.gudtGameQuestions[0].questionText();
        lblQuestion->setCaption(text);
        if (Controls::LabelControl* fs = Projector::QuestionLabel())
            fs->setCaption(text);
        mintQuestionIndex = 0;
        ShowQuestion(0);
        btnContinue->setEnabled(false);
        btnSkipQuestion->setEnabled(true);
        Module1.gblnSquareSelectable = true;
        Vb::setListIndex(cboList, 0);
        if (type == 5) {
            btnCorrect->setEnabled(false);
            ShowAnswerButtons(false, false);
            if (serialConsoles())
                SetPlayerLights(0);
            if (MSComm1.portOpen())
                while (!MSComm1.input().isEmpty()) { }
            Module1.gintCurrentPlayer = 0;
        } else {
            Show::SetPicture(picP1Score, Show::RedScoreBox());
            mstrConsoleColor1 = QStringLiteral("1");
            mstrConsoleColor2 = QStringLiteral("3");
            mstrConsoleColor3 = QStringLiteral("3");
            Module1.gintCurrentPlayer = 1;
            flasherOn(*this, true);
            startMessages();
        }
    } else {
        Module1.gblnSquareSelectable = false;
    }

    if (type == 5) {
        tmrNonBuzzer->setEnabled(false);
        if (Module1.gintSerialComm != Brumwick110)
            tmrMainTimer->setEnabled(true);
    } else {
        if (serialConsoles()) {
            Module1.gintPlayerLight1 = TurnLight::On;
            Module1.gintPlayerLight2 = TurnLight::Off;
            Module1.gintPlayerLight3 = TurnLight::Off;
        }
        tmrMainTimer->setEnabled(false);
        if (serialConsoles())
            tmrNonBuzzer->setEnabled(true);
    }
    if (picStandby->isVisible()) {
        picStandby->hide();
        Projector::SetStandbyVisible(false);
    }
    btnStandbyMode->setEnabled(true);
    btnPlayMode->setEnabled(false);
    btnNextPlayer->setEnabled(true);
    btnStart->setEnabled(false);
}

void frmMain::btnContinue_Click()
{
    if (IsTriviaMode(Module1.gintGameType)) {
        // Never past the last loaded question: Continue stays disabled at the end.
        if (!HasNextQuestion(mintQuestionIndex, Module1.gintGameQuestionCount)) {
            btnContinue->setEnabled(false);
            btnUndo->setEnabled(false);
            return;
        }
        ++mintQuestionIndex;
        const QString text = Module1.gudtGameQuestions[mintQuestionIndex].questionText();
        lblQuestion->setCaption(text);
        if (Controls::LabelControl* fs = Projector::QuestionLabel())
            fs->setCaption(text);
        ShowQuestion(mintQuestionIndex);
        btnContinue->setEnabled(false);
        if (Module1.gintGameType == 5)
            ShowAnswerButtons(false, false);
    }
    btnUndo->setEnabled(false);
}

void frmMain::btnEndGame_Click()
{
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
    ResetGameBoard();
    ClearGameTables();
    ResetScoreBoxes();
    EnableOptions();
    tmrMainTimer->setEnabled(false);
    tmrNonBuzzer->setEnabled(false);
    if (serialConsoles())
        tmrRotate->setEnabled(true);
}
