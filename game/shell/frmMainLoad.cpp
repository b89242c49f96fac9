// The main window's load: from nothing to the standby state, in the order the show's
// equipment expects (transceiver first, every setting onto its control, the hardware
// start around the first showing, the piece pictures last).
#include "game/shell/frmMain.h"

#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/BoardLayout.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameOptions.h"
#include "game/engine/ShowRoutines.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/MediaPlayer.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShowColors.h"
#include "platform/core/Paths.h"
#include "platform/ui/ClickFromCode.h"
#include "transceiver/Transceiver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace {
using namespace ShowColors;

using SettingsStore::loadKey;

// From the fourth step on a step that fails is passed over and the load goes on.
template <class Step> void passOver(const char* what, Step&& step)
{
    // The guard covers one step at a time. What a step did before it threw stays done, the rest of
    // that step is lost, and the next passOver call still runs. A throw while "Players" is read,
    // for example, leaves the later option boxes unloaded, yet loadMedia follows.
    try {
        step();
    } catch (const std::exception& e) {
        qWarning("Main window load: %s failed: %s", what, e.what());
    } catch (...) {
        // A thrown object that is not a std::exception carries no text that can be read here, so
        // the log names just the step.
        qWarning("Main window load: %s failed", what);
    }
}
} // namespace

// Steps 1 to 3 run outside passOver, so an exception from them leaves this function and ends the
// load. The later steps lean on one another: loadStandbyState reads the game type and grid size
// that loadGameTypeAndBoard has settled, so that order must hold.
void frmMain::Form_Load()
{
    // 1. The transceiver object, before anything else; its presses reach the handler.
    kvTransceiver = MainWindowServices::makeTransceiver();
    // Without a transceiver object there is nothing to hook up, and the load carries on without
    // button presses from it.
    if (kvTransceiver)
        kvTransceiver->SetOnButtonPressed(
            [](const std::shared_ptr<TransceiverData>& TRData) { kvTransceiver_OnButtonPressed(TRData); });

    // 2. and 3.
    loadRoutingAndValueLists();
    loadKey(QStringLiteral("ShowBaseHeader"));
    loadKey(QStringLiteral("QPXPictureTimer"));
    loadKey(QStringLiteral("RememberCommPort"));

    // 4. onwards.
    passOver("hardware start", [] { StartHardwareBeforeShow(); });
    passOver("game-set folder", [] { Module1.gstrGameSetFolder = Paths::programFile(QStringLiteral("Trivia Sets")); });
    passOver("caption", [this] {
        Module1.gstrWindowCaption = QStringLiteral("Quadrivo");
        setWindowTitle(Module1.gstrWindowCaption);
    });
    passOver("pictures", [this] { loadPictures(); });
    // The prompt takes row 0 of the emptied list and is selected, so any real game set added after
    // it starts at row 1.
    passOver("game-set list", [this] {
        cboList->clear();
        cboList->addItem(QStringLiteral("Select Game Set"));
        Vb::setListIndex(cboList, 0);
    });
    passOver("game type and board", [this] { loadGameTypeAndBoard(); });
    passOver("players and options", [this] { loadPlayersAndOptions(); });
    passOver("media", [this] { loadMedia(); });
    // Comes after the game type, board and option steps because it reads gintGameType and
    // gintGridSize as they left them, and before the windows are shown so that they first appear
    // in standby.
    passOver("standby", [this] { loadStandbyState(); });
    passOver("projector board", [this] { loadProjectorBoard(); });
    passOver("player screens", [this] { loadScreensAndShow(); });
    passOver("piece pictures", [this] { loadPiecePictures(); });
}

void frmMain::loadRoutingAndValueLists()
{
    // "Routing1", both value lists (each choice is written back at once), the rest.
    loadKey(QStringLiteral("Routing1"));
    Vb::setListIndex(cbxScore[0], SettingsStore::readListIndex(QStringLiteral("Scoring")));
    Vb::setListIndex(cbxScore[1], SettingsStore::readListIndex(QStringLiteral("Bonus")));
    // Starts at 2 because "Routing1" was loaded ahead of the value lists; the keys run from
    // "Routing2" to "Routing20".
    for (int r = 2; r <= 20; ++r)
        loadKey(QStringLiteral("Routing%1").arg(r));
}

