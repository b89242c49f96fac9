// The windows of the show over the boards: the hidden-question window, the answer pop-ups
// and their projector twins, the bonus display, the game-in-progress question and the
// key dialog; and the standby, skip and arrow steps.
#include "tests/game_engine/ShowFixture.h"

#include <QComboBox>
#include <QLineEdit>

#include "game/engine/JudgingWindow.h"
#include "game/engine/frmGameInProgress.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/presentation/BackgroundMusic.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/frmBonus.h"
#include "game/presentation/frmFSHideQuestion.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/KeyStore.h"

using Controls::isVisibleFlag;

namespace {

// Adds a Trivia Mode C start to the common show fixture. The tests here do not advance the virtual
// clock: a timed step is reached by firing the form's own timer by hand or through
// runClaimAnimations, so each test decides exactly which timer has run out.
class ShowWindows : public ShowTest {
protected:
    // Trivia Mode C with a set of ten loaded and the first question up.
    frmMain& startTriviaC()
    {
        frmMain& main = load();
        // The option buttons count from 0 and the game types from 1, so index 4 selects type 5.
        select(main.optGameType[4]);
        // Index 1 means three players, index 0 two; the console keys 1 to 3 can then all ring in.
        select(main.optPlayers[1]);
        // The set has to be loaded before Start is clicked, because the button stays disabled for
        // a Trivia type until a set is there.
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
        return main;
    }
};

// Takes the hidden-question window through its whole life: a ring-in opens it with its projector
// twin and disables both boards, keys that do not judge leave it open, and a judging key closes
// both windows and enables the boards again.
TEST_F(ShowWindows, HiddenQuestionWindowJudgesByKeyAndPlaysLetters)
{
    // This entry is the sound the letter B must play once the window has the keyboard.
    Module1.gstrSoundEffects[1][10] = QStringLiteral("B.wav");
    frmMain& main = load();
    Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
    select(main.optGameType[4]);
    select(main.optPlayers[1]);
    loadSet(main, writeGameSet(10));
    click(main.btnStart);
    // Player 3's name sits at index 2. It is changed after Start, so the window has to read the
    // caption at the moment of the ring-in.
    main.lblPlayer1[2]->setCaption(QStringLiteral("Cleo"));
    // The judging keys are stored as capitals, while the test later types a small y: the
    // comparison must ignore case.
    Module1.gstrKeyCorrect = QStringLiteral("Y");
    Module1.gstrKeyIncorrect = QStringLiteral("N");

    type(&main, '3');
    auto* window = dynamic_cast<frmHideQuestion*>(LoadedWindow(QStringLiteral("frmHideQuestion")));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->lblPlayerName->Caption(), "Cleo");
    // 60 and 4250 twips from the main window's outer corner, its title bar included.
    ASSERT_NE(main.frameGeometry().topLeft(), main.geometry().topLeft());
    // At 15 twips a pixel, 60 twips are 4 pixels and 4250 are 283.3, cut to 283. The check before
    // this one makes sure that the frame and client corners differ, since otherwise a position
    // measured from the wrong corner would pass too.
    EXPECT_EQ(window->pos(), main.frameGeometry().topLeft() + QPoint(4, 283));
    EXPECT_FALSE(main.isEnabled());
    auto* twin = dynamic_cast<frmFSHideQuestion*>(LoadedWindow(QStringLiteral("frmFSHideQuestion")));
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->isVisible());
    EXPECT_EQ(twin->lblPlayerName->Caption(), "Cleo");
    EXPECT_FALSE(ProjectorForm().isEnabled());

    std::int16_t key = 'B';
    window->Form_KeyPress(key);
    EXPECT_EQ(eventSounds().last(), "B.wav");
    EXPECT_TRUE(window->isVisible());
    // A digit rings a player in on the board, but here it is no judging key, so the window must
    // stay up.
    key = '1';
    window->Form_KeyPress(key);
    EXPECT_TRUE(window->isVisible());
    key = 'y';
    window->Form_KeyPress(key);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(twin->isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
    EXPECT_TRUE(Module1.gblnSquareSelectable) << "judged correct";
}

