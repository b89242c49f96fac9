// The main window's load: the standby state from an empty store, the stored options on
// their controls, the picture sources, and values the checks replace.
#include "tests/game_windows/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "game/dialogs/frmPlayerNames.h"
#include "game/presentation/frmBonus.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/KeyStore.h"
#include "platform/ui/ClickFromCode.h"

using Controls::isEnabledFlag;
using Controls::isVisibleFlag;

namespace {

// Writes straight to the store under the title and section the settings are read from. The tests
// call it before loadMainWindow, because the load is what turns stored text into module variables
// and control states; a value stored afterwards would not reach the checks.
void storeSetting(const QString& key, const QString& value)
{
    KeyStore::saveSetting(SettingsStore::AppTitle, SettingsStore::Section, key, value);
}

// An absent key comes back as a visible marker, so a comparison fails with readable text instead
// of reading an empty optional.
QString setting(const QString& key)
{
    return SettingsStore::storedText(key).value_or(QStringLiteral("<missing>"));
}

// One flat colour per file lets a test tell from a single pixel, such as (1, 1), which file a
// control has loaded.
QPixmap solidPicture(QColor colour)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

// The folder is made first because saving a pixmap does not create missing folders. BMP keeps
// colours exactly, so the tests can compare pixels for equality. The result is false when the file
// could not be written.
bool writePicture(const QString& path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return solidPicture(colour).save(path, "BMP");
}

using MainWindowLoad = MainWindowTest;

TEST_F(MainWindowLoad, EmptyStoreLeavesTheWholeStandbyState)
{
    frmMain& main = loadMainWindow();

    EXPECT_EQ(transceiversMade, 1);
    EXPECT_TRUE(main.kvTransceiver);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), "Quadrivo");

    // Trivia Mode C, with Start disabled and the manual-selection hint shown.
    EXPECT_EQ(Module1.gintGameType, 5);
    // Game types count from 1 and the option buttons from 0, so type 5 is the button at index 4.
    EXPECT_TRUE(main.optGameType[4]->isChecked());
    EXPECT_FALSE(isEnabledFlag(main.btnStart));
    EXPECT_TRUE(isVisibleFlag(main.lblSelectPlayer));
    EXPECT_FALSE(isVisibleFlag(main.btnNextPlayer));
    EXPECT_FALSE(isEnabledFlag(main.btnCorrect));

    // A 5 x 5 board, three players.
    EXPECT_EQ(Module1.gintGridSize, 5);
    EXPECT_TRUE(main.optGridControl[2]->isChecked());
    EXPECT_EQ(main.mintBoardRows, 5);
    EXPECT_EQ(main.mintBoardCols, 5);
    // Cells count from 0: (4, 4) is the last cell of a 5 x 5 board, and (5, 5) lies just outside
    // it and must stay hidden.
    EXPECT_TRUE(isVisibleFlag(main.img(4, 4)));
    EXPECT_FALSE(isVisibleFlag(main.img(5, 5)));
    EXPECT_TRUE(isVisibleFlag(main.imgE));
    EXPECT_FALSE(isVisibleFlag(main.imgF));
    EXPECT_EQ(main.img(4, 4)->Left(), 6125);
    EXPECT_EQ(main.img(4, 4)->Top(), 8300);
    EXPECT_EQ(Module1.gintPlayers, 3);
    // Here the index is not the count less one: three players are the button at index 1.
    EXPECT_TRUE(main.optPlayers[1]->isChecked());

    // Both value lists at "50", written back at once.
    EXPECT_EQ(main.cbxScore[0]->currentText(), "50");
    EXPECT_EQ(main.cbxScore[1]->currentText(), "50");
    // The store keeps the position in the list, not the number shown: position 5 is the item "50".
    // As the store began empty, finding the key at all proves that the load wrote it.
    EXPECT_EQ(setting("Scoring"), "5");
    EXPECT_EQ(setting("Bonus"), "5");

    EXPECT_EQ(main.cboAutoContinue->currentText(), "3 Seconds");
    EXPECT_EQ(Module1.gintAutoContinue, 3);
    EXPECT_EQ(main.cboTimedResponse->currentText(), "None");
    EXPECT_EQ(Module1.gintTimedResponse, 0);
    EXPECT_EQ(PlayerNamesForm().cboPenaltyPoints->currentText(), "0");
    EXPECT_EQ(PlayerNamesForm().cboPenaltyPoints->count(), 12);
    // The load sets up the penalty list of this form, but must not bring the form on screen.
    EXPECT_FALSE(PlayerNamesForm().isVisible());
    EXPECT_EQ(Module1.gintSoundSet, 1);
    EXPECT_TRUE(main.optSoundBank[0]->isChecked());

    // Keyboard control on with the command label shown; "Full Board.".
    EXPECT_TRUE(Module1.gblnKeyControl);
    EXPECT_EQ(Vb::checkValue(main.chkExtKeyboardCtrl), Vb::vbChecked);
    EXPECT_TRUE(isVisibleFlag(main.lblHoskCommand));
    EXPECT_FALSE(Module1.gblnGameEnds);
    EXPECT_TRUE(main.optGameEnds[1]->isChecked());
    EXPECT_EQ(Module1.gstrKeyCorrect, "Y");
    EXPECT_EQ(Module1.gstrKeyIncorrect, "N");

    // Volumes at 75 %, the players at -1250.
    for (MediaPlayer* p : { main.EventPlayer, main.KeyPressPlayer, main.SoundClipPlayer, main.BackgroundPlayer,
             main.CorrectIncorrectPlayer })
        EXPECT_EQ(p->volume(), -1250);

    // Routing r to r, LCD 640 x 480, no music, the default sounds of set 1.
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(Module1.gintRouting[r], r);
    EXPECT_EQ(Module1.gintLCDWidth, 640);
    // 480 pixels at 15 twips each give 7200.
    EXPECT_EQ(Module1.gintLCDHeightTwips, 7200);
    EXPECT_EQ(Module1.gintBackgroundMusic, 0);
    EXPECT_FALSE(Module1.gblnMusicPlaying);
    // Only the tail is compared, so the check holds whatever folder the path begins with.
    EXPECT_TRUE(Module1.gstrSoundEffects[1][1].endsWith("Sound Effects/RingsIn.mp3"));
    EXPECT_TRUE(Module1.gstrSoundEffects[1][7].endsWith("Sound Effects/Question Appears.wav"));

    // The standby picture over the board; nothing claimable, nobody current.
    EXPECT_TRUE(isVisibleFlag(main.picStandby));
    EXPECT_FALSE(isVisibleFlag(main.picQuestion));
    EXPECT_FALSE(isVisibleFlag(main.picSound));
    EXPECT_FALSE(isVisibleFlag(main.picQuestionPicture));
    EXPECT_FALSE(isEnabledFlag(main.btnStandbyMode));
    EXPECT_TRUE(isEnabledFlag(main.btnPlayMode));
    EXPECT_FALSE(isEnabledFlag(main.btnUndo));
    EXPECT_FALSE(isEnabledFlag(main.btnNextPlayer));
    EXPECT_FALSE(isEnabledFlag(main.btnEndGame));
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_FALSE(Module1.gblnSquareSelectable);
    EXPECT_FALSE(Module1.gblnGameInProgress);
    EXPECT_FALSE(Module1.gblnGameSetLoaded);
    EXPECT_EQ(Module1.gintUndoPoints, 0);
    EXPECT_TRUE(main.tmrArrowsTimer->Enabled());
    EXPECT_TRUE(main.tmrOptionalHeaders->Enabled());
    EXPECT_EQ(main.cboList->count(), 1);
    EXPECT_EQ(main.cboList->currentText(), "Select Game Set");
    EXPECT_EQ(Module1.gstrGameSetFolder, Paths::programFile("Trivia Sets"));

    // Scores "0", players' default names; the corner shows player 1's piece frame.
    EXPECT_EQ(main.lblP1Score->Caption(), "0");
    EXPECT_EQ(main.lblPlayer3Score->Caption(), "0");
    EXPECT_EQ(main.lblPlayer1[2]->Caption(), "PLAYER 3");
    // Without its piece file imgXa has no picture and there is nothing to compare, so the second
    // half accepts that case.
    EXPECT_TRUE(main.imgHoskEntry->samePicture(main.imgXa->Picture()) || main.imgXa->Picture().isNull());
    EXPECT_FALSE(FormRegistry::instance().isLoaded("frmFSMain")) << "no projector, no projector board";
    // An empty store is a normal start, so the load must get through without a message box.
    EXPECT_EQ(boxes->log().size(), 0);
}