// Picks the standby, bonus and header pictures by gintPictureSource: 3 reads them from the program
// folder, 4 from the Quadrivo folder under the data folder, and any other value takes the built-in
// standard pictures.
void frmMain::loadPictures()
{
    switch (Module1.gintPictureSource) {
    case 3:
    case 4: {
        // With source 3, "header.bmp" is looked up directly in the program folder; with source 4
        // the same name becomes "Quadrivo\header.bmp" under the data folder.
        auto path = [](const QString& name) {
            return Module1.gintPictureSource == 3 ? Paths::programFile(name)
                                                  : DataFolderPath(QStringLiteral("Quadrivo\\") + name);
        };
        imgStandby->LoadPicture(path(QStringLiteral("quadrivo.bmp")));
        // A picture that cannot be read leaves the control's picture, as the other two do.
        const QPixmap bonus = Controls::loadPictureFile(path(QStringLiteral("Bonus.bmp")));
        if (!bonus.isNull())
            SetBonusPicture(bonus);
        imgHeader->LoadPicture(path(QStringLiteral("header.bmp")));
        break;
    }
    default:
        imgStandby->setPicture(imgStandardStandby->Picture());
        SetBonusPicture(imgStandardBonus->Picture());
        imgHeader->setPicture(imgStandardHeader->Picture());
        break;
    }
    // The projector takes its pictures from this window's controls rather than from the files, so
    // both windows match whichever branch ran. This must therefore stay after the switch.
    if (Module1.gblnProjectorActive) {
        frmFSMain& projector = ProjectorForm();
        projector.imgStandby->setPicture(imgStandby->Picture());
        projector.imgHeader->setPicture(imgHeader->Picture());
    }
}

void frmMain::loadGameTypeAndBoard()
{
    // The selection turns the stored number into a value and the index of its option button. The
    // value is written back to Module1 so that later steps see the number the button stands for,
    // not the raw setting.
    loadKey(QStringLiteral("GameType"));
    const auto type = GameOptions::GameTypeSelection(Module1.gintGameType);
    Module1.gintGameType = static_cast<std::int16_t>(type.value);
    Vb::setOptionValue(optGameType[type.index], true);
    const auto controls = GameOptions::ControlsForGameType(type.value);
    btnStart->setEnabled(controls.startEnabled);
    btnNextPlayer->setVisible(controls.nextPlayerVisible);
    lblSelectPlayer->setVisible(controls.selectPlayerVisible);
    // This can only switch the button off; when the flag is not set the button keeps its state
    // here. The standby step disables it for every game type later in the load.
    if (controls.correctDisabled)
        btnCorrect->setEnabled(false);

    if (MSComm1.portOpen() && Module1.gintSerialComm == LCDDisplays)
        Module1.gdblQormColor1 = White;

    loadKey(QStringLiteral("GridControl"));
    // The same pattern as the game type: the settled grid value goes back to Module1 before the
    // board is built, and loadStandbyState later takes its row and column counts from it.
    const auto grid = GameOptions::GridSelection(Module1.gintGridSize);
    Module1.gintGridSize = static_cast<std::int16_t>(grid.value);
    Vb::setOptionValue(optGridControl[grid.index], true);
    // The result is dereferenced at once, so the lookup must be given the value from GridSelection
    // and not the raw setting. A size added to GridSelection needs a matching entry in the table
    // behind GridSpecFor.
    const Board::GridSpec& gridSpec = *Board::GridSpecFor(grid.value);
    MakeGameBoard(gridSpec.width, gridSpec.height, gridSpec.n);
    // The projector board has the same n as the main one but its own width and height from the
    // same spec.
    if (Module1.gblnProjectorActive)
        ProjectorForm().MakeFSGameBoard(gridSpec.fsWidth, gridSpec.fsHeight, gridSpec.n);

    // The turn reset highlighted player 1's box; in standby every box is plain.
    picP1Score->setPicture(picP2Score->Picture());
}

