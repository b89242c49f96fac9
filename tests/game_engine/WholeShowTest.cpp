// Whole shows driven through the window's own handlers, keys and timers, on both boards,
// with recording media players and scripted message boxes.
#include "tests/game_engine/ShowFixture.h"

#include <QCheckBox>
#include <QComboBox>

#include "platform/core/KeyStore.h"

using Controls::isEnabledFlag;
using Controls::isVisibleFlag;

namespace {

// Each step starts from the state the step before has left, so the order of clicks, keys and
// timers is part of the test. The floor goes from free to player 2, is freed by the wrong answer,
// goes to player 1 and is freed again by the claim.
TEST_F(ShowTest, TriviaModeCFromStandbyToTheNextQuestion)
{
    frmMain& main = load();
    frmFSMain& fs = ProjectorForm();
    // Option arrays count from 0 and game types from 1, so index 4 picks type 5. Index 1 of
    // optPlayers gives three players, which the ring-in of player 3 at the end relies on.
    select(main.optGameType[4]);
    select(main.optPlayers[1]);
    Vb::setCheckValue(main.chkIncorrectPenalty, Vb::vbChecked);
    ASSERT_TRUE(Module1.gblnIncorrectPenalty);
    loadSet(main, writeGameSet(10));
    ASSERT_TRUE(Module1.gblnGameSetLoaded);
    EXPECT_EQ(Module1.gintGameQuestionCount, 10);
    EXPECT_FALSE(isVisibleFlag(main.picStandby));

    // Player 2 starts with 50 points.
    for (int i = 0; i < 5; ++i)
        click(main.btnScore2Up[4]);
    // Five presses make 50, so this button is worth 10. The later penalty of 100 then has to take
    // the score below zero.
    ASSERT_EQ(main.lblP2Score->Caption(), "50");

    // Emptied so that the sound list checked after Start holds nothing from loading the set or
    // changing the score.
    mediaLog.clear();
    click(main.btnStart);
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_TRUE(isVisibleFlag(fs.picQuestion));
    EXPECT_EQ(main.lblQuestion->Caption(), "Question 1");
    EXPECT_EQ(fs.lblQuestion->Caption(), "Question 1");
    EXPECT_EQ(main.lblAnswer->Caption(), "Answer 1");
    EXPECT_EQ(main.lblQuestion->ForeColor(), 255);
    // In this mode Start selects nobody; 0 means that the floor is free, and the judging buttons
    // stay hidden until a ring-in.
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect)) << "nobody has rung in yet";
    EXPECT_FALSE(main.optGameType[0]->isEnabled()) << "the options are locked while a question shows";
    EXPECT_EQ(eventSounds(), QStringList { "Question Appears.wav" });

    // Player 2 rings in from the keyboard; the floor closes.
    type(&main, '2');
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
    EXPECT_TRUE(main.btnCorrect->isEnabled());
    EXPECT_EQ(eventSounds().last(), "RingsIn.mp3");
    // The key is ignored because player 2 already holds the floor, so the first ring-in stands
    // until it is judged.
    type(&main, '3');
    EXPECT_EQ(Module1.gintCurrentPlayer, 2) << "a second ring-in is not taken";

    // Incorrect: 100 points off, nobody holds the floor, the question stays, buzzers open.
    click(main.btnQuestionIncorrect);
    // 50 - 100 = -50, with no stop at zero. The same score stands in three labels, two on the
    // operator's window and one on the projector, and they must agree.
    EXPECT_EQ(main.lblP2Score->Caption(), "-50");
    EXPECT_EQ(main.lblPlayer2Score->Caption(), "-50");
    EXPECT_EQ(fs.Label11[1]->Caption(), "-50");
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
    EXPECT_FALSE(main.btnCorrect->isEnabled());
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_EQ(eventSounds().last(), "Incorrect.mp3");

    // Player 1 rings in on the same question and is right.
    type(&main, '1');
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    click(main.btnQuestionCorrect);
    // A correct answer opens the board for a claim, hides the question and unlocks the options;
    // the floor stays with player 1 until a square is taken.
    EXPECT_TRUE(Module1.gblnSquareSelectable);
    EXPECT_FALSE(isVisibleFlag(main.picQuestion));
    EXPECT_EQ(eventSounds().last(), "Correct.mp3");
    EXPECT_TRUE(main.optGameType[0]->isEnabled());

    // The claim of B2: 50 points, the floor is cleared, both boards flip and flash.
    const double top = main.img(1, 1)->Top();
    const double height = main.img(1, 1)->Height();
    main.img11_Click();
    EXPECT_EQ(main.lblP1Score->Caption(), "50");
    EXPECT_EQ(fs.Label11[0]->Caption(), "50");
    EXPECT_EQ(Module1.gintBoard[1][1], 1);
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_FALSE(Module1.gblnSquareSelectable);
    // The undo record keeps player 1 although the floor has already been cleared, so an undo still
    // knows whose points to take back.
    EXPECT_EQ(Module1.gintUndoPlayer, 1);
    EXPECT_EQ(Module1.gintUndoPoints, 50);
    EXPECT_EQ(eventSounds().last(), "Pawn.Wav");
    // The winner's picture is compared after the animations have run out, as the square shows its
    // final picture at their end.
    runClaimAnimations(main);
    EXPECT_TRUE(shows(main.img(1, 1), main.imgXa));
    EXPECT_TRUE(shows(fs.img(1, 1), main.imgXa));
    EXPECT_EQ(main.img(1, 1)->Top(), top);
    EXPECT_EQ(main.img(1, 1)->Height(), height);

    // Auto-continue: 3 seconds, then the next question.
    EXPECT_TRUE(main.tmrAutoContinue->Enabled());
    EXPECT_EQ(main.tmrAutoContinue->Interval(), 3000);
    EXPECT_FALSE(main.btnContinue->isEnabled());
    EXPECT_TRUE(main.btnUndo->isEnabled());
    EXPECT_TRUE(main.btnEndGame->isEnabled());
    // Calling fire() runs the timer's handler at once, so the test does not wait the 3 seconds.
    // The handler must also stop the timer, or it would go on to a further question.
    main.tmrAutoContinue->fire();
    EXPECT_FALSE(main.tmrAutoContinue->Enabled());
    // The question index counts from 0, so 1 belongs to "Question 2".
    EXPECT_EQ(main.mintQuestionIndex, 1);
    EXPECT_EQ(main.lblQuestion->Caption(), "Question 2");
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
    type(&main, '3');
    EXPECT_EQ(Module1.gintCurrentPlayer, 3) << "the floor is open again for the next question";
    // An empty log proves that no message box came up during the whole pass.
    EXPECT_EQ(boxes->log().size(), 0);
}