// Start, Next Player and the selection hint must all be the reverse of what type 5 gives in the
// empty-store test, so a load that ignored the stored type would fail here.
TEST_F(MainWindowLoad, ChallengeModeAEnablesStartAndLocksTheTriviaBoxes)
{
    storeSetting("GameType", "1");
    frmMain& main = loadMainWindow();
    EXPECT_EQ(Module1.gintGameType, 1);
    EXPECT_TRUE(main.optGameType[0]->isChecked());
    EXPECT_TRUE(isEnabledFlag(main.btnStart));
    EXPECT_TRUE(isVisibleFlag(main.btnNextPlayer));
    EXPECT_FALSE(isVisibleFlag(main.lblSelectPlayer));
    EXPECT_FALSE(isEnabledFlag(main.chkAnimation));
    EXPECT_FALSE(isEnabledFlag(main.chkHideQuestion));
    EXPECT_FALSE(isEnabledFlag(main.chkIncorrectPenalty));
    EXPECT_FALSE(isEnabledFlag(main.cboList));
}

TEST_F(MainWindowLoad, TriviaModeAOffersHideAndModeBOffersShow)
{
    storeSetting("GameType", "3");
    frmMain& three = loadMainWindow();
    // The two mode buttons swap with the type: type 3 leaves only standby mode to choose, while
    // type 4, like type 5 on an empty store, leaves only play mode.
    EXPECT_TRUE(isEnabledFlag(three.btnStandbyMode));
    EXPECT_FALSE(isEnabledFlag(three.btnPlayMode));
    EXPECT_EQ(three.lblHoskCommand->BackColor(), 255);
    // A second load in the same test needs a fresh start: the windows, the exit's state and the
    // module variables are all reset. The reference to the first window must not be used after
    // this.
    FormRegistry::instance().reset();
    ShutDown::resetForTests();
    ResetModuleState();
    // These assignments come after ResetModuleState, since the reset would otherwise undo them
    // before the second load.
    Module1.gintSerialComm = NoSystem;
    Module1.gintPictureSource = 2;

    storeSetting("GameType", "4");
    frmMain& four = loadMainWindow();
    EXPECT_FALSE(isEnabledFlag(four.btnStandbyMode));
    EXPECT_TRUE(isEnabledFlag(four.btnPlayMode));
}