void frmMain::loadPlayersAndOptions()
{
    loadKey(QStringLiteral("Players"));
    const auto players = GameOptions::PlayersSelection(Module1.gintPlayers);
    Module1.gintPlayers = static_cast<std::int16_t>(players.value);
    Vb::setOptionValue(optPlayers[players.index], true);
    ShowPlayerControls(Module1.gintPlayers);

    loadKey(QStringLiteral("HideQuestion"));
    Vb::setCheckValue(chkHideQuestion, Module1.gblnHideQuestion ? Vb::vbChecked : Vb::vbUnchecked);
    loadKey(QStringLiteral("Animation"));
    Vb::setCheckValue(chkAnimation, Module1.gblnAnimation ? Vb::vbChecked : Vb::vbUnchecked);

    // The rows must be in the list before an index is set, so the list is emptied and filled
    // first, then the setting is read and turned into a row. The timed response list below follows
    // the same order.
    cboAutoContinue->clear();
    cboAutoContinue->addItems(GameOptions::AutoContinueItems());
    loadKey(QStringLiteral("AutoContinue"));
    const auto autoContinue = GameOptions::AutoContinueSelection(Module1.gintAutoContinue);
    Module1.gintAutoContinue = static_cast<std::int16_t>(autoContinue.value);
    Vb::setListIndex(cboAutoContinue, autoContinue.index);

    cboTimedResponse->clear();
    cboTimedResponse->addItems(GameOptions::TimedResponseItems());
    loadKey(QStringLiteral("TimedResponse"));
    const auto timed = GameOptions::TimedResponseSelection(Module1.gintTimedResponse);
    Module1.gintTimedResponse = static_cast<std::int16_t>(timed.value);
    Vb::setListIndex(cboTimedResponse, timed.index);

    // The penalty list of the names dialog (touching it loads the dialog, hidden).
    frmPlayerNames& names = PlayerNamesForm();
    names.cboPenaltyPoints->clear();
    names.cboPenaltyPoints->addItems(GameOptions::PenaltyItems());
    // Row 0 is chosen before the stored penalty is read, so the list already has a selection if
    // reading the key throws. The last line of this function then moves it to the stored choice.
    Vb::setListIndex(names.cboPenaltyPoints, 0);
    loadKey(QStringLiteral("PenaltyPoints"));
    const auto penalty = GameOptions::PenaltySelection(Module1.gintPenaltyPoints);
    Module1.gintPenaltyPoints = static_cast<std::int16_t>(penalty.value);
    Vb::setListIndex(names.cboPenaltyPoints, penalty.index);
}