// Right after Start the board takes one claim before any judgement; a player who rang
// in and claimed at once leaves the floor free and nothing to judge.
TEST_F(ShowTest, TriviaModeCClaimBeforeAJudgementTakesCorrectAndIncorrectAway)
{
    frmMain& main = startTriviaGame(5, 3, 3);
    type(&main, '2');
    ASSERT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
    // No judgement has been given, yet the click counts: the square goes to player 2, who rang in.
    // With the floor free again there is nobody to judge, so both buttons must go.
    main.img01_Click();
    EXPECT_EQ(Module1.gintBoard[0][1], 2);
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionIncorrect));
}

// The turn moves at the claim itself, before the flash has ended, whereas the board opens again
// after the flash. Between the two the next player is already selected but cannot claim.
TEST_F(ShowTest, ChallengeModeAPassesTheTurnAtEveryClaim)
{
    frmMain& main = load();
    select(main.optGameType[0]);
    select(main.optPlayers[0]);
    // Grid option 0 is the board of three by three squares; option 1 gives size 4.
    select(main.optGridControl[0]);
    click(main.btnStart);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    EXPECT_TRUE(Module1.gblnSquareSelectable);
    EXPECT_FALSE(isVisibleFlag(main.picStandby));

    main.img00_Click();
    EXPECT_EQ(main.lblP1Score->Caption(), "50");
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 2 Selected!");
    // The colours change places with the turn: 255 marks the selected player's score and 65535 the
    // other one.
    EXPECT_EQ(main.lblP2Score->BackColor(), 255);
    EXPECT_EQ(main.lblP1Score->BackColor(), 65535);
    // This click comes before the animations have run, while the board is closed, so player 2 gets
    // neither the square nor points.
    main.img11_Click();
    EXPECT_EQ(main.lblP2Score->Caption(), "0") << "one claim per selectable phase";
    runClaimAnimations(main);
    EXPECT_TRUE(Module1.gblnSquareSelectable) << "the Challenge modes reopen the board after the flash";

    // Player 2 claims by keyboard: column B, row 2, Enter.
    typeText(&main, "b2");
    // The keys only build up a command, shown in the label. Nothing is claimed until key 13, which
    // takes the square and empties the label. B2 is row 2, column B, and so gintBoard[1][1].
    EXPECT_EQ(main.lblHoskCommand->Caption(), "B2");
    type(&main, 13);
    EXPECT_EQ(Module1.gintBoard[1][1], 2);
    EXPECT_EQ(main.lblP2Score->Caption(), "50");
    EXPECT_EQ(main.lblHoskCommand->Caption(), "");
    EXPECT_EQ(Module1.gintCurrentPlayer, 1) << "two players: the turn goes back to player 1";
    runClaimAnimations(main);

    // A taken square scores nothing and leaves the board open.
    main.img00_Click();
    // No animation is run here because no claim took place; score, turn and open board stay as
    // they were.
    EXPECT_EQ(main.lblP1Score->Caption(), "50");
    EXPECT_TRUE(Module1.gblnSquareSelectable);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
}

