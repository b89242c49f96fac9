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

    // Everything that marks the holder of the turn: the module state, the lamps, the score
    // boxes and score labels, the status line and the corner piece on both boards.
    static void expectTurnShownFor(frmMain& main, int player)
    {
        SCOPED_TRACE(player);
        EXPECT_EQ(Module1.gintCurrentPlayer, player);
        const int lamps[] = { Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3 };
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(lamps[p - 1], p == player ? 51 : 48);
            EXPECT_EQ(lit(main.scoreBox(p)), p == player);
            EXPECT_EQ(main.scoreLabel(p)->BackColor(), p == player ? 255 : 65535);
        }
        EXPECT_EQ(main.lblStatusBar->Caption(), QStringLiteral("Player %1 Selected!").arg(player));
        const Controls::ImageControl* pieces[] = { main.imgXa, main.imgOa, main.imgTa };
        EXPECT_TRUE(shows(main.imgHoskEntry, pieces[player - 1]));
        EXPECT_TRUE(shows(ProjectorForm().imgHoskEntry, pieces[player - 1]));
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

// Trivia Mode B after a skip: with nobody rung in, Next Player moves the turn on from the
// lamp still lit (player 1); a player who rang in holds the turn, and an incorrect answer
// moves it on from that player.
TEST_F(TurnAndFloor, AfterASkipInTriviaModeBTheTurnMovesOnFromTheLitLamp)
{
    for (const bool byNextPlayer : { true, false }) {
        SCOPED_TRACE(byNextPlayer ? "Next Player" : "incorrect answer of player 3");
        frmMain& main = startTriviaGame(4, 3, 3);
        click(main.btnSkipQuestion);
        click(main.btnContinue);
        if (byNextPlayer) {
            click(main.btnNextPlayer);
            expectTurnShownFor(main, 2);
        } else {
            type(&main, '3');
            ASSERT_EQ(Module1.gintCurrentPlayer, 3);
            click(main.btnQuestionIncorrect);
            expectTurnShownFor(main, 1);
        }
        TearDown();
        SetUp();
    }
}

// Trivia Mode B, player 3 on the turn, Skip: the player who rings in on the next question
// takes the turn as a passing gives it, keeps it over a claim, and passes it on when wrong.
// The name panel marks the ring-in until its answer is judged.
TEST_F(TurnAndFloor, InTriviaModeBWhoeverRingsInAfterASkipTakesTheTurn)
{
    for (const RingInPath path : { RingInPath::KeyboardKey, RingInPath::Transceiver, RingInPath::RemoteKey,
             RingInPath::SerialConsole, RingInPath::BoxReader }) {
        SCOPED_TRACE(PathName(path));
        frmMain& main = startTriviaGame(4, 3, 3);
        if (path == RingInPath::RemoteKey)
            Module1.gintSerialComm = PelloryQLMB; // the station lines follow the turn from here
        click(main.btnQuestionIncorrect);
        click(main.btnQuestionIncorrect);
        expectTurnShownFor(main, 3);
        click(main.btnSkipQuestion);
        click(main.btnContinue);
        ringIns.ringIn(main, path, 1);
        expectTurnShownFor(main, 1);
        if (path == RingInPath::RemoteKey) {
            // The remote key rings in only in Trivia Mode C; here the station makes its
            // player current, with no sound and no name panel.
            EXPECT_EQ(namesLit(main), QList<int> {});
            const auto line
                = [](int p) { return GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QString::number(9 + p)); };
            EXPECT_EQ(line(1).text, "PLAYER 1");
            EXPECT_EQ(line(3).type, KeyStore::Value::Type::Number)
                << "the line of the last holder shows the score again, not " << line(3).text.toStdString();
        } else {
            EXPECT_EQ(namesLit(main), QList<int> { 1 });
        }

        click(main.btnQuestionCorrect);
        EXPECT_EQ(namesLit(main), QList<int> {}) << "the answer is judged";
        main.img00_Click();
        EXPECT_EQ(Module1.gintBoard[0][0], 1);
        runClaimAnimations(main);
        click(main.btnContinue);
        expectTurnShownFor(main, 1);

        click(main.btnQuestionIncorrect);
        expectTurnShownFor(main, 2);
        EXPECT_EQ(namesLit(main), QList<int> {});
        TearDown();
        SetUp();
    }
}