// A bad value need not end up where an absent one does. With no entry the game type is 5 and the
// advance "3 Seconds", but a stored 9 gives type 1 and a stored 6 gives "User Advances". Some
// entries are valid on purpose (penalty 20, sound set 2, event volume 100), to show that good
// values survive beside bad ones.
TEST_F(MainWindowLoad, StoredValuesOutsideTheirListsTakeTheirDefaults)
{
    storeSetting("Scoring", "abc");
    storeSetting("Bonus", "12");
    storeSetting("GridControl", "6");
    storeSetting("Players", "1");
    storeSetting("GameType", "9");
    storeSetting("AutoContinue", "6");
    storeSetting("TimedResponse", "4");
    storeSetting("PenaltyPoints", "20");
    storeSetting("SoundSet", "2");
    storeSetting("Routing7", "21");
    storeSetting("KeyCorrect", "  ");
    storeSetting("EventPlayerVolume", "100");
    storeSetting("BackgroundPlayerVolume", "140");
    frmMain& main = loadMainWindow();
    EXPECT_EQ(main.cbxScore[0]->currentIndex(), 5);
    EXPECT_EQ(main.cbxScore[1]->currentIndex(), 5);
    // The replacement goes back to the store as well, so "abc" does not remain there for the next
    // start.
    EXPECT_EQ(setting("Scoring"), "5");
    EXPECT_EQ(setting("Bonus"), "5");
    EXPECT_EQ(Module1.gintGridSize, 5);
    EXPECT_EQ(Module1.gintPlayers, 3);
    EXPECT_EQ(Module1.gintGameType, 1);
    EXPECT_EQ(main.cboAutoContinue->currentText(), "User Advances");
    EXPECT_EQ(Module1.gintTimedResponse, 0);
    // Penalty points are stored as the number itself, unlike the two value lists: 20 selects the
    // item "20", though the list has only 12 items.
    EXPECT_EQ(PlayerNamesForm().cboPenaltyPoints->currentText(), "20");
    EXPECT_EQ(Module1.gintPenaltyPoints, 20);
    EXPECT_TRUE(main.optSoundBank[1]->isChecked());
    // Routes run from 1 to 20, so 21 is refused and entry 7 goes back to its own number.
    EXPECT_EQ(Module1.gintRouting[7], 7);
    EXPECT_EQ(Module1.gstrKeyCorrect, "Y");
    // A stored 100 is full volume, which is 0 on the player's scale. 140 is out of range, so the
    // background player falls back to 75 %, which is -1250.
    EXPECT_EQ(main.EventPlayer->volume(), 0);
    EXPECT_EQ(main.BackgroundPlayer->volume(), -1250);
}

