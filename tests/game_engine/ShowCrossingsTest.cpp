// Actions that cross on the operator's window: a timer that a claim, a question or a
// notice started, running out after End Game, Reset or a new load; a player count or a
// game type changed in the middle of a game; an undo in Trivia Mode C.
#include "tests/game_engine/ShowFixture.h"

#include <QComboBox>

#include "game/hardware/KeyControl.h"
#include "platform/core/KeyStore.h"

using Controls::isVisibleFlag;

namespace {

// These tests drive the operator's window through its own controls, stop while a flip, flash,
// notice or auto-continue is still pending, and put the crossing action in at that point. They
// then read the outcome from the buttons, the timers, the shared state in Module1 and, where it
// matters, the projector's form. Timers move on by fire() and runClaimAnimations, or by clock(),
// which is called ahead of load(). Tests that need fresh windows for each pass of a loop call
// TearDown and SetUp themselves.
class ShowCrossings : public ShowTest {
protected:
    // A Trivia game with a set of ten, auto-continue left to the operator or 3 seconds,
    // the first question up.
    frmMain& startTrivia(int gameType, bool userAdvances, int players = 2)
    {
        // These numbers are choices in the auto-continue list, not seconds: 3 leaves the next
        // question to Continue, 0 is the choice of 3 seconds.
        return startTriviaGame(gameType, userAdvances ? 3 : 0, players);
    }

    // A claim of A1 by the player holding the turn, then End Game.
    void claimAndEndGame(frmMain& main)
    {
        // The answer has to be judged correct before the square can be claimed. The animations run
        // out first, so End Game meets a settled claim with no flip or flash pending.
        click(main.btnQuestionCorrect);
        main.img00_Click();
        runClaimAnimations(main);
        click(main.btnEndGame);
    }