void frmMain::loadMedia()
{
    loadKey(QStringLiteral("SoundSet"));
    // When the sound sets cannot be loaded, set 1 is filled with files from the program folder.
    // Slots 1 to 3 share the one ring-in sound, 4 to 7 get a file each, and the other sets are
    // left as they are.
    if (!LoadSoundSets()) {
        auto& set1 = Module1.gstrSoundEffects[1];
        const QString ringsIn = Paths::programFile(QStringLiteral("\\Sound Effects\\RingsIn.mp3"));
        set1[1] = ringsIn;
        set1[2] = ringsIn;
        set1[3] = ringsIn;
        set1[4] = Paths::programFile(QStringLiteral("\\Sound Effects\\Correct.mp3"));
        set1[5] = Paths::programFile(QStringLiteral("\\Sound Effects\\Incorrect.mp3"));
        set1[6] = Paths::programFile(QStringLiteral("\\Sound Effects\\DDouble.wav"));
        set1[7] = Paths::programFile(QStringLiteral("\\Sound Effects\\Question Appears.wav"));
    }
    // Sets count from 1 and the buttons from 0, so set 2 selects optSoundBank[1]. A number outside
    // 1 to 3 leaves the buttons untouched and would otherwise index past the array.
    if (Module1.gintSoundSet >= 1 && Module1.gintSoundSet <= 3)
        Vb::setOptionValue(optSoundBank[Module1.gintSoundSet - 1], true);

    loadKey(QStringLiteral("KeyControl"));
    Vb::setCheckValue(chkExtKeyboardCtrl, Module1.gblnKeyControl ? Vb::vbChecked : Vb::vbUnchecked);
    lblHoskCommand->setVisible(Module1.gblnKeyControl);
    if (Module1.gblnProjectorActive)
        ProjectorForm().lblHoskCommand->setVisible(Module1.gblnKeyControl);
    loadKey(QStringLiteral("KeyCorrect"));
    loadKey(QStringLiteral("KeyIncorrect"));

    loadKey(QStringLiteral("GameEnds"));
    // The two buttons stand for yes and no in that order: true selects button 0, false button 1.
    Vb::setOptionValue(optGameEnds[Module1.gblnGameEnds ? 0 : 1], true);
    loadKey(QStringLiteral("IncorrectPenalty"));
    Vb::setCheckValue(chkIncorrectPenalty, Module1.gblnIncorrectPenalty ? Vb::vbChecked : Vb::vbUnchecked);

    // These settings have no control to update here; loading the key is the whole step.
    for (const char* key : { "LedEffects", "LedSpeed", "Player1Penalty", "Player2Penalty", "Player3Penalty",
             "MicsOnWithBuzzer", "NuvoSupport" })
        loadKey(QString::fromLatin1(key));

    const std::pair<const char*, MediaPlayer*> volumes[] = {
        { "EventPlayerVolume", EventPlayer },
        { "KeyPressPlayerVolume", KeyPressPlayer },
        { "SoundClipPlayerVolume", SoundClipPlayer },
        { "BackgroundPlayerVolume", BackgroundPlayer },
        { "CorrectIncorrectVolume", CorrectIncorrectPlayer },
    };
    // Paired with the table above by position: entry i must be the Module1 field that key i fills.
    // Adding a player means extending both tables and the loop's count of 5.
    const std::int16_t* percents[] = { &Module1.gintEventPlayerVolume, &Module1.gintKeyPressPlayerVolume,
        &Module1.gintSoundClipPlayerVolume, &Module1.gintBackgroundPlayerVolume, &Module1.gintCorrectIncorrectVolume };
    for (int i = 0; i < 5; ++i) {
        loadKey(QString::fromLatin1(volumes[i].first));
        // A player that does not exist is skipped, but its percentage has already been loaded into
        // Module1.
        if (volumes[i].second)
            volumes[i].second->setVolume(Playback::VolumeFromPercent(*percents[i]));
    }

    // Background music: the load starts nothing; the music timer plays while it is set.
    loadKey(QStringLiteral("BgMusicFileName"));
    loadKey(QStringLiteral("BackgroundMusic"));
    // The mode is brought into 0 to 2 before the switch, so a stored 5 becomes 0 and ends in the
    // default branch with no music.
    if (Module1.gintBackgroundMusic < 0 || Module1.gintBackgroundMusic > 2)
        Module1.gintBackgroundMusic = 0;
    switch (Module1.gintBackgroundMusic) {
    case 1:
        // Mode 1 needs a list. If none can be loaded, the mode falls back to 0 along with the
        // playing flag, so the two never disagree.
        if (LoadBackgroundMusicList()) {
            Module1.gblnMusicPlaying = true;
            Module1.gintMusicIndex = 0;
        } else {
            Module1.gintBackgroundMusic = 0;
            Module1.gblnMusicPlaying = false;
        }
        break;
    case 2: {
        const QString file = Module1.gstrBgMusicFileName.trimmed();
        // Mode 2 needs a named file that exists; a blank name or a missing file drops the mode to
        // 0. The name was loaded before the switch for this test.
        if (!file.isEmpty() && FileExists(file)) {
            Module1.gblnMusicPlaying = true;
        } else {
            Module1.gintBackgroundMusic = 0;
            Module1.gblnMusicPlaying = false;
        }
        break;
    }
    default:
        Module1.gblnMusicPlaying = false;
        break;
    }
}

