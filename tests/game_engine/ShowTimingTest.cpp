// Steps of the show that fall due together, or under a dialog, on the timers' virtual
// clock: the questions-left notice and auto-continue, Continue during the countdown, an
// undo after the next question, a skip before a claim, and the ends of the flash and the
// bonus display under the dialogs that disable the boards.
#include "tests/game_engine/ShowFixture.h"

#include <QComboBox>

#include "game/dialogs/frmOptions.h"
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/frmGameInProgress.h"
#include "game/shell/Main.h"
#include "game/shell/frmHelpAbout.h"
#include "platform/core/KeyStore.h"

using Controls::isVisibleFlag;

namespace {

class ShowTiming : public ShowTest {
protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        clock();
        RegisterGameForms();
    }

    // The player who may answer rings in (Trivia Mode C), the answer is judged correct
    // and square A1 claimed.
    static void answerAndClaim(frmMain& main)
    {
        if (Module1.gintGameType == 5)
            click(main.btnSelectPlayer[0]);
        click(main.btnQuestionCorrect);
        main.img00_Click();
    }

    // Trivia Mode B on a board of 3, where player 1's claim of A1 completes two lines
    // and is worth 300 points: the bonus display follows the flash.
    frmMain& startForABonusClaim(int autoContinueIndex)
    {
        for (const char* key : { "Scoring", "Bonus" })
            KeyStore::saveSetting(
                QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QString::fromLatin1(key), QStringLiteral("10"));
        frmMain& main = load();
        Vb::setListIndex(main.cbxScore[0], 10);
        Vb::setListIndex(main.cbxScore[1], 10);
        select(main.optGameType[3]);
        select(main.optGridControl[0]);
        Vb::setListIndex(main.cboAutoContinue, autoContinueIndex);
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
        for (const auto& [row, column] : { std::pair { 0, 1 }, { 0, 2 }, { 1, 0 }, { 2, 0 } })
            Module1.gintBoard[row][column] = 1;
        return main;
    }

    // The claim's flip and six flashes.
    static constexpr int FlashMs = 900;
    static constexpr int NoticeMs = 3000;
    static constexpr int BonusMs = 3000;

    static void expectQuestionShown(frmMain& main, const QString& text)
    {
        EXPECT_TRUE(isVisibleFlag(main.picQuestion));
        EXPECT_EQ(main.lblQuestion->Caption(), text);
        EXPECT_TRUE(isVisibleFlag(ProjectorForm().picQuestion));
        EXPECT_EQ(ProjectorForm().lblQuestion->Caption(), text);
    }

    static void expectBoards(frmMain& main, bool enabled)
    {
        EXPECT_EQ(main.isEnabled(), enabled);
        EXPECT_EQ(ProjectorForm().isEnabled(), enabled);
    }
};

TEST_F(ShowTiming, TheNextQuestionFollowsTheQuestionsLeftNoticeWhateverTheAutoContinue)
{
    for (const int gameType : { 4, 5 }) {
        for (const int seconds : { 3, 4, 5 }) {
            SCOPED_TRACE(QStringLiteral("game type %1, %2 seconds").arg(gameType).arg(seconds).toStdString());
            frmMain& main = startTriviaGame(gameType, seconds - 3);
            main.mintQuestionIndex = 4;
            answerAndClaim(main);
            clock().advance(FlashMs);
            ASSERT_TRUE(main.tmr5QuestionTimer->Enabled()) << "5 questions left after this one";
            clock().advance(NoticeMs);
            if (seconds > 3) {
                EXPECT_FALSE(isVisibleFlag(main.picQuestion)) << "the notice has ended";
                EXPECT_FALSE(main.btnContinue->isEnabled()) << "auto-continue still counts down";
                EXPECT_TRUE(main.btnUndo->isEnabled()) << "the claim can still be taken back";
                clock().advance(seconds * 1000 - NoticeMs);
            }
            EXPECT_EQ(main.mintQuestionIndex, 5);
            expectQuestionShown(main, QStringLiteral("Question 6"));
            EXPECT_FALSE(main.btnContinue->isEnabled());
            EXPECT_TRUE(main.btnNextPlayer->isEnabled());
            // A later question shows: the claim on question 5 stays, whatever presses Undo.
            EXPECT_FALSE(main.btnUndo->isEnabled());
            main.btnUndo_Click();
            EXPECT_EQ(Module1.gintBoard[0][0], 1);
            if (gameType == 5)
                click(main.btnSelectPlayer[1]);
            EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect)) << "the question can be answered";
            clock().advance(10000);
            EXPECT_EQ(main.mintQuestionIndex, 5) << "nothing else was pending";
            expectQuestionShown(main, QStringLiteral("Question 6"));
            TearDown();
            SetUp();
        }
    }
}