TEST_F(MainWindowLoad, MusicFileThatDoesNotExistTurnsTheMusicOff)
{
    storeSetting("BackgroundMusic", "2");
    storeSetting("BgMusicFileName", "/nowhere/tune.mp3");
    loadMainWindow();
    EXPECT_EQ(Module1.gintBackgroundMusic, 0);
    EXPECT_FALSE(Module1.gblnMusicPlaying);

    const QString tune = dataRoot() + "/tune.mp3";
    QFile file(tune);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes are no playable tune, but they are enough here: the setting depends on the file
    // being there, not on its content.
    file.write("RIFF");
    file.close();
    FormRegistry::instance().reset();
    ShutDown::resetForTests();
    ResetModuleState();
    Module1.gintSerialComm = NoSystem;
    storeSetting("BackgroundMusic", "2");
    // The blanks around the path must be trimmed by the load, or the existing file would not be
    // found and the music would be turned off.
    storeSetting("BgMusicFileName", " " + tune + " ");
    loadMainWindow();
    EXPECT_EQ(Module1.gintBackgroundMusic, 2);
    EXPECT_TRUE(Module1.gblnMusicPlaying);
}

TEST_F(MainWindowLoad, PictureSourceChoosesStandbyHeaderAndBonusPictures)
{
    // Source 4: the data folder's own pictures; source 3: the program folder's.
    ASSERT_TRUE(writePicture(DataFolderPath("Quadrivo/quadrivo.bmp"), Qt::red));
    ASSERT_TRUE(writePicture(DataFolderPath("Quadrivo/header.bmp"), Qt::green));
    // The same file name in another colour: if source 4 read the program folder by mistake, the
    // standby picture would be blue instead of red. No header is written here, which the second
    // load relies on.
    ASSERT_TRUE(writePicture(programDir() + "/quadrivo.bmp", Qt::blue));
    Module1.gintPictureSource = 4;
    // With the projector active the load also creates the projector board, which the empty-store
    // test expects to be absent.
    Module1.gblnProjectorActive = true;
    frmMain& main = loadMainWindow();
    EXPECT_EQ(main.imgStandby->Picture().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(main.imgHeader->Picture().toImage().pixelColor(1, 1), QColor(Qt::green));
    // The projector board shows the same standby and header pictures.
    frmFSMain* projector = LoadedProjectorForm();
    ASSERT_NE(projector, nullptr);
    EXPECT_TRUE(projector->imgStandby->samePicture(main.imgStandby->Picture()));
    EXPECT_TRUE(projector->imgHeader->samePicture(main.imgHeader->Picture()));
    EXPECT_TRUE(projector->isVisible());

    FormRegistry::instance().reset();
    ShutDown::resetForTests();
    ResetModuleState();
    Module1.gintSerialComm = NoSystem;
    Module1.gintPictureSource = 3;
    frmMain& again = loadMainWindow();
    EXPECT_EQ(again.imgStandby->Picture().toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(again.imgHeader->Picture().isNull()) << "a missing picture leaves the control as it was";
}

TEST_F(MainWindowLoad, AnUnreadableBonusPictureLeavesTheBonusWindowsPicture)
{
    QFile bonusFile(programDir() + "/Bonus.bmp");
    // The file exists but cannot be decoded, which is a different failure from a missing file.
    ASSERT_TRUE(bonusFile.open(QIODevice::WriteOnly));
    bonusFile.write("not a picture");
    bonusFile.close();
    ASSERT_TRUE(writePicture(programDir() + "/header.bmp", Qt::green));
    Module1.gintPictureSource = 3;
    // MainForm gives the window before its load has run. That leaves time to put a known picture
    // on the bonus window; Show below then runs the load.
    frmMain& main = MainForm();
    auto* bonus = FormRegistry::instance().form<frmBonus>(QStringLiteral("frmBonus"));
    ASSERT_TRUE(bonus);
    // Red stands for the picture the window already had. If the load assigned the failed, empty
    // picture, the pixel check would no longer find red.
    bonus->imgBonus->setPicture(solidPicture(Qt::red));
    main.Show();
    EXPECT_EQ(bonus->imgBonus->Picture().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(main.imgHeader->Picture().toImage().pixelColor(1, 1), QColor(Qt::green)) << "the load goes on";
}

TEST_F(MainWindowLoad, AMissingPieceFileKeepsTheDesignPictureAndTheLoadGoesOn)
{
    // Only this one piece file is written. The red imgXa proves that piece pictures are loaded,
    // while imgOa, with no file, keeps its empty picture.
    ASSERT_TRUE(writePicture(programDir() + "/Images/X-100a.bmp", Qt::red));
    frmMain& main = loadMainWindow();
    EXPECT_EQ(main.imgXa->Picture().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(main.imgOa->Picture().isNull());
    EXPECT_TRUE(main.isVisible());
}

} // namespace