TEST_F(ShowTest, FinishRowGameEndsWithTheWinnerAndReturnsToStandby)
{
    frmMain& main = load();
    select(main.optGameType[0]);
    select(main.optPlayers[0]);
    select(main.optGridControl[0]);
    // This option sets gblnGameEnds, with which a completed line ends the game before the board is
    // full.
    select(main.optGameEnds[0]);
    ASSERT_TRUE(Module1.gblnGameEnds);
    click(main.btnStart);
    // The turn alternates, so player 1 gets (0, 0) and (0, 1) and player 2 gets (1, 0) and (1, 1).
    // That leaves player 1 on turn with 100 points and one square short of the top row. The
    // animations must run after each claim, or the board would still be closed for the next.
    const int claims[][2] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } };
    for (const auto& square : claims) {
        main.imgSquare_Click(square[0], square[1]);
        runClaimAnimations(main);
    }
    EXPECT_FALSE(main.lblWinner->isVisible());

    // Player 1 completes the top row: 50 + 50 bonus on 100, and the game is over at once.
    main.img02_Click();
    EXPECT_EQ(main.lblP1Score->Caption(), "200");
    EXPECT_TRUE(isVisibleFlag(main.lblWinner));
    EXPECT_EQ(main.lblWinner->Caption(), "\r\nGame Over!\r\nPLAYER 1\r\nWins!");
    EXPECT_EQ(ProjectorForm().lblWinner->Caption(), main.lblWinner->Caption());
    EXPECT_TRUE(isVisibleFlag(ProjectorForm().lblWinner));
    EXPECT_FALSE(main.btnEndGame->isEnabled());
    EXPECT_FALSE(main.btnReset->isEnabled());
    EXPECT_FALSE(Module1.gblnGameInProgress);
    EXPECT_TRUE(main.tmrWinner->Enabled());
    EXPECT_EQ(main.tmrWinner->Interval(), 5000);

    // The flash still runs, but nothing reopens the game under the winner display.
    runClaimAnimations(main);
    // In a running Challenge game the end of the flash opens the board again. Here the claim has
    // already ended the game, so the same animations must leave the board and the buttons alone.
    EXPECT_FALSE(main.tmrAnswer->Enabled());
    EXPECT_FALSE(Module1.gblnSquareSelectable);
    EXPECT_FALSE(main.btnUndo->isEnabled());
    EXPECT_FALSE(main.btnReset->isEnabled());
    EXPECT_FALSE(main.btnEndGame->isEnabled());
    // The square is free, so it stays at 0 because of the closed board and not because it was
    // taken.
    main.img22_Click();
    EXPECT_EQ(Module1.gintBoard[2][2], 0) << "no claim during the winner display";

    // Five seconds later: standby, a cleared board, no set.
    main.tmrWinner->fire();
    // The timer has to stop itself, otherwise standby would be set up again every 5 seconds.
    EXPECT_FALSE(main.tmrWinner->Enabled());
    EXPECT_TRUE(isVisibleFlag(main.picStandby));
    EXPECT_TRUE(isVisibleFlag(ProjectorForm().picStandby));
    EXPECT_FALSE(main.btnStandbyMode->isEnabled());
    EXPECT_TRUE(main.btnPlayMode->isEnabled());
    EXPECT_FALSE(isVisibleFlag(main.lblWinner));
    EXPECT_EQ(main.lblP1Score->Caption(), "0");
    EXPECT_EQ(Module1.gintBoard[0][0], 0);
    EXPECT_TRUE(shows(main.img(0, 0), main.imgBkgnd));
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    EXPECT_TRUE(main.btnStart->isEnabled()) << "a Challenge mode can start again at once";
}