TEST_F(ShowTiming, ContinueDuringTheCountdownEndsIt)
{
    // After the bonus display Continue stays enabled while auto-continue counts down.
    frmMain& main = startForABonusClaim(0);
    answerAndClaim(main);
    clock().advance(FlashMs + BonusMs);
    ASSERT_TRUE(main.tmrAutoContinue->Enabled());
    click(main.btnContinue);
    EXPECT_FALSE(main.tmrAutoContinue->Enabled());
    clock().advance(10000);
    EXPECT_EQ(main.mintQuestionIndex, 1);
    expectQuestionShown(main, QStringLiteral("Question 2"));
}

TEST_F(ShowTiming, NoUndoOnceTheNextQuestionShows)
{
    for (const bool byContinue : { false, true }) {
        SCOPED_TRACE(byContinue ? "Continue" : "auto-continue");
        frmMain& main = startTriviaGame(3, byContinue ? 3 : 0);
        answerAndClaim(main);
        clock().advance(FlashMs);
        ASSERT_TRUE(main.btnUndo->isEnabled());
        if (byContinue)
            click(main.btnContinue);
        else
            clock().advance(3000);
        ASSERT_EQ(main.mintQuestionIndex, 1);
        EXPECT_FALSE(main.btnUndo->isEnabled());
        main.btnUndo_Click();
        EXPECT_EQ(Module1.gintBoard[0][0], 1);
        EXPECT_EQ(main.lblP1Score->Caption(), "50");
        expectQuestionShown(main, QStringLiteral("Question 2"));
        TearDown();
        SetUp();
    }
}

// Trivia Mode A keeps the turn at a skip; Trivia Mode B frees it, and a correct answer with
// nobody rung in gives it back to the player whose lamp is still lit.
TEST_F(ShowTiming, AfterASkipThePlayerWhoseLampIsLitClaims)
{
    for (const int gameType : { 3, 4 }) {
        SCOPED_TRACE(gameType);
        frmMain& main = startTriviaGame(gameType, 3);
        click(main.btnSkipQuestion);
        EXPECT_EQ(Module1.gintCurrentPlayer, gameType == 3 ? 1 : 0);
        click(main.btnContinue);
        click(main.btnQuestionCorrect);
        EXPECT_EQ(Module1.gintCurrentPlayer, 1);
        main.img00_Click();
        EXPECT_EQ(Module1.gintBoard[0][0], 1) << "the claim is taken";
        TearDown();
        SetUp();
    }
}