void frmMain::loadStandbyState()
{
    // fs stays null while the projector is inactive, so each use of it below is guarded and
    // ProjectorForm is not called in that case.
    const bool projector = Module1.gblnProjectorActive;
    frmFSMain* fs = projector ? &ProjectorForm() : nullptr;

    // The board is square, so one grid size gives both counts.
    mintBoardRows = Module1.gintGridSize;
    mintBoardCols = Module1.gintGridSize;
    tmrArrowsTimer->setEnabled(true);
    mstrSquareEntry.clear();
    Module1.gintCurrentPlayer = 0;
    SetDuzoreDtates(false, false, false);
    btnCorrect->setEnabled(false);

    imgHoskEntry->setPicture(imgXa->Picture());
    if (fs)
        fs->imgHoskEntry->setPicture(imgXa->Picture());

    // The flag and count are cleared before the header file is read, so the reset cannot wipe out
    // what the read sets.
    Module1.gblnOptionalHeaders = false;
    Module1.gintOptionalHeaderCount = 0;
    ReadFromHeaderFile();

    Module1.gintUndoPlayer = 0;
    Module1.gintUndoPoints = 0;

    picQuestion->hide();
    picStandby->show();
    if (fs) {
        fs->picQuestion->hide();
        fs->picStandby->show();
    }

    // Game type 3 starts with play mode already on: the button back to standby is enabled, the
    // play button is not, and the command label turns red on both windows. The other types start
    // the opposite way and leave the label's colour alone.
    if (Module1.gintGameType == 3) {
        btnStandbyMode->setEnabled(true);
        btnPlayMode->setEnabled(false);
        lblHoskCommand->setBackColor(Red);
        if (fs)
            fs->lblHoskCommand->setBackColor(Red);
    } else {
        btnStandbyMode->setEnabled(false);
        btnPlayMode->setEnabled(true);
    }

    picSound->hide();
    picQuestionPicture->hide();
    if (fs) {
        fs->picSound->hide();
        fs->picQuestionPicture->hide();
    }
    btnUndo->setEnabled(false);
    mintQuestionIndex = 0;
    ShowAnswerButtons(false, false);
    Module1.gblnSquareSelectable = false;

    tmrOptionalHeaders->setEnabled(true);
    Module1.gblnGameInProgress = false;
    Module1.gblnGameSetLoaded = false;
    btnNextPlayer->setEnabled(false);
    btnEndGame->setEnabled(false);

    // The boxes are locked but keep the check marks the earlier steps gave them. Nothing here
    // enables them again for other game types.
    if (IsChallengeMode(Module1.gintGameType)) {
        chkAnimation->setEnabled(false);
        chkHideQuestion->setEnabled(false);
        chkIncorrectPenalty->setEnabled(false);
    }
}

void frmMain::loadProjectorBoard()
{
    // Runs after the standby step, so the projector window already has its standby panel and
    // pictures in place when it appears.
    if (Module1.gblnProjectorActive)
        ProjectorForm().PlaceAndShow();
}

void frmMain::loadScreensAndShow()
{
    // Three screens with six fields each give 18 keys, from "Screen1BG" to "Screen3FontItalic".
    for (int n = 1; n <= 3; ++n)
        for (const char* field : { "BG", "FG", "Font", "FontSize", "FontBold", "FontItalic" })
            loadKey(QStringLiteral("Screen%1").arg(n) + QLatin1String(field));

    loadKey(QStringLiteral("LCDResolutions"));
    static const int sizes[3][2] = { { 640, 480 }, { 800, 600 }, { 1024, 768 } };
    // The setting is a 1-based row of the size table. Anything outside 1 to 3 becomes 1, so a
    // stored 7 gives 640 by 480, and the corrected number is written back.
    const int resolution
        = Module1.gintLCDResolutions >= 1 && Module1.gintLCDResolutions <= 3 ? Module1.gintLCDResolutions : 1;
    Module1.gintLCDResolutions = static_cast<std::int16_t>(resolution);
    Module1.gintLCDWidth = static_cast<std::int16_t>(sizes[resolution - 1][0]);
    Module1.gintLCDHeight = static_cast<std::int16_t>(sizes[resolution - 1][1]);
    // At 15 twips to the pixel the largest size gives 1024 * 15 = 15360, which fits the 16-bit
    // field. A width above 2184 pixels would not.
    Module1.gintLCDWidthTwips = static_cast<std::int16_t>(sizes[resolution - 1][0] * 15);
    Module1.gintLCDHeightTwips = static_cast<std::int16_t>(sizes[resolution - 1][1] * 15);
    loadKey(QStringLiteral("LCDScreensTop"));

    show();
    // Both display flags are cleared before the second half of the hardware start, so anything
    // that start finds and sets is kept.
    Module1.gblnDotMatrixPresent = false;
    Module1.gblnLCDDisplays = false;
    StartHardwareAfterShow();
}

void frmMain::loadPiecePictures()
{
    // The files are read through the controls one by one, so a file that fails to load does not
    // stop the pieces after it.
    const std::pair<ImageControl*, const char*> pieces[] = {
        { imgXa, "\\Images\\X-100a.bmp" },
        { imgXb, "\\Images\\X-100b.bmp" },
        { imgOa, "\\Images\\O-100a.bmp" },
        { imgOb, "\\Images\\O-100b.bmp" },
        { imgTa, "\\Images\\T-100a.bmp" },
        { imgTb, "\\Images\\T-100b.bmp" },
    };
    // A piece file that cannot be read leaves the design picture.
    for (const auto& [image, file] : pieces)
        image->LoadPicture(Paths::programFile(QString::fromLatin1(file)));
}