// The window can be opened while nobody holds the turn. Player 0 has no name label, as the labels
// start at index 0 for player 1, so the name must come out empty and not be looked up at index -1.
TEST_F(ShowWindows, HiddenQuestionWindowWithNobodyCurrentNamesNobody)
{
    frmMain& main = load();
    Module1.gintCurrentPlayer = 0;
    ShowHideQuestionWindow();
    auto* window = dynamic_cast<frmHideQuestion*>(LoadedWindow(QStringLiteral("frmHideQuestion")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblPlayerName->Caption(), "");
    // Closing the window without a judgement must also give the main board back.
    window->close();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ShowWindows, CorrectAnswerPopUpCoversBothBoardsUntilItsTimer)
{
    frmMain& main = load();
    Vb::setCheckValue(main.chkAnimation, Vb::vbChecked);
    select(main.optGameType[3]);
    loadSet(main, writeGameSet(10));
    click(main.btnStart);
    // Cleared after Start, so that the last entry and the empty list of event sounds below speak
    // of the answer alone.
    mediaLog.clear();
    click(main.btnQuestionCorrect);
    QWidget* popup = LoadedWindow(QStringLiteral("frmCorrectSWF"));
    QWidget* twin = LoadedWindow(QStringLiteral("frmFSCorrectSWF"));
    ASSERT_TRUE(popup && twin);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(twin->isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(ProjectorForm().isEnabled());
    EXPECT_TRUE(mediaLog.last().endsWith("Correct4swf.mp3"));
    EXPECT_TRUE(mediaLog.last().startsWith("CorrectIncorrectPlayer file"));
    EXPECT_TRUE(eventSounds().isEmpty()) << "the animation takes the place of the plain sound";

    // The pop-up owns its timer as a child object, so the test finds it by type and can end the
    // animation without waiting 4.5 seconds.
    auto* timer = popup->findChild<VbTimer*>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Interval(), 4500);
    timer->fire();
    // Qt holds deferred deletions back until an event loop runs, and the test runs none.
    // Delivering them here lets the next two checks see that the windows are really gone and not
    // merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(LoadedWindow(QStringLiteral("frmCorrectSWF")));
    EXPECT_FALSE(LoadedWindow(QStringLiteral("frmFSCorrectSWF")));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
}

// The keystroke for the external program must wait for the animation: the count stays 0 after the
// judgement and becomes 1 when the pop-up's timer closes it.
TEST_F(ShowWindows, IncorrectAnimationLetsTheKeystrokeProgramTypeOnlyWhenItCloses)
{
    Module1.gintSerialComm = PelloryQLMB;
    frmMain& main = load();
    // Set again after load(), so that the rest of the test runs with this value whatever loading
    // the form did to it.
    Module1.gintSerialComm = PelloryQLMB;
    Vb::setCheckValue(main.chkAnimation, Vb::vbChecked);
    select(main.optGameType[4]);
    select(main.optPlayers[1]);
    loadSet(main, writeGameSet(10));
    click(main.btnStart);
    // Somebody must have the floor before the answer can be judged in Trivia Mode C.
    main.SelectPlayer(1);
    EXPECT_TRUE(SendKeyPressIs(0));
    click(main.btnQuestionIncorrect);
    EXPECT_TRUE(SendKeyPressIs(0)) << "not while the animation runs";
    QWidget* popup = LoadedWindow(QStringLiteral("frmIncorrectSWF"));
    ASSERT_TRUE(popup);
    auto* timer = popup->findChild<VbTimer*>();
    EXPECT_EQ(timer->Interval(), 3500);
    timer->fire();
    EXPECT_TRUE(SendKeyPressIs(1));
    EXPECT_TRUE(main.isEnabled());
}

// Builds the bonus through real claims, follows it onto both screens and ends it by its timer.
// While it shows, the main board is disabled and no square can be chosen; afterwards both are
// possible again and the claim can still be undone.
TEST_F(ShowWindows, BonusDisplayForAClaimOf300Points)
{
    KeyStore::saveSetting(
        QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QStringLiteral("Scoring"), QStringLiteral("10"));
    KeyStore::saveSetting(
        QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QStringLiteral("Bonus"), QStringLiteral("10"));
    frmMain& main = load();
    // Entry 10 of both lists makes a claim worth 100 points and a completed line another 100, as
    // the total checked below shows.
    Vb::setListIndex(main.cbxScore[0], 10);
    Vb::setListIndex(main.cbxScore[1], 10);
    select(main.optGameType[1]); // Challenge Mode B keeps the turn
    select(main.optGridControl[0]);
    click(main.btnStart);
    // These four squares are the rest of the top row and of the left column on a board of 3. A1 is
    // left out, so claiming it completes both lines at once.
    for (const auto& square : { std::pair { 0, 1 }, { 0, 2 }, { 1, 0 }, { 2, 0 } }) {
        main.imgSquare_Click(square.first, square.second);
        // The flip and flashes of one claim have to end before the next square is clicked.
        runClaimAnimations(main);
    }
    // The four claims before this one have scored as well, so the test compares the difference:
    // 100 for the square plus 2 x 100 for the lines.
    const QString before = main.lblP1Score->Caption();
    main.img00_Click();
    EXPECT_EQ(main.lblP1Score->Caption().toInt() - before.toInt(), 300) << "100 and two lines of 100";
    runClaimAnimations(main);
    auto* bonus = dynamic_cast<frmBonus*>(LoadedWindow(QStringLiteral("frmBonus")));
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->isVisible());
    // 440 and 4260 twips from the main window's outer corner, its title bar included.
    ASSERT_NE(main.frameGeometry().topLeft(), main.geometry().topLeft());
    // 440 / 15 is 29.3 and 4260 / 15 is 284, which gives the offset of 29 and 284 pixels.
    EXPECT_EQ(bonus->pos(), main.frameGeometry().topLeft() + QPoint(29, 284));
    QWidget* twin = LoadedWindow(QStringLiteral("frmFSBonus"));
    EXPECT_TRUE(twin->isVisible());
    // Centred across the projector board's outer width, frame included.
    const QRect board = ProjectorForm().frameGeometry();
    // The centre of a QRect is rounded to whole pixels, so windows of odd and even width may
    // differ by one.
    EXPECT_NEAR(twin->frameGeometry().center().x(), board.center().x(), 1);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(eventSounds().last(), "DDouble.wav") << "the Congratulations entry of the set";
    EXPECT_TRUE(main.tmrBonus->Enabled());
    EXPECT_FALSE(Module1.gblnSquareSelectable);
    main.tmrBonus->fire();
    EXPECT_FALSE(bonus->isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(Module1.gblnSquareSelectable);
    EXPECT_TRUE(main.btnUndo->isEnabled());
}

// Choosing another game type during a game asks first. Cancel must restore the old option and keep
// the board; Reset must take the new type and clear board, scores and the game-in-progress flag.
TEST_F(ShowWindows, GameInProgressCancelKeepsTheGameAndResetStartsAnew)
{
    frmMain& main = load();
    select(main.optGameType[0]);
    click(main.btnStart);
    main.img00_Click();
    runClaimAnimations(main);
    ASSERT_TRUE(Module1.gblnGameInProgress);

    select(main.optGameType[1]);
    QWidget* dialog = LoadedWindow(frmGameInProgress::FormName);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(main.isEnabled());
    // The type must not change before the question is answered, although the option button has
    // already been clicked.
    EXPECT_EQ(Module1.gintGameType, 1);
    click(static_cast<frmGameInProgress*>(dialog)->btnCancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(main.optGameType[0]->isChecked());
    EXPECT_EQ(Module1.gintBoard[0][0], 1);

    // A Challenge game needs no set: Reset starts anew also without one, whatever type comes next.
    for (const int newType : { 2, 3 }) {
        SCOPED_TRACE(newType);
        select(main.optGameType[newType - 1]);
        // The pointer fetched before the loop is used again here, which relies on Cancel and Reset
        // hiding the dialog and not deleting it.
        ASSERT_TRUE(dialog->isVisible());
        click(static_cast<frmGameInProgress*>(dialog)->btnReset);
        EXPECT_EQ(Module1.gintGameType, newType);
        EXPECT_TRUE(main.isEnabled());
        EXPECT_EQ(Module1.gintBoard[0][0], 0);
        EXPECT_TRUE(shows(main.img(0, 0), main.imgBkgnd));
        EXPECT_EQ(main.lblP1Score->Caption(), "0");
        EXPECT_FALSE(Module1.gblnGameInProgress);
        EXPECT_EQ(main.btnStart->isEnabled(), newType == 2) << "a Trivia type waits for a set";
        EXPECT_TRUE(isVisibleFlag(main.picStandby));
        // The next Challenge game, to be reset into Trivia Mode A.
        select(main.optGameType[0]);
        click(main.btnStart);
        main.img00_Click();
        runClaimAnimations(main);
    }
}

// The two judging keys must remain different letters. The boxes refuse a letter the other one
// holds, and an empty box falls back to its default when the dialog is finished.
TEST_F(ShowWindows, KeyDialogKeepsTwoDifferentLetters)
{
    frmMain& main = load();
    // The reverse of the defaults, so that restoring them runs into the rule against equal
    // letters.
    Module1.gstrKeyCorrect = QStringLiteral("N");
    Module1.gstrKeyIncorrect = QStringLiteral("Y");
    click(main.btnEditKeyboardCtrl);
    auto* dialog = dynamic_cast<frmConfigKeys*>(LoadedWindow(frmConfigKeys::FormName));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->txtKey[0]->text(), "N");
    EXPECT_FALSE(main.isEnabled());
    // The boxes are filled in order. Y goes to the first while the second still holds Y, so it is
    // refused and the first is left empty; N then goes to the second, which no longer conflicts
    // with anything.
    click(dialog->btnKeyDefaults);
    EXPECT_EQ(dialog->txtKey[0]->text(), "") << "Y was taken by Incorrect when it was typed";
    EXPECT_EQ(dialog->txtKey[1]->text(), "N");
    dialog->txtKey[0]->setText(QStringLiteral("7"));
    EXPECT_EQ(dialog->txtKey[0]->text(), "");
    // A small n counts as the N already in the other box and is refused like a capital.
    dialog->txtKey[0]->setText(QStringLiteral("n"));
    EXPECT_EQ(dialog->txtKey[0]->text(), "");
    click(dialog->btnFinished);
    EXPECT_EQ(Module1.gstrKeyCorrect, "Y") << "an empty box stores its default";
    EXPECT_EQ(Module1.gstrKeyIncorrect, "N");
    EXPECT_TRUE(main.isEnabled());
}

// A skip takes the floor from the player who rang in, hides the question on both boards and leaves
// auto-continue to bring up the next one.
TEST_F(ShowWindows, SkipInTriviaModeCClearsTheFloorAndMovesOn)
{
    frmMain& main = startTriviaC();
    type(&main, '1');
    mediaLog.clear();
    click(main.btnSkipQuestion);
    // The whole list is compared, so a second event sound at the skip would fail the test.
    EXPECT_EQ(eventSounds(), QStringList { "Skip.Wav" });
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_FALSE(isVisibleFlag(main.picQuestion));
    EXPECT_FALSE(isVisibleFlag(ProjectorForm().picQuestion));
    EXPECT_TRUE(main.tmrAutoContinue->Enabled());
    EXPECT_TRUE(main.optGameType[0]->isEnabled());
    main.tmrAutoContinue->fire();
    EXPECT_EQ(main.lblQuestion->Caption(), "Question 2");
}

// Standby covers the game without changing it: player 2 rang in before and must still have the
// floor when the board returns.
TEST_F(ShowWindows, HideAndShowKeepTheGame)
{
    frmMain& main = startTriviaC();
    type(&main, '2');
    click(main.btnStandbyMode);
    EXPECT_TRUE(isVisibleFlag(main.picStandby));
    EXPECT_TRUE(isVisibleFlag(ProjectorForm().picStandby));
    // A ring-in behind the standby picture must be ignored; if it counted, player 1 would be
    // current after Show.
    type(&main, '1');
    click(main.btnPlayMode);
    EXPECT_FALSE(isVisibleFlag(main.picStandby));
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_TRUE(main.tmrMainTimer->Enabled()) << "Trivia Mode C polls the buzzers";
}

// One timer drives both arrows. Without a set its ticks switch the arrow beside the list on and
// off; with a set loaded the blinking moves to Start, and starting the game stops the timer and
// hides the arrow.
TEST_F(ShowWindows, ArrowsBlinkBesideTheListUntilASetIsLoaded)
{
    frmMain& main = load();
    select(main.optGameType[2]);
    main.tmrArrowsTimer->fire();
    EXPECT_TRUE(isVisibleFlag(main.lblListRightArrow));
    EXPECT_FALSE(isVisibleFlag(main.lblStartRightArrow));
    main.tmrArrowsTimer->fire();
    EXPECT_FALSE(isVisibleFlag(main.lblListRightArrow));
    loadSet(main, writeGameSet(3));
    main.tmrArrowsTimer->fire();
    EXPECT_TRUE(isVisibleFlag(main.lblStartRightArrow));
    EXPECT_FALSE(isVisibleFlag(main.lblListRightArrow));
    click(main.btnStart);
    EXPECT_FALSE(main.tmrArrowsTimer->Enabled());
    EXPECT_FALSE(isVisibleFlag(main.lblStartRightArrow));
}

TEST_F(ShowWindows, ProjectorSquareFlipsBackToItsLayout)
{
    frmMain& main = load();
    select(main.optGameType[0]);
    // Row 2, column 3 does not exist on the board of 3 that index 0 selects, so a larger grid is
    // needed.
    select(main.optGridControl[1]);
    click(main.btnStart);
    frmFSMain& fs = ProjectorForm();
    // Taken before the claim and compared exactly afterwards: the flip changes the picture's
    // geometry as it runs, and no remainder may be left at its end.
    const double top = fs.img(2, 3)->Top();
    const double height = fs.img(2, 3)->Height();
    main.img23_Click();
    int ticks = 0;
    // The limit of 50 ends the loop if the timer fails to stop itself; the check for 10 ticks then
    // reports it.
    while (fs.tmrFSFlipPlayerPiece->Enabled() && ticks < 50) {
        fs.tmrFSFlipPlayerPiece->fire();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(fs.img(2, 3)->Top(), top);
    EXPECT_EQ(fs.img(2, 3)->Height(), height);
    EXPECT_TRUE(shows(fs.img(2, 3), main.imgXa));
}
TEST_F(ShowWindows, QuestionsLeftNoticeAfterTheClaimOnTheSixthFromLast)
{
    frmMain& main = load();
    select(main.optGameType[3]);
    // Entries 0 to 2 are delays of 3 to 5 seconds. Entry 3 leaves the next step to the Continue
    // button, which is why that button must be enabled once the notice ends.
    Vb::setListIndex(main.cboAutoContinue, 3);
    loadSet(main, writeGameSet(10));
    click(main.btnStart);
    // The index counts from 0, so 4 is question 5 of 10 and five remain after it.
    main.mintQuestionIndex = 4;
    click(main.btnQuestionCorrect);
    main.img00_Click();
    runClaimAnimations(main);
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_TRUE(main.lblQuestion->Caption().endsWith("5 Questions Left!"));
    EXPECT_EQ(main.lblQuestion->font().pointSize(), 28);
    EXPECT_EQ(ProjectorForm().lblQuestion->font().pointSize(), 60);
    EXPECT_FALSE(main.btnContinue->isEnabled());
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
    // The notice borrows the question panel, so its end has to hide the panel and give back
    // Continue and Undo, which waited for it.
    main.tmr5QuestionTimer->fire();
    EXPECT_FALSE(isVisibleFlag(main.picQuestion));
    EXPECT_TRUE(main.btnContinue->isEnabled());
    EXPECT_TRUE(main.btnUndo->isEnabled());
    EXPECT_FALSE(main.tmr5QuestionTimer->Enabled());
}

// Plays a set of one sound and one picture question. The sound question pauses the background
// music and starts the clip; the picture question reports its missing file once and can still be
// judged.
TEST_F(ShowWindows, SoundAndMissingPictureQuestions)
{
    frmMain& main = load();
    select(main.optGameType[3]);
    // Both media files exist while the set loads (so no repair is offered); the picture
    // is gone by the time its question comes.
    const QString folder = programDir() + QStringLiteral("/Trivia Sets");
    QDir().mkpath(folder + QStringLiteral("/Pics"));
    const QString song = programDir() + QStringLiteral("/song.wav");
    const QString picture = folder + QStringLiteral("/Pics/gone.JPG");
    for (const QString& media : { song, picture }) {
        QFile f(media);
        f.open(QIODevice::WriteOnly);
        // One byte is enough, as the files need to exist but are not really played or drawn.
        f.write("x");
    }
    const QString path = folder + QStringLiteral("/Media.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // A question takes three lines: the media path, a text, and a letter for the kind, S for sound
    // or P for picture. The song has a full path, the picture one relative to the folder of the
    // set.
    file.write((song + QStringLiteral("\r\nThe song\r\nS\r\n.\\Pics\\gone.JPG\r\nThe picture\r\nP\r\n")).toLatin1());
    file.close();
    loadSet(main, path);
    // Marks the music as playing, so that the sound question has something to pause.
    Module1.gblnMusicPlaying = true;
    mediaLog.clear();
    click(main.btnStart);
    EXPECT_TRUE(isVisibleFlag(main.picSound));
    EXPECT_TRUE(isVisibleFlag(ProjectorForm().picSound));
    EXPECT_TRUE(mediaLog.contains("BackgroundPlayer pause"));
    EXPECT_TRUE(mediaLog.contains("SoundClipPlayer file " + song));
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));

    mediaLog.clear();
    click(main.btnStopSounds);
    // The exact list also proves that Stop Sounds leaves the background player alone.
    EXPECT_EQ(mediaLog, (QStringList { "SoundClipPlayer stop", "EventPlayer stop", "KeyPressPlayer stop" }));

    QFile::remove(picture);
    // The expected message box is announced before the click that raises it; pending() falling to
    // 0 shows that it came.
    boxes->expect(QStringLiteral("File not found:"));
    click(main.btnQuestionIncorrect);
    // Enabled by hand because a click on a disabled button does nothing, and the test wants the
    // second question straight after the wrong answer.
    main.btnContinue->setEnabled(true);
    click(main.btnContinue);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->log().size(), 1);
    EXPECT_TRUE(boxes->log().first().text.contains("gone.JPG"));
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect)) << "Correct and Incorrect still appear";
}
// The music's last second and a correct answer's rewind coincide: the music timer's next
// tick still starts the next track of the playlist.
TEST_F(ShowWindows, ACorrectAnswerRightAfterATrackEndedKeepsTheMusicGoing)
{
    QDir().mkpath(BackgroundMusicFolder());
    for (const char* name : { "1.mp3", "2.mp3", "3.mp3" }) {
        QFile f(BackgroundMusicFolder() + QLatin1String(name));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    frmMain& main = load();
    Module1.gintBackgroundMusic = 1;
    ASSERT_TRUE(LoadBackgroundMusicList());
    Module1.gblnMusicPlaying = true;
    Module1.gintMusicIndex = 0;
    select(main.optGameType[2]);
    loadSet(main, writeGameSet(10));
    click(main.btnStart);
    auto* music = dynamic_cast<RecordingMediaPlayer*>(main.BackgroundPlayer);
    ASSERT_TRUE(music);
    ASSERT_TRUE(main.tmrBGMusic->Enabled());
    // Read after Start, since the track then playing need not be the one set above.
    const int playing = Module1.gintMusicIndex;
    ASSERT_EQ(music->fileName(), Module1.gstrMusicList[playing]);

    music->setDuration(30);
    // The track ends before the answer is judged, but the music timer has not ticked yet: this is
    // the moment the two steps overlap.
    music->finish();
    click(main.btnQuestionCorrect);
    main.tmrBGMusic->fire();
    // The playlist counts from 1, and the remainder wraps it: track 1 is followed by 2, 2 by 3,
    // and 3 by 1.
    EXPECT_EQ(Module1.gintMusicIndex, playing % 3 + 1);
    EXPECT_EQ(music->fileName(), Module1.gstrMusicList[playing % 3 + 1]);
    EXPECT_EQ(music->state(), MediaPlayer::State::Playing);
}

TEST_F(ShowWindows, GameSetFromTheList)
{
    frmMain& main = load();
    select(main.optGameType[2]);
    // The file is written after the form has loaded, so the list has to pick it up when it drops
    // down.
    writeGameSet(4, QStringLiteral("Quiz.txt"));
    main.cboList_DropDown();
    ASSERT_EQ(main.cboList->itemText(0), "Select Game Set");
    const int entry = main.cboList->findText(QStringLiteral("Quiz"));
    // Entry 0 is the prompt, so a real set must come after it; findText gives -1 if the set is
    // missing.
    ASSERT_GT(entry, 0);
    Vb::setListIndex(main.cboList, 0);
    EXPECT_FALSE(Module1.gblnGameSetLoaded) << "the first entry loads nothing";
    Vb::setListIndex(main.cboList, entry);
    EXPECT_TRUE(Module1.gblnGameSetLoaded);
    EXPECT_EQ(Module1.gintGameQuestionCount, 4);
    EXPECT_FALSE(isVisibleFlag(main.picStandby));
    EXPECT_TRUE(main.btnStart->isEnabled());
    click(main.btnStart);
    EXPECT_EQ(main.cboList->currentIndex(), 0) << "Start sets the list back to its first entry";
    EXPECT_EQ(main.lblQuestion->Caption(), "Question 1");
}

// Removing player 3 while that player holds the turn must pass it to player 1 and hide the third
// score on both boards. Adding the player again must not move the turn.
TEST_F(ShowWindows, TwoPlayersTakeTheTurnFromPlayerThree)
{
    frmMain& main = load();
    // Four plain pictures with hues 0, 60, 120 and 180, so that the pointer of one player cannot
    // be taken for that of another.
    for (int i = 0; i < 4; ++i)
        main.imgCursor[i]->setPicture(solid(QColor::fromHsv(i * 60, 255, 255)));
    select(main.optGameType[0]);
    select(main.optPlayers[1]);
    click(main.btnStart);
    // Two passes move the turn from player 1 to 2 and on to 3.
    click(main.btnNextPlayer);
    click(main.btnNextPlayer);
    ASSERT_EQ(Module1.gintCurrentPlayer, 3);
    select(main.optPlayers[0]);
    EXPECT_EQ(Module1.gintPlayers, 2);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    EXPECT_FALSE(isVisibleFlag(main.picP3Score));
    EXPECT_FALSE(isVisibleFlag(ProjectorForm().picPlayer3Score));
    select(main.optPlayers[1]);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1) << "only the pointer of player 3 moves the turn";
}
} // namespace