// Trivia Modes A and B: an incorrect answer arms every buzzer, but the player who now
// holds the turn answers. A console or box press (their poll runs once the options open
// the port) takes the turn from nobody.
TEST_F(TurnAndFloor, InTriviaModesAAndBAnArmedBuzzerLeavesTheTurnWithItsHolder)
{
    for (const int gameType : { 3, 4 }) {
        for (const RingInPath path : { RingInPath::SerialConsole, RingInPath::BoxReader }) {
            SCOPED_TRACE(testing::Message() << gameType << " " << PathName(path));
            frmMain& main = startTriviaGame(gameType, 3, 3);
            click(main.btnQuestionIncorrect);
            ASSERT_TRUE(main.btnBuzzer[0]->isEnabled());
            mediaLog.clear();
            ringIns.ringIn(main, path, 1);
            EXPECT_EQ(Module1.gintCurrentPlayer, 2);
            EXPECT_EQ(Module1.gintPlayerLight2, 51);
            EXPECT_FALSE(lit(main.scoreBox(1)));
            EXPECT_EQ(namesLit(main), QList<int> {});
            EXPECT_TRUE(eventSounds().isEmpty()) << eventSounds().join(QLatin1Char(' ')).toStdString();
            TearDown();
            SetUp();
        }
    }
}

// A name panel marks a ring-in only while its answer waits: a skip, a passed turn, a claim
// before the judgement or the end of the game leaves no name lit on either board.
TEST_F(TurnAndFloor, ARingInLeftUnjudgedLeavesNoNameLit)
{
    enum class Ending { Skip, NextPlayer, Claim, EndGame };
    const struct {
        const char* name;
        int gameType;
        Ending ending;
    } cases[] = {
        { "skip", 4, Ending::Skip },
        { "Next Player", 4, Ending::NextPlayer },
        { "claim", 5, Ending::Claim },
        { "End Game", 5, Ending::EndGame },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& main = startTriviaGame(c.gameType, 3, 3);
        if (c.ending == Ending::EndGame) {
            // End Game comes with the end of the first claim.
            type(&main, '1');
            click(main.btnQuestionCorrect);
            main.img11_Click();
            runClaimAnimations(main);
            click(main.btnContinue);
        } else if (c.gameType == 4) {
            click(main.btnSkipQuestion);
            click(main.btnContinue);
        }
        type(&main, '2');
        ASSERT_EQ(namesLit(main), QList<int> { 2 });
        switch (c.ending) {
        case Ending::Skip:
            click(main.btnSkipQuestion);
            break;
        case Ending::NextPlayer:
            click(main.btnNextPlayer);
            break;
        case Ending::Claim:
            // The board takes one claim right after Start, before any judgement.
            main.img00_Click();
            ASSERT_EQ(Module1.gintBoard[0][0], 2);
            runClaimAnimations(main);
            click(main.btnContinue);
            break;
        case Ending::EndGame:
            click(main.btnEndGame);
            break;
        }
        EXPECT_EQ(namesLit(main), QList<int> {});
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

// A Challenge game started again without a reset (another Challenge type chosen before
// the first claim) starts with player 1 by the lamps too: Next Player then gives player 2
// the turn, not the player after the last game's holder.
TEST_F(TurnAndFloor, StartPassesTheTurnOnFromThePlayerItShows)
{
    for (const int players : { 2, 3 }) {
        SCOPED_TRACE(players);
        frmMain& main = load();
        select(main.optGameType[0]);
        select(main.optPlayers[players - 2]);
        click(main.btnStart);
        click(main.btnNextPlayer);
        ASSERT_EQ(Module1.gintCurrentPlayer, 2);
        select(main.optGameType[1]);
        ASSERT_TRUE(main.btnStart->isEnabled());
        click(main.btnStart);
        ASSERT_EQ(main.lblStatusBar->Caption(), "Player 1 Selected!");
        EXPECT_EQ(Module1.gintPlayerLight1, 51);
        click(main.btnNextPlayer);
        EXPECT_EQ(Module1.gintCurrentPlayer, 2);
        EXPECT_EQ(main.lblStatusBar->Caption(), "Player 2 Selected!");
        TearDown();
        SetUp();
    }
}

} // namespace
