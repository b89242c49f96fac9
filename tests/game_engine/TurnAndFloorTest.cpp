// Who holds the turn or the floor, and what both boards show of it: a skip in Trivia Mode B
// opens the next question to every buzzer, the floor after an undo's corrected claim, and
// the player of a new game's start.
#include "tests/game_engine/ShowFixture.h"
#include "tests/game_engine/ShowInputs.h"

using Controls::isVisibleFlag;

namespace {

class TurnAndFloor : public ShowTest {
protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        clock();
        // A plain and a red score box that the boards can tell apart.
        const QString images = programDir() + QStringLiteral("/Images");
        QDir().mkpath(images);
        solid(Qt::white).save(images + QStringLiteral("/scorebox.bmp"), "BMP");
        solid(Qt::red).save(images + QStringLiteral("/scoreboxred.bmp"), "BMP");
    }

    void TearDown() override
    {
        // The port closes before the pseudo-terminal that plays its far end goes.
        if (frmMain* main = LoadedMainForm())
            main->MSComm1.close();
        ShowTest::TearDown();
    }

    static bool lit(const Controls::PictureBoxControl* box)
    {
        return !box->Picture().isNull() && box->Picture().toImage() == solid(Qt::red).toImage();
    }

    // The player names lit on the operator's board and on the projector.
    static QList<int> namesLit(frmMain& main)
    {
        QList<int> players;
        const Controls::PictureBoxControl* names[] = { main.picPlayer1, main.picPlayer2, main.picPlayer3 };
        for (int p = 1; p <= 3; ++p)
            if (lit(names[p - 1]) || lit(ProjectorForm().picPlayer[std::size_t(p - 1)]))
                players << p;
        return players;
    }

    QString buzzerSound(int player) const
    {
        return Module1.soundEffect(Module1.gintSoundSet, player).section(QLatin1Char('/'), -1);
    }

    RingIns ringIns;
};

// Trivia Mode B: the skip leaves nobody holding the turn, so the next question is open to
// the buzzers, and the player who rings in answers and claims.
TEST_F(TurnAndFloor, AfterASkipInTriviaModeBTheNextQuestionGoesToWhoeverRingsIn)
{
    for (const RingInPath path : { RingInPath::KeyboardKey, RingInPath::Transceiver }) {
        SCOPED_TRACE(PathName(path));
        frmMain& main = startTriviaGame(4, 3, 3);
        click(main.btnSkipQuestion);
        EXPECT_EQ(Module1.gintCurrentPlayer, 0);
        click(main.btnContinue);
        mediaLog.clear();
        ringIns.ringIn(main, path, 2);
        EXPECT_EQ(Module1.gintCurrentPlayer, 2);
        EXPECT_TRUE(eventSounds().contains(buzzerSound(2))) << eventSounds().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
        EXPECT_TRUE(isVisibleFlag(main.btnQuestionIncorrect));
        click(main.btnQuestionCorrect);
        main.img00_Click();
        EXPECT_EQ(Module1.gintBoard[0][0], 2);
        EXPECT_EQ(main.lblP2Score->Caption(), "50");
        EXPECT_EQ(Module1.gintCurrentPlayer, 2) << "the claim does not pass the turn in Trivia Mode B";
        TearDown();
        SetUp();
    }
}

// Trivia Mode B after a skip: the turn moves on from the lamp still lit (player 1), by
// Next Player or by an incorrect answer of the player who rang in.
TEST_F(TurnAndFloor, AfterASkipInTriviaModeBTheTurnMovesOnFromTheLitLamp)
{
    for (const bool byNextPlayer : { true, false }) {
        SCOPED_TRACE(byNextPlayer ? "Next Player" : "incorrect answer of player 3");
        frmMain& main = startTriviaGame(4, 3, 3);
        click(main.btnSkipQuestion);
        click(main.btnContinue);
        if (byNextPlayer) {
            click(main.btnNextPlayer);
        } else {
            type(&main, '3');
            ASSERT_EQ(Module1.gintCurrentPlayer, 3);
            click(main.btnQuestionIncorrect);
        }
        EXPECT_EQ(Module1.gintCurrentPlayer, 2);
        EXPECT_EQ(main.lblStatusBar->Caption(), "Player 2 Selected!");
        TearDown();
        SetUp();
    }
}

// After an undo the claimer claims again; the next question then starts with the floor
// free: no name lit on either board and, in Trivia Mode C, every buzzer armed.
TEST_F(TurnAndFloor, TheNextQuestionAfterAnUndoneAndRepeatedClaimStartsWithNoNameLit)
{
    for (const int gameType : { 3, 4, 5 }) {
        SCOPED_TRACE(gameType);
        frmMain& main = startTriviaGame(gameType, 3, 3);
        if (gameType == 5)
            type(&main, '2');
        const int claimer = Module1.gintCurrentPlayer;
        click(main.btnQuestionCorrect);
        main.img00_Click();
        runClaimAnimations(main);
        click(main.btnUndo);
        main.img11_Click();
        EXPECT_EQ(Module1.gintBoard[1][1], claimer);
        runClaimAnimations(main);
        click(main.btnContinue);
        EXPECT_EQ(main.lblQuestion->Caption(), "Question 2");
        EXPECT_EQ(namesLit(main), QList<int> {});
        if (gameType == 5) {
            EXPECT_EQ(Module1.gintCurrentPlayer, 0);
            for (QPushButton* buzzer : main.btnBuzzer)
                EXPECT_TRUE(buzzer->isEnabled());
            ringIns.ringIn(main, RingInPath::KeyboardKey, 3);
            EXPECT_EQ(Module1.gintCurrentPlayer, 3) << "the floor is open";
        }
        TearDown();
        SetUp();
    }
}

// A game that ended on player 2's turn: at the next game's start both boards and the
// status line show player 1, who holds the turn.
TEST_F(TurnAndFloor, ANewGameStartsWithItsFirstPlayerOnBothBoards)
{
    for (const int gameType : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(gameType);
        frmMain& main = load();
        select(main.optGameType[gameType - 1]);
        select(main.optPlayers[1]);
        Vb::setListIndex(main.cboAutoContinue, 3);
        const auto start = [&] {
            if (gameType >= 3)
                loadSet(main, writeGameSet(10));
            click(main.btnStart);
        };
        start();
        // Player 1 claims; the game ends on player 2's turn.
        if (gameType >= 3)
            click(main.btnQuestionCorrect);
        main.img00_Click();
        runClaimAnimations(main);
        if (Module1.gintCurrentPlayer == 1)
            click(main.btnNextPlayer);
        ASSERT_EQ(Module1.gintCurrentPlayer, 2);
        click(main.btnEndGame);
        clock().advance(10000);
        ASSERT_FALSE(isVisibleFlag(main.lblWinner));
        start();
        ASSERT_EQ(Module1.gintCurrentPlayer, 1);
        EXPECT_EQ(main.lblStatusBar->Caption(), "Player 1 Selected!");
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(lit(main.scoreBox(p)), p == 1);
            EXPECT_EQ(main.scoreLabel(p)->BackColor(), p == 1 ? 255 : 65535);
        }
        EXPECT_TRUE(shows(main.imgHoskEntry, main.imgXa));
        EXPECT_TRUE(shows(ProjectorForm().imgHoskEntry, main.imgXa));
        EXPECT_EQ(main.lblHoskCommand->BackColor(), 255);
        EXPECT_EQ(ProjectorForm().lblHoskCommand->BackColor(), 255);
        TearDown();
        SetUp();
    }
}

} // namespace
