// Board geometry of both boards for the three sizes, the size table, and the board table.
#include <gtest/gtest.h>

#include "game/engine/BoardLayout.h"
#include "game/engine/BoardTable.h"
#include "game/shell/ModuleState.h"
#include "tests/common/CaseNames.h"

using Board::TwipsRect;

namespace {

// Expected layout for one n by n operator board, in twips (1440 to the inch): the size of a
// square, then the left edge of each column and the top edge of each row.
struct OperatorCase {
    int n, w, h;
    std::vector<int> lefts; // columns 1..n
    std::vector<int> tops; // rows 1..n
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const OperatorCase& c, std::ostream* os)
{
    *os << c.n << "x" << c.n;
}

class OperatorLayout : public ::testing::TestWithParam<OperatorCase> { };

TEST_P(OperatorLayout, SquaresHeadsAndCornerSitOnTheLattice)
{
    const OperatorCase& c = GetParam();
    const auto* gridSpec = Board::GridSpecFor(c.n);
    // An ASSERT, because the pointer is used right below.
    ASSERT_NE(gridSpec, nullptr);
    EXPECT_EQ(gridSpec->width, c.w);
    EXPECT_EQ(gridSpec->height, c.h);
    const auto layout = Board::OperatorBoardLayout(c.w, c.h, c.n);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->corner, (TwipsRect { 800, 4400, c.w, c.h }));
    // Column heads share the top of the corner square and row heads share its left edge, so one
    // list of lefts and one of tops describe the whole board. Squares are indexed by row, then
    // column.
    for (int k = 0; k < c.n; ++k) {
        EXPECT_TRUE(layout->shown[k]);
        EXPECT_EQ(layout->columnHeads[k], (TwipsRect { c.lefts[k], 4400, c.w, c.h })) << "column head " << k;
        EXPECT_EQ(layout->rowHeads[k], (TwipsRect { 800, c.tops[k], c.w, c.h })) << "row head " << k;
        for (int col = 0; col < c.n; ++col)
            EXPECT_EQ(layout->squares[k][col], (TwipsRect { c.lefts[col], c.tops[k], c.w, c.h }));
    }
    // The layout has room for six rows and columns whatever n is; those beyond n must be marked as
    // hidden.
    for (int k = c.n; k < 6; ++k)
        EXPECT_FALSE(layout->shown[k]) << "row/column " << k << " must stay hidden";
    // The grid spans 800 to about 7,000 across and 4,400 to about 9,100 down whatever n.
    const TwipsRect last = layout->squares[c.n - 1][c.n - 1];
    EXPECT_GE(last.left + last.width, 6980);
    EXPECT_LE(last.left + last.width, 7010);
    EXPECT_GE(last.top + last.height, 9050);
    EXPECT_LE(last.top + last.height, 9110);
}

// Each step is the square plus a gap of 180 across and 30 down, starting from the corner at 800,
// 4400. For n = 3 the first column is at 800 + 1410 + 180 = 2390 and the first row at 4400 + 1155
// + 30 = 5585. The last column ends at 5570 + 1410 = 6980, the lower bound checked above; for n =
// 5 it ends at 6125 + 885 = 7010, the upper one.
INSTANTIATE_TEST_SUITE_P(Sizes, OperatorLayout,
    ::testing::Values(OperatorCase { 3, 1410, 1155, { 2390, 3980, 5570 }, { 5585, 6770, 7955 } },
        OperatorCase { 4, 1095, 915, { 2075, 3350, 4625, 5900 }, { 5345, 6290, 7235, 8180 } },
        OperatorCase { 5, 885, 750, { 1865, 2930, 3995, 5060, 6125 }, { 5180, 5960, 6740, 7520, 8300 } }),
    PrintedCaseName());

// Like OperatorCase, but with the exact right and bottom edges of the last square instead of a
// common range.
struct ProjectorCase {
    int n, w, h;
    std::vector<int> lefts;
    std::vector<int> tops;
    int right, bottom;
};

