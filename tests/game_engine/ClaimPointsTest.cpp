// Board fixtures to the points of a claim: each fixture is a board drawn row by row
// ('.' free, '1'..'3' owners) and the square claimed.
#include "game/engine/ClaimPoints.h"
#include "game/engine/ClaimSettings.h"
#include "game/engine/Scores.h"
#include "tests/common/CaseNames.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Runs claims on small drawn boards and checks the result, the points and the board afterwards.
// Each fixture is turned into a LinesBoard here, ClaimSquareOnBoard plays the one claim on it, and
// the outcome is compared with the fixture's last three fields. The remaining tests call the
// helpers around a claim directly: the line search, the full-board check, the adding of scores and
// the reading of a stored setting.
LinesBoard boardFrom(const char* rows)
{
    LinesBoard board;
    const QStringList lines = QString::fromLatin1(rows).split(QLatin1Char('|'));
    // Rows may be short or left out, as in ".111"; only the drawn squares are set. A character
    // other than a digit or '.' would be stored as -1, because digitValue() returns that for it.
    for (int r = 0; r < lines.size(); ++r)
        for (int c = 0; c < lines[r].size(); ++c)
            board.set(r, c, lines[r][c] == QLatin1Char('.') ? 0 : lines[r][c].digitValue());
    return board;
}

// scoring and bonus are list positions worth ten points each, so 5 stands for 50. The board is
// drawn as it is before the claim, with the claimed square still free unless the case is about a
// taken one.
struct Fixture {
    const char* name;
    const char* board;
    int n;
    int row;
    int column;
    int player;
    int players;
    bool selectable;
    int scoring;
    int bonus;
    ClaimResult result;
    int points;
    bool lined;
};

// GoogleTest finds this overload by its name and parameter type and prints the fixture's name
// instead of its raw bytes.
void PrintTo(const Fixture& f, std::ostream* os)
{
    *os << f.name;
}

class ClaimFixtures : public ::testing::TestWithParam<Fixture> { };

TEST_P(ClaimFixtures, ScoreTheClaim)
{
    const Fixture& f = GetParam();
    LinesBoard board = boardFrom(f.board);
    // The claim writes into board, so the comparison for refused claims needs a copy taken
    // beforehand.
    const LinesBoard before = board;
    const ClaimOutcome outcome
        = ClaimSquareOnBoard(board, f.row, f.column, f.n, f.player, f.players, f.selectable, f.scoring, f.bonus);
    EXPECT_EQ(outcome.result, f.result);
    EXPECT_EQ(outcome.points.total, f.points);
    EXPECT_EQ(outcome.points.isLined, f.lined);
    if (f.result == ClaimResult::Claimed) {
        EXPECT_EQ(board.at(f.row, f.column), f.player);
    } else {
        // Runs past the largest board, 5 x 5, so that a stray write for the claim on row 6 would
        // be seen too.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(board.at(r, c), before.at(r, c)) << "a refused claim changed the board";
    }
}