// The option controls as the operator finds them: enabled and shown, one flag each.
static QList<bool> OptionControls(frmMain& main)
{
    // The list is compared place by place with one from another game, so the order of the controls
    // must stay fixed.
    QList<bool> flags;
    for (QWidget* w : main.optGameType)
        flags << w->isEnabled();
    for (QWidget* w : main.optGridControl)
        flags << w->isEnabled();
    for (QWidget* w : main.optPlayers)
        flags << w->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*> { main.chkHideQuestion, main.chkExtKeyboardCtrl,
             main.chkAnimation, main.chkIncorrectPenalty, main.cboTimedResponse, main.cboAutoContinue, main.btnStart,
             main.btnEnableAllDuzored })
        flags << w->isEnabled();
    // btnEnableAllDuzored is in both lists, since being enabled and being shown are separate facts
    // about it.
    for (QWidget* w : std::initializer_list<QWidget*> { main.lblSelectPlayer, main.btnEnableAllDuzored,
             main.btnSelectPlayer[0], main.btnSelectPlayer[1], main.btnSelectPlayer[2], main.btnSelectGame })
        flags << isVisibleFlag(w);
    flags << main.mnuFileOptions->isEnabled() << main.fileClearAllScores->isEnabled();
    return flags;
}

// End Game while the next question is up: after the winner display the options are as after
// a game ended with the board open after a claim, and another game type takes at a click.
TEST_F(ShowTest, AfterTheWinnerDisplayTheGameOptionsCanBeChosenAgain)
{
    // clock() is called before each load(), here and after each SetUp(), ahead of the timers that
    // advance(5000) has to run out.
    clock();
    for (const int gameType : { 3, 4, 5 }) {
        // The pass with the open board fills this list and the pass with the question up is
        // compared with it. The order false, true is therefore needed: the other way round the
        // comparison would be against an empty list.
        QList<bool> afterClaim;
        for (const bool nextQuestionUp : { false, true }) {
            SCOPED_TRACE(testing::Message() << gameType << (nextQuestionUp ? " question up" : " board open"));
            frmMain& main = load();
            select(main.optGameType[gameType - 1]);
            select(main.optPlayers[1]);
            // With this entry the operator advances by hand, so the next question comes up just in
            // the pass that presses Continue.
            Vb::setListIndex(main.cboAutoContinue, 3);
            loadSet(main, writeGameSet(10));
            click(main.btnStart);
            // In type 5 nobody holds the floor after Start, so a ring-in has to come before the
            // answer can be judged. Types 3 and 4 are judged without one.
            if (gameType == 5)
                type(&main, '1');
            click(main.btnQuestionCorrect);
            main.img00_Click();
            runClaimAnimations(main);
            if (nextQuestionUp) {
                click(main.btnContinue);
                ASSERT_FALSE(main.optGameType[0]->isEnabled()) << "locked while a question shows";
            }
            click(main.btnEndGame);
            // 5000 milliseconds is the interval of the winner timer, so this ends the winner
            // display through the clock instead of a direct fire().
            clock().advance(5000);
            ASSERT_FALSE(isVisibleFlag(main.lblWinner));
            if (nextQuestionUp)
                EXPECT_EQ(OptionControls(main), afterClaim);
            else
                afterClaim = OptionControls(main);

            // The target must differ from the type just played, or an ignored click would go
            // unnoticed: 3 and 4 change to 5, and 5 changes to 4.
            const int other = gameType == 5 ? 4 : 5;
            click(main.optGameType[other - 1]);
            EXPECT_EQ(Module1.gintGameType, other);
            click(main.optGridControl[1]);
            EXPECT_EQ(Module1.gintGridSize, 4);
            // Each pass needs a fresh fixture, so it is taken down and set up by hand. The last
            // SetUp() is matched by the TearDown() that GoogleTest runs after the test.
            TearDown();
            SetUp();
            clock();
        }
    }
}

TEST_F(ShowTest, ThreeWayTieAtEndGame)
{
    frmMain& main = load();
    select(main.optGameType[1]);
    select(main.optPlayers[1]);
    click(main.btnStart);
    // The same button once for each player gives equal scores, whatever it is worth. The loop
    // holds pointers to the button arrays, hence (*up)[3].
    for (auto* up : { &main.btnScore1Up, &main.btnScore2Up, &main.btnScore3Up })
        click((*up)[3]);
    // The spaces around the name must not reach the winner text, which shows plain "Bea".
    main.lblPlayer1[1]->setCaption(QStringLiteral("  Bea  "));
    // Enabled by hand so that the click does not depend on the state the game has left the button
    // in.
    main.btnEndGame->setEnabled(true);
    click(main.btnEndGame);
    EXPECT_EQ(main.lblWinner->Caption(), "\r\nGame Over!\r\nPLAYER 1 and \r\nBea and \r\nPLAYER 3\r\nTie!");
    EXPECT_FALSE(main.btnNextPlayer->isEnabled());
}