void PrintTo(const ProjectorCase& c, std::ostream* os)
{
    *os << c.n << "x" << c.n;
}

class ProjectorLayout : public ::testing::TestWithParam<ProjectorCase> { };

TEST_P(ProjectorLayout, MatchesTheProjectorTable)
{
    const ProjectorCase& c = GetParam();
    const auto* gridSpec = Board::GridSpecFor(c.n);
    ASSERT_NE(gridSpec, nullptr);
    // The projector board takes its square size from the fs fields of the same size table.
    EXPECT_EQ(gridSpec->fsWidth, c.w);
    EXPECT_EQ(gridSpec->fsHeight, c.h);
    const auto layout = Board::ProjectorBoardLayout(c.w, c.h, c.n);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->corner, (TwipsRect { 2160, 1440, c.w, c.h }));
    for (int k = 0; k < c.n; ++k) {
        EXPECT_EQ(layout->columnHeads[k], (TwipsRect { c.lefts[k], 1440, c.w, c.h }));
        EXPECT_EQ(layout->rowHeads[k], (TwipsRect { 2160, c.tops[k], c.w, c.h }));
    }
    const TwipsRect last = layout->squares[c.n - 1][c.n - 1];
    EXPECT_EQ(last.left + last.width, c.right);
    EXPECT_EQ(last.top + last.height, c.bottom);
    for (int k = c.n; k < 6; ++k)
        EXPECT_FALSE(layout->shown[k]);
}

// Here the gap is 60 both ways, from a corner at 2160, 1440. For n = 3: 2160 + 2640 + 60 = 4860
// across and 1440 + 2010 + 60 = 3510 down, and the last square ends at 10260 + 2640 = 12900.
INSTANTIATE_TEST_SUITE_P(Sizes, ProjectorLayout,
    ::testing::Values(ProjectorCase { 3, 2640, 2010, { 4860, 7560, 10260 }, { 3510, 5580, 7650 }, 12900, 9660 },
        ProjectorCase { 4, 2112, 1608, { 4332, 6504, 8676, 10848 }, { 3108, 4776, 6444, 8112 }, 12960, 9720 },
        ProjectorCase {
            5, 1760, 1340, { 3980, 5800, 7620, 9440, 11260 }, { 2840, 4240, 5640, 7040, 8440 }, 13020, 9780 }),
    PrintedCaseName());

TEST(ProjectorLayout, FiveByFivePlacesImg44AndHidesRowAndColumnFive)
{
    const auto layout = Board::ProjectorBoardLayout(1760, 1340, 5);
    ASSERT_TRUE(layout);
    // Indexes count from 0, so [4][4] is the fifth square each way: 2160 + 5 x (1760 + 60) =
    // 11260.
    EXPECT_EQ(layout->squares[4][4].left, 11260);
    EXPECT_EQ(layout->squares[4][4].top, 8440);
    // A square is hidden as soon as either its row or its column is, hence one check for each.
    EXPECT_FALSE(layout->squareShown(5, 0));
    EXPECT_FALSE(layout->squareShown(0, 5));
}

TEST(ProjectorLayout, SixOrMoreShowsTheWholeGridAndBelowThreeStillTheThreeByThree)
{
    const auto six = Board::ProjectorBoardLayout(1000, 1000, 6);
    ASSERT_TRUE(six);
    EXPECT_TRUE(six->squareShown(5, 5));
    // Two is below the smallest board: index 2 is still shown and index 3 is not, which makes it
    // three by three.
    const auto two = Board::ProjectorBoardLayout(1000, 1000, 2);
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->squareShown(2, 2));
    EXPECT_FALSE(two->shown[3]);
}

TEST(OperatorLayoutLimits, TheSixthRowAndColumnAreNeverShown)
{
    // Asking for six gives five here, unlike the projector board, which shows all six.
    const auto layout = Board::OperatorBoardLayout(500, 500, 6);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->shown[5]);
    EXPECT_TRUE(layout->shown[4]);
}