// The total is scoring * 10 plus bonus * 10 for each direction with at least three adjoining
// squares of the player, the claimed one included. Scoring 5 and bonus 7 with one line give 50 +
// 70 = 120; all four directions at 5 and 5 give 50 + 4 * 50 = 250. A longer run still pays once
// per direction, and lined stays true when the bonus is 0.
const Fixture fixtures[] = {
    // 3 x 3
    { "lone square", "...|...|...", 3, 1, 1, 1, 2, true, 5, 5, ClaimResult::Claimed, 50, false },
    { "three across, claim at the end", "11.|...|...", 3, 0, 2, 1, 2, true, 5, 5, ClaimResult::Claimed, 100, true },
    { "three across, claim in the middle", "1.1|...|...", 3, 0, 1, 1, 2, true, 5, 5, ClaimResult::Claimed, 100, true },
    { "three down", ".2.|.2.|...", 3, 2, 1, 2, 2, true, 5, 5, ClaimResult::Claimed, 100, true },
    { "across and down at once", "11.|..1|..1", 3, 0, 2, 1, 2, true, 5, 5, ClaimResult::Claimed, 150, true },
    { "across, down and diagonal", ".11|11.|1.1", 3, 0, 0, 1, 2, true, 5, 5, ClaimResult::Claimed, 200, true },
    { "both diagonals through the middle", "1.1|...|1.1", 3, 1, 1, 1, 2, true, 5, 5, ClaimResult::Claimed, 150, true },
    { "anti-diagonal pays the bonus, not a fixed amount", "..3|...|3..", 3, 1, 1, 3, 3, true, 5, 7,
        ClaimResult::Claimed, 120, true },
    { "anti-diagonal with a bonus of 0 pays nothing", "..3|...|3..", 3, 1, 1, 3, 3, true, 5, 0, ClaimResult::Claimed,
        50, true },
    { "other players' squares make no line", "12.|...|...", 3, 0, 2, 1, 2, true, 5, 5, ClaimResult::Claimed, 50,
        false },
    { "taken square scores nothing", "2..|...|...", 3, 0, 0, 1, 2, true, 5, 5, ClaimResult::Taken, 0, false },
    { "board not open for a claim", "...|...|...", 3, 0, 0, 1, 2, false, 5, 5, ClaimResult::Refused, 0, false },
    { "nobody holds the turn", "...|...|...", 3, 0, 0, 0, 2, true, 5, 5, ClaimResult::Refused, 0, false },
    { "player 3 in a two-player game", "...|...|...", 3, 0, 0, 3, 2, true, 5, 5, ClaimResult::Refused, 0, false },
    { "scoring and bonus at 0 still claim", "11.|...|...", 3, 0, 2, 1, 2, true, 0, 0, ClaimResult::Claimed, 0, true },
    // 5 x 5
    { "middle of five across pays once", ".....|.....|11.11|.....|.....", 5, 2, 2, 1, 2, true, 5, 5,
        ClaimResult::Claimed, 100, true },
    { "end of a run of four on the anti-diagonal", "...2.|..2..|.2...|.....|.....", 5, 3, 0, 2, 2, true, 5, 5,
        ClaimResult::Claimed, 100, true },
    { "start of a run of four across", ".111.|.....|.....|.....|.....", 5, 0, 0, 1, 2, true, 5, 5, ClaimResult::Claimed,
        100, true },
    { "all four directions at the centre", "1.1.1|.111.|11.11|.111.|1.1.1", 5, 2, 2, 1, 2, true, 5, 5,
        ClaimResult::Claimed, 250, true },
    { "two squares of a line only", "1....|.....|.....|.....|.....", 5, 0, 1, 1, 2, true, 5, 5, ClaimResult::Claimed,
        50, false },
    { "gap of a free square breaks the line", "1.1..|.....|.....|.....|.....", 5, 0, 3, 1, 2, true, 5, 5,
        ClaimResult::Claimed, 50, false },
    { "diagonal ending in the corner", "3....|.3...|.....|.....|.....", 5, 2, 2, 3, 3, true, 10, 10,
        ClaimResult::Claimed, 200, true },
    { "row 6 is never a square", ".....|.....|.....|.....|.....", 5, 6, 0, 1, 2, true, 5, 5, ClaimResult::Taken, 0,
        false },
};

INSTANTIATE_TEST_SUITE_P(Boards, ClaimFixtures, ::testing::ValuesIn(fixtures), PrintedCaseName());

TEST(ClaimPoints, LinesLookOnlyInsideTheBoardSize)
{
    // A claim at (0,1) with the player's squares at (0,2) and (0,3): column 3 belongs to a
    // 4 x 4 board but lies outside a 3 x 3 one.
    const LinesBoard board = boardFrom(".111");
    EXPECT_TRUE(LineFound(board, 0, 1, 4, 4, 1, LineDirection::Across));
    EXPECT_FALSE(LineFound(board, 0, 1, 3, 3, 1, LineDirection::Across));
}

TEST(ClaimPoints, FullBoard)
{
    EXPECT_TRUE(boardFrom("121|212|121").isFull(3, 3));
    EXPECT_FALSE(boardFrom("121|2.2|121").isFull(3, 3));
    // The same drawing is not full as a 4 x 4 board, since its fourth row and column are free.
    EXPECT_FALSE(boardFrom("121|212|121").isFull(4, 4));
}

TEST(ClaimPoints, ScoresStay32Bit)
{
    // 32767 is the 16-bit limit, which a score has to pass without wrapping.
    EXPECT_EQ(Scores::AddPoints(32767, 50), 32817);
    EXPECT_EQ(Scores::AddPoints(999999, 450), 1000449);
    // The true sum, 2147483700, does not fit in 32 bits, so the score stops at the largest value;
    // the next case does the same at the lower end.
    EXPECT_EQ(Scores::AddPoints(2147483600, 100), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so a plain negated
    // literal would have a wider type.
    EXPECT_EQ(Scores::AddPoints(-2147483600, -100), -2147483647 - 1);
}

TEST(ClaimSettings, ListIndexFromStoredText)
{
    // Whole numbers from 0 to 10 are taken, with spaces around them allowed. Anything else gives
    // 5, including "4.5", which is not cut down to 4.
    const struct {
        const char* text;
        int index;
    } cases[] = { { "0", 0 }, { "7", 7 }, { "10", 10 }, { " 3 ", 3 }, { "", 5 }, { "11", 5 }, { "-1", 5 }, { "abc", 5 },
        { "4.5", 5 } };
    for (const auto& c : cases)
        EXPECT_EQ(ClaimListIndexFromText(QString::fromLatin1(c.text)), c.index) << c.text;
}
} // namespace