TEST_F(ShowTest, EndGameDoesNothingInStandby)
{
    frmMain& main = load();
    // With the button enabled the click gets through, so it is the handler that has to refuse in
    // standby.
    main.btnEndGame->setEnabled(true);
    click(main.btnEndGame);
    EXPECT_FALSE(main.tmrWinner->Enabled());
    EXPECT_FALSE(isVisibleFlag(main.lblWinner));
}

TEST_F(ShowTest, UndoAfterNextPlayerGivesTheTurnBackToTheClaimingPlayer)
{
    frmMain& main = load();
    select(main.optGameType[2]);
    select(main.optPlayers[1]);
    loadSet(main, writeGameSet(3));
    click(main.btnStart);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    click(main.btnQuestionCorrect);
    main.img11_Click();
    EXPECT_EQ(Module1.gintCurrentPlayer, 2) << "Trivia Mode A passes the turn at a claim";
    runClaimAnimations(main);
    click(main.btnNextPlayer);
    // The turn is now two steps past the claimer. Undo has to read player 1 from its record, since
    // going one step back from 3 would select player 2.
    EXPECT_EQ(Module1.gintCurrentPlayer, 3);

    click(main.btnUndo);
    EXPECT_EQ(main.lblP1Score->Caption(), "0");
    EXPECT_EQ(main.lblPlayer1Score->Caption(), "0");
    EXPECT_EQ(ProjectorForm().Label11[0]->Caption(), "0");
    EXPECT_EQ(Module1.gintBoard[1][1], 0);
    EXPECT_TRUE(shows(main.img(1, 1), main.imgBkgnd));
    EXPECT_TRUE(shows(ProjectorForm().img(1, 1), main.imgBkgnd));
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    // The light codes have to follow the selected player, 51 for lit and 48 for off, because the
    // next player is worked out from the lamps.
    EXPECT_EQ(Module1.gintPlayerLight1, 51);
    EXPECT_EQ(Module1.gintPlayerLight3, 48);
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 1 Selected!");
    // The board is open again, so player 1 can pick another square without a new judgement.
    EXPECT_TRUE(Module1.gblnSquareSelectable);
    EXPECT_FALSE(main.btnUndo->isEnabled());
    EXPECT_EQ(Module1.gintUndoPlayer, 0);

    // A second press finds the record empty.
    main.btnUndo_Click();
    // The handler is called directly because the button is disabled by now. With the recorded
    // player at 0 it must not take the points off a second time, which would leave -50.
    EXPECT_EQ(main.lblP1Score->Caption(), "0");
}

TEST_F(ShowTest, ClaimWorthNothingCanStillBeUndone)
{
    // Saved before load(), so that the value is there when the form comes up.
    KeyStore::saveSetting(
        QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QStringLiteral("Scoring"), QStringLiteral("0"));
    frmMain& main = load();
    Vb::setListIndex(main.cbxScore[0], 0);
    select(main.optGameType[1]);
    click(main.btnStart);
    main.img00_Click();
    // The record holds 0 points but still names a player, and the player is what makes the claim
    // undoable. Undo frees the square although no score changes.
    EXPECT_EQ(Module1.gintUndoPoints, 0);
    runClaimAnimations(main);
    click(main.btnUndo);
    EXPECT_EQ(Module1.gintBoard[0][0], 0);
    EXPECT_TRUE(shows(main.img(0, 0), main.imgBkgnd));
}

TEST_F(ShowTest, ContinueNeverPassesTheLastLoadedQuestion)
{
    frmMain& main = load();
    select(main.optGameType[3]);
    Vb::setListIndex(main.cboAutoContinue, 3); // User Advances
    loadSet(main, writeGameSet(2));
    click(main.btnStart);
    // Type 4 needs no ring-in first, so the answer can be judged right after Start.
    click(main.btnQuestionCorrect);
    main.img00_Click();
    runClaimAnimations(main);
    EXPECT_TRUE(main.btnContinue->isEnabled());
    click(main.btnContinue);
    EXPECT_EQ(main.lblQuestion->Caption(), "Question 2");
    click(main.btnQuestionCorrect);
    main.img01_Click();
    runClaimAnimations(main);
    EXPECT_FALSE(main.btnContinue->isEnabled()) << "no question follows the last one";
    main.btnContinue_Click();
    // Index 1 is the second and last of the two questions. The handler is called past the disabled
    // button, so it has to check the end of the set itself.
    EXPECT_EQ(main.mintQuestionIndex, 1);
}
} // namespace