TEST(OperatorLayoutLimits, AnEdgeBeyondSixteenBitsLaysOutNothing)
{
    // 800 + 6 x (5400 + 180) = 34,280 does not fit; 5,200 gives 33,080 ... also not;
    // the largest width that still fits is (32767 - 800) / 6 - 180 = 5147.
    EXPECT_FALSE(Board::OperatorBoardLayout(5400, 100, 3));
    // 800 + 6 x (5147 + 180) = 32762 still fits in 16 bits; one twip more gives 32768, just past
    // 32767. All six columns count towards the limit although only three are shown.
    EXPECT_TRUE(Board::OperatorBoardLayout(5147, 100, 3));
    EXPECT_FALSE(Board::OperatorBoardLayout(5148, 100, 3));
    // The height is limited too: 1440 + 6 x (6000 + 60) = 37800.
    EXPECT_FALSE(Board::ProjectorBoardLayout(100, 6000, 3));
}

TEST(GridSpecs, FlipConstantsEndWithinOneStepOfTheSquareHeight)
{
    ASSERT_EQ(Board::GridSpecs().size(), 3u);
    for (const auto& gridSpec : Board::GridSpecs()) {
        // The options count from 0 for the three by three board, so n = 5 is option 2.
        EXPECT_EQ(gridSpec.optionIndex, gridSpec.n - 3);
        // The flip must stop short of the full height, yet by less than one step: one step more
        // would pass it. The same holds for the projector values below.
        EXPECT_LT(gridSpec.flipHeight, gridSpec.height);
        EXPECT_GT(gridSpec.flipHeight + gridSpec.flipStep, gridSpec.height);
        EXPECT_LT(gridSpec.fsFlipHeight, gridSpec.fsHeight);
        EXPECT_GT(gridSpec.fsFlipHeight + gridSpec.fsFlipStep, gridSpec.fsHeight);
    }
    // Sizes without a table entry give null, so callers have to check before using the result.
    EXPECT_EQ(Board::GridSpecFor(6), nullptr);
    EXPECT_EQ(Board::GridSpecFor(0), nullptr);
}

// The board lives in Module1, so marks made by one test would still be there for the next without
// this reset.
class BoardTableTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModuleState(); }
};

TEST_F(BoardTableTest, MarkSquareTakesAFreeSquareForTheCurrentPlayerOnly)
{
    Module1.gintCurrentPlayer = 2;
    EXPECT_TRUE(Board::MarkSquare(2, 3));
    EXPECT_EQ(Module1.gintBoard[2][3], 2);
    Module1.gintCurrentPlayer = 1;
    EXPECT_FALSE(Board::MarkSquare(2, 3)) << "a taken square keeps its owner";
    EXPECT_EQ(Module1.gintBoard[2][3], 2);
    // Index 6 is refused although the array has a seventh row and column; 5 is the last that can
    // be marked.
    EXPECT_FALSE(Board::MarkSquare(2, 6));
    EXPECT_FALSE(Board::MarkSquare(-1, 0));
    EXPECT_TRUE(Board::MarkSquare(5, 5));
}

TEST_F(BoardTableTest, NobodyCurrentMarksNothing)
{
    // 0 is also the mark of a free square, so marking for player 0 would report success and leave
    // the square free.
    Module1.gintCurrentPlayer = 0;
    EXPECT_FALSE(Board::MarkSquare(0, 0));
    EXPECT_EQ(Module1.gintBoard[0][0], 0);
}

TEST_F(BoardTableTest, ClearBoardArrayFreesTheSixBySixAndLeavesTheSeventhRow)
{
    // Fills the seventh row and column as well, so that the last check can tell whether clearing
    // went past the six by six.
    for (auto& row : Module1.gintBoard)
        row.fill(3);
    Board::ClearBoardArray();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(Module1.gintBoard[r][c], 0);
    EXPECT_EQ(Module1.gintBoard[6][6], 3);
}

} // namespace