// A dialog opened during a claim's flash: neither the flash's end nor the bonus display's
// gives the boards back while it is open; closing it does, unless the bonus still shows.
TEST_F(ShowTiming, TheEndsOfTheFlashAndTheBonusLeaveTheBoardsToAnOpenDialog)
{
    struct Dialog {
        const char* name;
        std::function<void(frmMain&)> open;
        std::function<void()> close;
    };
    const auto form = [](const QString& name) { return FormRegistry::instance().loaded(name); };
    const Dialog dialogs[] = {
        { "names", [](frmMain& m) { emit m.lblPlayer1[2]->DblClick(); }, [] { PlayerNamesForm().btnCancel->click(); } },
        { "Game In Progress", [](frmMain& m) { select(m.optGameType[0]); },
            [&] { static_cast<frmGameInProgress*>(form(frmGameInProgress::FormName))->btnCancel->click(); } },
        { "options", [](frmMain& m) { m.mnuFileOptions->trigger(); },
            [&] { static_cast<frmOptions*>(form(frmOptions::FormName))->btnCancel->click(); } },
        { "about", [](frmMain& m) { m.mnuHelpAbout->trigger(); },
            [&] { static_cast<frmHelpAbout*>(form(frmHelpAbout::FormName))->frmHelp->click(); } },
    };
    for (const Dialog& dialog : dialogs) {
        for (const int closeAt : { FlashMs + BonusMs, FlashMs + 1000 }) {
            SCOPED_TRACE(QStringLiteral("%1, closed at %2 ms").arg(dialog.name).arg(closeAt).toStdString());
            frmMain& main = startForABonusClaim(3);
            answerAndClaim(main);
            clock().advance(300);
            dialog.open(main);
            expectBoards(main, false);
            clock().advance(closeAt - 300);
            expectBoards(main, false);
            dialog.close();
            const bool bonusShows = main.tmrBonus->Enabled();
            EXPECT_EQ(bonusShows, closeAt < FlashMs + BonusMs);
            expectBoards(main, !bonusShows);
            clock().advance(BonusMs);
            expectBoards(main, true);
            TearDown();
            SetUp();
        }
    }
}

TEST_F(ShowTiming, AFlipThatOutlastsTheFlashEndsOnTheClaimedPiece)
{
    frmMain& main = load();
    select(main.optGameType[1]);
    click(main.btnStart);
    const double height = main.img(0, 0)->Height();
    const double fsHeight = ProjectorForm().img(0, 0)->Height();
    main.img00_Click();
    for (int i = 0; i < 6; ++i)
        main.tmrAnswer->fire();
    EXPECT_FALSE(ProjectorForm().tmrFSFlipPlayerPiece->Enabled());
    EXPECT_TRUE(shows(main.img(0, 0), main.imgXa));
    EXPECT_TRUE(shows(ProjectorForm().img(0, 0), main.imgXa));
    EXPECT_EQ(main.img(0, 0)->Height(), height);
    EXPECT_EQ(ProjectorForm().img(0, 0)->Height(), fsHeight);
}

// A skip under a claim's flash does nothing: the claim ends as usual, and once Continue
// shows the next question nothing of the claim is left over it.
TEST_F(ShowTiming, ASkipUnderTheFlashLeavesTheShowToTheClaimsEndStep)
{
    frmMain& main = startTriviaGame(5, 3, 2, 7);
    click(main.btnSelectPlayer[0]);
    main.img20_Click();
    clock().advance(15);
    click(main.btnSkipQuestion);
    EXPECT_EQ(main.mintQuestionIndex, 0) << "nothing to skip under the flash";
    clock().advance(1000);
    EXPECT_TRUE(main.btnUndo->isEnabled()) << "the claim can still be taken back";
    click(main.btnContinue);
    clock().advance(10000);
    EXPECT_FALSE(main.tmr5QuestionTimer->Enabled());
    EXPECT_EQ(main.mintQuestionIndex, 1);
    expectQuestionShown(main, QStringLiteral("Question 2"));
    EXPECT_FALSE(main.btnContinue->isEnabled());
    EXPECT_FALSE(main.btnUndo->isEnabled());
    click(main.btnSelectPlayer[1]);
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
}

TEST_F(ShowTiming, ASecondClaimDuringTheFlashShowsAlikeOnBothBoards)
{
    frmMain& main = startTriviaGame(4, 0);
    main.img30_Click();
    clock().advance(60);
    click(main.btnQuestionCorrect);
    emit ProjectorForm().img(2, 2)->Click();
    for (int ms = 0; ms < 1200; ms += 10) {
        clock().advance(10);
        if (main.tmrFlipPlayerPiece->Enabled() || ProjectorForm().tmrFSFlipPlayerPiece->Enabled())
            continue;
        for (const auto& [row, column] : { std::pair { 3, 0 }, { 2, 2 } })
            ASSERT_EQ(main.img(row, column)->Picture().toImage(), ProjectorForm().img(row, column)->Picture().toImage())
                << row << column << " at " << clock().now() << " ms";
    }
}

} // namespace
