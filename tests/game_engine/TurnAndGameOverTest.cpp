// Passing the turn by the light codes, undo rules and the winner text.
#include "game/engine/GameOverText.h"
#include "game/engine/TurnRules.h"
#include "game/engine/UndoRules.h"

#include <gtest/gtest.h>

namespace {
// Code 51 marks a lamp as lit, and the scan starts at lamp 1. The player after the lit one comes
// next, going back to 1 past the player count, and previous is the lit player. With lamp 2 lit,
// three players give 3 and 2, while two players give 1 and 2. Without a 51, as in 49, 50, 48,
// found is false and both numbers are 0.
TEST(Turn, NextPlayerFromTheLitLamp)
{
    const struct {
        int l1, l2, l3, players;
        bool found;
        int next, previous;
    } cases[] = {
        { 51, 48, 48, 3, true, 2, 1 },
        { 48, 51, 48, 3, true, 3, 2 },
        { 48, 51, 48, 2, true, 1, 2 },
        { 48, 48, 51, 3, true, 1, 3 },
        { 48, 48, 51, 2, true, 1, 3 },
        { 51, 51, 48, 3, true, 2, 1 }, // the first lit lamp decides
        { 48, 48, 48, 3, false, 0, 0 },
        { 49, 50, 48, 3, false, 0, 0 },
    };
    for (const auto& c : cases) {
        const NextTurn t = NextPlayerFromLights(c.l1, c.l2, c.l3, c.players);
        EXPECT_EQ(t.found, c.found);
        EXPECT_EQ(t.next, c.next);
        EXPECT_EQ(t.previous, c.previous);
    }
}

// After a correct answer the holder of the turn claims; only in Trivia Mode B, where a skip
// frees the turn, does the lit lamp's player take it back.
TEST(Turn, WhoClaimsAfterACorrectAnswer)
{
    // The lowest lit lamp wins, so 48, 51, 51 gives 2, and 0 stands for no lit lamp.
    EXPECT_EQ(LitPlayer(48, 51, 51), 2);
    EXPECT_EQ(LitPlayer(48, 49, 50), 0);
    // A current player of 0 means that nobody holds the turn. The lit lamp matters just for type 4
    // with current 0; in the other rows the claimer is the current player, even if that is 0.
    const struct {
        int type, current, lit, claimer;
    } cases[] = {
        { 4, 0, 2, 2 }, // a skip freed the turn: the lamp still lit takes it back
        { 4, 3, 1, 3 }, // player 3 rang in after the skip
        { 4, 0, 0, 0 }, // no lamp lit: nobody claims
        { 3, 1, 1, 1 },
        { 5, 0, 1, 0 }, // the floor of Trivia Mode C is only given by a ring-in
        { 5, 2, 1, 2 },
        { 1, 2, 2, 2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerAfterCorrectAnswer(c.type, c.current, c.lit), c.claimer)
            << c.type << " " << c.current << " " << c.lit;
}

// Player 0 is a valid argument here: it gives an empty text and the code 999 rather than a
// failure.
TEST(Turn, PlayerTextsAndColours)
{
    EXPECT_EQ(PlayerSelectedText(2), QStringLiteral("Player 2 Selected!"));
    EXPECT_EQ(PlayerSelectedText(0), QString());
    EXPECT_EQ(PlayerColour(1), 255);
    EXPECT_EQ(PlayerColour(2), 65535);
    EXPECT_EQ(PlayerColour(3), 65280);
    EXPECT_EQ(PlayerQormCode(3), QStringLiteral("141"));
    EXPECT_EQ(PlayerQormCode(0), QStringLiteral("999"));
}

TEST(Undo, RecordHoldsAClaimWhileItsPlayerIsSet)
{
    // The record starts with the player and the points. The player alone tells whether it holds a
    // claim, so 0 points with player 2 counts and 150 points with player 0 does not.
    EXPECT_TRUE(UndoRecordHoldsClaim({ 2, 0, 1, 1 })) << "a claim worth 0 points can be undone";
    EXPECT_FALSE(UndoRecordHoldsClaim({ 0, 150, 1, 1 }));
    // The second argument must equal the player in the record; 0 or another player refuses the
    // undo.
    EXPECT_TRUE(UndoAppliesToSquare({ 2, 50, 1, 1 }, 2));
    EXPECT_FALSE(UndoAppliesToSquare({ 2, 50, 1, 1 }, 0));
    EXPECT_FALSE(UndoAppliesToSquare({ 2, 50, 1, 1 }, 1));
    EXPECT_TRUE(UndoGivesTurnBack(1));
    EXPECT_TRUE(UndoGivesTurnBack(3));
    EXPECT_FALSE(UndoGivesTurnBack(2));
    EXPECT_FALSE(UndoGivesTurnBack(4));
    EXPECT_FALSE(UndoGivesTurnBack(5));
}

// Players are numbered from 1 in list order, so the position of a pair decides who it belongs to.
QList<RankedPlayer> players(std::initializer_list<std::pair<std::int32_t, const char*>> scores)
{
    QList<RankedPlayer> list;
    int n = 0;
    for (const auto& [score, name] : scores)
        list.append({ ++n, score, QString::fromLatin1(name) });
    return list;
}

// All players who share the top score are named, each but the last followed by "and", and a tie at
// 0 counts as well. Names are trimmed before they go into the text.
TEST(GameOver, WinnerTexts)
{
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        QList<RankedPlayer> players;
        QString text;
    } cases[] = {
        { players({ { 300, "Ann" }, { 500, "Bob" }, { 500, "Cy" } }),
            crlf + "Game Over!" + crlf + "Bob and " + crlf + "Cy" + crlf + "Tie!" },
        { players({ { 200, "Ann" }, { 200, "Bob" }, { 200, "Cy" } }),
            crlf + "Game Over!" + crlf + "Ann and " + crlf + "Bob and " + crlf + "Cy" + crlf + "Tie!" },
        { players({ { 0, "PLAYER 1" }, { 0, "PLAYER 2" } }),
            crlf + "Game Over!" + crlf + "PLAYER 1 and " + crlf + "PLAYER 2" + crlf + "Tie!" },
        { players({ { -100, "Ann" }, { -200, "Bob" } }), crlf + "Game Over!" + crlf + "Ann" + crlf + "Wins!" },
        { players({ { 50, "  Ann  " }, { 10, "Bob" } }), crlf + "Game Over!" + crlf + "Ann" + crlf + "Wins!" },
        // Scores beyond 16 bits rank as they are.
        { players({ { 40000, "Ann" }, { 999999, "Bob" }, { -40000, "Cy" } }),
            crlf + "Game Over!" + crlf + "Bob" + crlf + "Wins!" },
        { players({ { 500, "Ann" }, { 100, "Bob" }, { 500, "Cy" } }),
            crlf + "Game Over!" + crlf + "Ann and " + crlf + "Cy" + crlf + "Tie!" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinnerText(c.players), c.text);
}

TEST(GameOver, TiedWinnersComeOutInPlayerOrder)
{
    // Higher scores come first and equal ones keep player order: 200, 300, 300 gives players 2, 3,
    // 1.
    const QList<RankedPlayer> ranked = RankPlayers(players({ { 200, "a" }, { 300, "b" }, { 300, "c" } }));
    ASSERT_EQ(ranked.size(), 3);
    EXPECT_EQ(ranked[0].player, 2);
    EXPECT_EQ(ranked[1].player, 3);
    EXPECT_EQ(ranked[2].player, 1);
}

TEST(GameOver, WhenAClaimEndsTheGame)
{
    // The first two arguments must both be true to end the game, while the third does it alone.
    EXPECT_TRUE(IsGameOverAfterClaim(true, true, false));
    EXPECT_FALSE(IsGameOverAfterClaim(true, false, false)) << "a line does not end a Full Board game";
    EXPECT_FALSE(IsGameOverAfterClaim(false, true, false));
    EXPECT_TRUE(IsGameOverAfterClaim(false, false, true)) << "a full board ends the game";
    EXPECT_TRUE(IsGameOverAfterClaim(false, true, true));
}
} // namespace