    // The board view with nothing of the last game left open.
    static void expectNothingReopened(frmMain& main)
    {
        // Each of these would act on a game that is gone. The selectable flag counts as much as
        // the buttons, because a click on a square goes by it.
        EXPECT_FALSE(main.btnUndo->isEnabled());
        EXPECT_FALSE(main.btnContinue->isEnabled());
        EXPECT_FALSE(main.btnEndGame->isEnabled());
        EXPECT_FALSE(main.btnReset->isEnabled());
        EXPECT_FALSE(Module1.gblnSquareSelectable);
        EXPECT_FALSE(isVisibleFlag(main.picQuestion));
        EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
    }
};

TEST_F(ShowCrossings, EndGameDuringTheQuestionsLeftNoticeReopensNothing)
{
    frmMain& main = startTrivia(4, true);
    // The index counts from 0, so 4 is question 5 of 10. The claim leaves 10 - 5 = 5 questions,
    // which brings the notice up once the flash has ended.
    main.mintQuestionIndex = 4;
    click(main.btnQuestionCorrect);
    main.img00_Click();
    runClaimAnimations(main);
    ASSERT_TRUE(main.tmr5QuestionTimer->Enabled()) << "the notice is up";
    click(main.btnEndGame);
    ASSERT_TRUE(isVisibleFlag(main.lblWinner));
    EXPECT_FALSE(main.tmr5QuestionTimer->Enabled());

    // The timer is already stopped. Firing it by hand plays a tick that comes in late, and its
    // handler must not enable the buttons of the finished game.
    main.tmr5QuestionTimer->fire();
    EXPECT_FALSE(main.btnUndo->isEnabled());
    EXPECT_FALSE(main.btnContinue->isEnabled());
    EXPECT_FALSE(main.btnNextPlayer->isEnabled());
    // The key is tried as well as the button, since a disabled button does not show that the key
    // is refused. Both the 50 points and player 1's mark on the square have to survive it.
    type(&main, KeyControl::KeyCtrlU);
    EXPECT_EQ(main.lblP1Score->Caption(), "50") << "the winner keeps the points";
    EXPECT_EQ(Module1.gintBoard[0][0], 1);
}

TEST_F(ShowCrossings, NoSkipAfterEndGame)
{
    // Auto-continue must be on its 3 seconds here. If the next question were left to the operator,
    // the timer would stay off anyway and the check after the key would prove nothing.
    frmMain& main = startTrivia(3, false);
    claimAndEndGame(main);
    EXPECT_FALSE(main.btnSkipQuestion->isEnabled());
    type(&main, KeyControl::KeyCtrlS);
    EXPECT_FALSE(main.tmrAutoContinue->Enabled()) << "no next question under the winner text";
    EXPECT_FALSE(main.btnContinue->isEnabled());
}

TEST_F(ShowCrossings, ResetEndsTheNextQuestionAndTheNoticeOfTheLastClaim)
{
    frmMain& main = startTrivia(3, false);
    // At question 0 the claim sets the next question going; at question 4 also the notice.
    for (const int question : { 0, 4 }) {
        SCOPED_TRACE(question);
        main.mintQuestionIndex = static_cast<std::int16_t>(question);
        click(main.btnQuestionCorrect);
        main.img00_Click();
        runClaimAnimations(main);
        // The timer to be cut off differs by pass: auto-continue after question 1, the notice
        // after question 5. Asserting that it runs makes sure Reset has something to stop.
        VbTimer* pending = question == 0 ? main.tmrAutoContinue : main.tmr5QuestionTimer;
        ASSERT_TRUE(pending->Enabled());
        click(main.btnReset);
        EXPECT_FALSE(main.tmrAutoContinue->Enabled());
        EXPECT_FALSE(main.tmr5QuestionTimer->Enabled());
        expectNothingReopened(main);
        EXPECT_FALSE(main.btnNextPlayer->isEnabled());
        EXPECT_TRUE(isVisibleFlag(main.picStandby));
        // Both passes share one window, and Start stays disabled after Reset until a set is
        // loaded. Loading and starting here gives the next pass a running game.
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
    }
}

TEST_F(ShowCrossings, ResetOrALoadDuringTheClaimAnimationsLeavesABlankBoard)
{
    for (const bool reload : { false, true }) {
        SCOPED_TRACE(reload ? "a new load" : "Reset");
        frmMain& main = startTrivia(3, true);
        // The first claim is played to its end, so the crossing falls on a second claim, in a game
        // that already has a piece on the board and an undo to lose.
        click(main.btnQuestionCorrect);
        main.img00_Click();
        runClaimAnimations(main);
        click(main.btnContinue);
        // The flip changes a square's height as it runs, so both heights are taken while the
        // squares are at rest.
        const double height = main.img(1, 1)->Height();
        const double fsHeight = ProjectorForm().img(1, 1)->Height();
        click(main.btnQuestionCorrect);
        main.img11_Click();
        // One tick of each timer leaves both flips and the flash under way, the state that Reset
        // or the load must clear up.
        main.tmrFlipPlayerPiece->fire();
        ProjectorForm().tmrFSFlipPlayerPiece->fire();
        main.tmrAnswer->fire();
        if (reload)
            loadSet(main, writeGameSet(10));
        else
            click(main.btnReset);
        EXPECT_FALSE(main.tmrFlipPlayerPiece->Enabled());
        EXPECT_FALSE(ProjectorForm().tmrFSFlipPlayerPiece->Enabled());
        EXPECT_FALSE(main.tmrAnswer->Enabled());
        // The timers are already off. Running the animations again shows that nothing left over
        // repaints the square or enables a button.
        runClaimAnimations(main);
        EXPECT_EQ(main.img(1, 1)->Height(), height) << "the flip ended at the square's size";
        EXPECT_EQ(ProjectorForm().img(1, 1)->Height(), fsHeight);
        EXPECT_TRUE(shows(main.img(1, 1), main.imgBkgnd));
        EXPECT_TRUE(shows(ProjectorForm().img(1, 1), main.imgBkgnd));
        EXPECT_FALSE(main.btnUndo->isEnabled());
        EXPECT_FALSE(main.btnEndGame->isEnabled());
        EXPECT_FALSE(main.btnReset->isEnabled());
        EXPECT_FALSE(Module1.gblnSquareSelectable);
        // On the Reset pass this expects Start disabled, on the load pass enabled.
        EXPECT_EQ(main.btnStart->isEnabled(), reload) << "a new game starts only from a new set";
        TearDown();
        SetUp();
    }
}

// Unlike Reset, clearing the scores keeps the game going, so the flash has to run to its end: that
// end makes the squares selectable again. What it must not do is paint the piece back on the
// cleared square.
TEST_F(ShowCrossings, ClearAllScoresDuringTheClaimAnimationsLeavesTheSquareBlank)
{
    frmMain& main = load();
    select(main.optGameType[1]);
    click(main.btnStart);
    const double fsHeight = ProjectorForm().img(0, 1)->Height();
    main.img01_Click();
    main.tmrFlipPlayerPiece->fire();
    main.tmrAnswer->fire();
    main.fileClearAllScores->trigger();
    runClaimAnimations(main);
    EXPECT_TRUE(shows(main.img(0, 1), main.imgBkgnd));
    EXPECT_TRUE(shows(ProjectorForm().img(0, 1), main.imgBkgnd));
    EXPECT_EQ(ProjectorForm().img(0, 1)->Height(), fsHeight);
    EXPECT_TRUE(Module1.gblnSquareSelectable) << "the flash still sets the next claim going";
}

// Undo is enabled by a first, settled claim, goes off with the second claim's click, and comes
// back only when that claim's animations are over. The undo then takes back the second claim.
TEST_F(ShowCrossings, UndoWaitsForTheEndOfTheClaimsFlash)
{
    frmMain& main = load();
    select(main.optGameType[1]);
    click(main.btnStart);
    main.img00_Click();
    runClaimAnimations(main);
    ASSERT_TRUE(main.btnUndo->isEnabled());
    main.img10_Click();
    EXPECT_FALSE(main.btnUndo->isEnabled()) << "the flash would paint the taken-back piece again";
    runClaimAnimations(main);
    EXPECT_TRUE(main.btnUndo->isEnabled());
    click(main.btnUndo);
    EXPECT_TRUE(shows(main.img(1, 0), main.imgBkgnd));
}

TEST_F(ShowCrossings, NoNewGameStartsUnderTheWinnerText)
{
    frmMain& main = startTrivia(3, true);
    claimAndEndGame(main);
    ASSERT_TRUE(isVisibleFlag(main.lblWinner));
    // This game type starts without a question set, so the winner text is the one thing left that
    // can hold Start back.
    select(main.optGameType[0]);
    EXPECT_FALSE(main.btnStart->isEnabled()) << "Challenge Mode A waits for the winner display to end";
    // The answer is set before the click because the file dialog opens within it.
    dialogs->answerFile(ScriptedDialogs::cancelled());
    click(main.btnSelectGame);
    EXPECT_FALSE(main.btnStart->isEnabled()) << "nor does a load cancelled under the winner text start one";
    main.tmrWinner->fire();
    EXPECT_TRUE(main.btnStart->isEnabled());
}

// The load has to stop the winner timer as well as hide the text on both forms. Left running, it
// would go off in the middle of the new game.
TEST_F(ShowCrossings, ALoadDuringTheWinnerDisplayTakesTheWinnerTextAway)
{
    frmMain& main = startTrivia(3, true);
    claimAndEndGame(main);
    ASSERT_TRUE(isVisibleFlag(ProjectorForm().lblWinner));
    loadSet(main, writeGameSet(10));
    EXPECT_FALSE(isVisibleFlag(main.lblWinner));
    EXPECT_FALSE(isVisibleFlag(ProjectorForm().lblWinner));
    EXPECT_FALSE(main.tmrWinner->Enabled());
    click(main.btnStart);
    click(main.btnQuestionCorrect);
    main.img00_Click();
    EXPECT_EQ(Module1.gintBoard[0][0], 1) << "the new game takes claims";
}

TEST_F(ShowCrossings, TwoPlayersPassTheTurnOnFromPlayerThreeInEveryGameType)
{
    for (int gameType = 1; gameType <= 5; ++gameType) {
        SCOPED_TRACE(gameType);
        frmMain& main = load();
        select(main.optGameType[gameType - 1]);
        select(main.optPlayers[1]);
        // Types 3 to 5 play with questions and need a set before Start; types 1 and 2 start
        // without one. The type is one more than its button's index.
        if (gameType >= 3)
            loadSet(main, writeGameSet(10));
        click(main.btnStart);
        // In type 5 a player takes the floor by ringing in, here with key 3. In the others play
        // opens with player 1, and two clicks on Next Player reach player 3.
        if (gameType == 5) {
            type(&main, '3');
        } else {
            click(main.btnNextPlayer);
            click(main.btnNextPlayer);
        }
        // Judging the answer before the player count changes leaves a claim open in player 3's
        // name. After the change that claim must go to player 1, not be lost.
        if (gameType >= 3)
            click(main.btnQuestionCorrect);
        ASSERT_EQ(Module1.gintCurrentPlayer, 3);
        select(main.optPlayers[0]);
        EXPECT_EQ(Module1.gintCurrentPlayer, 1);
        main.img00_Click();
        EXPECT_EQ(Module1.gintBoard[0][0], 1) << "the claim is not refused";
        TearDown();
        SetUp();
    }
}

// Trivia Mode B, player 3's lamp lit when a skip leaves nobody on the turn: at two players
// a correct answer with nobody rung in would give the claim to player 3 by the lamp. The
// turn passes on from player 3 as when player 3 held it.
TEST_F(ShowCrossings, TwoPlayersAfterASkipInTriviaModeBLeaveNoClaimToPlayerThree)
{
    frmMain& main = startTrivia(4, true, 3);
    click(main.btnNextPlayer);
    click(main.btnNextPlayer);
    click(main.btnSkipQuestion);
    ASSERT_EQ(Module1.gintCurrentPlayer, 0);
    // With the turn at 0, this lamp value is the trace of player 3 that remains. The change to two
    // players must move the 51 to player 1's lamp and the turn with it.
    ASSERT_EQ(Module1.gintPlayerLight3, 51);
    select(main.optPlayers[0]);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    EXPECT_EQ(Module1.gintPlayerLight1, 51);
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 1 Selected!");
    click(main.btnContinue);
    click(main.btnQuestionCorrect);
    main.img00_Click();
    EXPECT_EQ(Module1.gintBoard[0][0], 1);
}

TEST_F(ShowCrossings, AClaimOfPlayerThreeStaysOnceTheGameHasTwoPlayers)
{
    frmMain& main = load();
    select(main.optGameType[0]);
    click(main.btnStart);
    click(main.btnNextPlayer);
    click(main.btnNextPlayer);
    main.img02_Click();
    runClaimAnimations(main);
    ASSERT_TRUE(main.btnUndo->isEnabled());
    select(main.optPlayers[0]);
    EXPECT_FALSE(main.btnUndo->isEnabled()) << "its undo would give the turn to a player who has left";
    // A click on a disabled button does nothing in Qt, so the handler is called directly to show
    // that it refuses the undo by itself.
    main.btnUndo_Click();
    EXPECT_EQ(Module1.gintBoard[0][2], 3);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
}

TEST_F(ShowCrossings, AnotherGameTypeBeforeTheFirstClaimStartsAfresh)
{
    frmMain& main = load();
    select(main.optGameType[1]);
    click(main.btnStart);
    // In this game type squares can be claimed straight after Start, with no question. That
    // permission must not carry over into a type where a claim has to be earned.
    ASSERT_TRUE(Module1.gblnSquareSelectable);
    select(main.optGameType[4]);
    EXPECT_FALSE(Module1.gblnSquareSelectable) << "no claim in Trivia Mode C without a question";
    EXPECT_TRUE(isVisibleFlag(main.picStandby));
    main.img00_Click();
    EXPECT_EQ(Module1.gintBoard[0][0], 0);
    EXPECT_FALSE(main.btnContinue->isEnabled());
}

TEST_F(ShowCrossings, UndoInTriviaModeCGivesTheFloorBackForTheCorrectedClaim)
{
    frmMain& main = startTrivia(5, false, 3);
    type(&main, '2');
    click(main.btnQuestionCorrect);
    main.img00_Click();
    // The claim ends player 2's floor and leaves the turn at 0, so the undo cannot take the player
    // from the current turn and has to bring player 2 back.
    ASSERT_EQ(Module1.gintCurrentPlayer, 0);
    runClaimAnimations(main);
    click(main.btnUndo);
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(main.btnCorrect->isEnabled()) << "player 2 holds the floor";
    EXPECT_FALSE(main.tmrAutoContinue->Enabled()) << "the next question waits for the corrected claim";
    main.img11_Click();
    EXPECT_EQ(Module1.gintBoard[1][1], 2);
    // The total is 50 and not 50 + 50 = 100, because the undo took back the points of the first
    // claim before the second one scored.
    EXPECT_EQ(main.lblP2Score->Caption(), "50");
    runClaimAnimations(main);
    EXPECT_TRUE(main.tmrAutoContinue->Enabled());
}

TEST_F(ShowCrossings, TheAButtonArmsAllThreeBuzzers)
{
    frmMain& main = startTrivia(5, true, 3);
    // The first ring-in disarms every buzzer, player 1's own included, so all three start out
    // disabled and the button has to arm each of them.
    type(&main, '1');
    for (QPushButton* buzzer : main.btnBuzzer)
        ASSERT_FALSE(buzzer->isEnabled());
    click(main.btnEnableAllDuzored);
    for (QPushButton* buzzer : main.btnBuzzer)
        EXPECT_TRUE(buzzer->isEnabled());
}

TEST_F(ShowCrossings, AFullBoardEndsTheGameInEitherMode)
{
    for (const int gameEnds : { 0, 1 }) {
        SCOPED_TRACE(gameEnds == 0 ? "Finish Row." : "Full Board.");
        frmMain& main = load();
        select(main.optGameType[1]);
        select(main.optGridControl[0]);
        select(main.optGameEnds[gameEnds]);
        click(main.btnStart);
        // Player 1 and 2 in turns, so that no line of three is made before the last square.
        const int owners[3][3] = { { 1, 2, 1 }, { 1, 2, 2 }, { 2, 1, 1 } };
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (Module1.gintCurrentPlayer != owners[r][c])
                    click(main.btnNextPlayer);
                main.imgSquare_Click(r, c);
                // The winner text must stay down for the first eight squares and come up with the
                // ninth. It is checked before the animations run, so it has to follow from the
                // claim itself.
                EXPECT_EQ(isVisibleFlag(main.lblWinner), r == 2 && c == 2);
                runClaimAnimations(main);
            }
        }
        EXPECT_TRUE(main.tmrWinner->Enabled());
        TearDown();
        SetUp();
    }
}
// Found by the randomized operator: a skip during the claim's flash let Continue show the
// next question, and the flash's end then put the questions-left notice over it and hid it.
TEST_F(ShowCrossings, SkipDuringTheClaimsFlashLeavesTheNextStepToTheFlash)
{
    clock();
    frmMain& main = load();
    // Seven questions make the early step visible: question 1 leaves 6 and brings no notice, but
    // question 2 leaves 5. Had the skip moved the game on, the flash's end would have found the
    // count for the notice.
    loadSet(main, writeGameSet(7));
    click(main.btnStart);
    type(&main, '2');
    click(main.btnQuestionCorrect);
    main.img01_Click();
    clock().advance(15);
    // Changed while the claim's animations run, this leaves the next question to Continue, so no
    // auto-continue can hide a wrong step.
    Vb::setListIndex(main.cboAutoContinue, 3);
    clock().advance(660);
    ASSERT_TRUE(main.tmrAnswer->Enabled()) << "the flash still runs";
    mediaLog.clear();
    main.btnSkipQuestion->click();
    EXPECT_FALSE(eventSounds().contains("Skip.Wav")) << "nothing to skip";
    EXPECT_FALSE(main.btnContinue->isEnabled());
    clock().advance(300);
    ASSERT_FALSE(main.tmrAnswer->Enabled());
    click(main.btnContinue);
    // Three seconds is long enough for a notice to come and go, so question 2 must still be up
    // afterwards.
    clock().advance(3000);
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_EQ(main.lblQuestion->Caption(), "Question 2");
}
// Found by the randomized operator: the projector's flip, longer than the operator's,
// ended under the claim's flash and left its own last frame on the projector's square.
TEST_F(ShowCrossings, ProjectorFlipEndingUnderTheFlashShowsTheFlashsFrame)
{
    clock();
    frmMain& main = load();
    select(main.optGameType[3]);
    loadSet(main, writeGameSet(7));
    click(main.btnStart);
    click(main.btnQuestionCorrect);
    // The claim comes in through the projector's own square, by its Click signal, and has to start
    // the flips on both forms.
    emit ProjectorForm().img(2, 3)->Click();
    frmFSMain& fs = ProjectorForm();
    while (fs.tmrFSFlipPlayerPiece->Enabled()) {
        // Steps of a single unit let the comparison fall on the very tick that ends the
        // projector's flip. A longer step could pass over it and let a later flash frame cover a
        // wrong picture.
        clock().advance(1);
        if (!main.tmrFlipPlayerPiece->Enabled() && !fs.tmrFSFlipPlayerPiece->Enabled()) {
            EXPECT_EQ(main.img(2, 3)->Picture().toImage(), fs.img(2, 3)->Picture().toImage()) << clock().now();
        }
    }
    // The pictures are worth comparing only if the flash was still running when the projector's
    // flip ended.
    ASSERT_TRUE(main.tmrAnswer->Enabled()) << "the flip ended under the flash";
}
// Found by the randomized operator: a set chosen from the list under a sound question
// reset the board but left the sound panel up, a question nobody could answer or skip.
TEST_F(ShowCrossings, NewSetUnderASoundQuestionClearsTheSoundPanel)
{
    frmMain& main = load();
    select(main.optGameType[3]);
    loadSet(main, writeMixedSet());
    writeGameSet(3, QStringLiteral("Three.txt"));
    click(main.btnStart);
    ASSERT_TRUE(isVisibleFlag(main.picSound));
    // The second set was written after the first was loaded, so the list is refreshed before the
    // search. findText gives -1 for a name that is not there, which would select no set.
    main.cboList_DropDown();
    Vb::setListIndex(main.cboList, main.cboList->findText("Three"));
    EXPECT_FALSE(isVisibleFlag(main.picSound));
    EXPECT_FALSE(isVisibleFlag(ProjectorForm().picSound));
    EXPECT_TRUE(main.btnStart->isEnabled());
}
} // namespace
