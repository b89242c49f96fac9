// The flip and flash of a claimed square as step sequences.
#include "game/engine/AnimationFlash.h"
#include "game/engine/AnimationFlip.h"
#include "tests/common/CaseNames.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Plays the flip and the flash tick by tick, without timers or windows, and compares the recorded
// heights, tops and pictures with the expected run. runFlip feeds the same phase, height and top
// back into FlipStep until a tick reports the end, and gathers what happened in this record. The
// flash tests likewise pass one FlashState through successive FlashStep calls. Since the steps
// keep their progress in these arguments, each run needs its own set.
struct FlipRun {
    std::vector<double> heights;
    int midpointTick = -1;
    PieceFrame midpoint = PieceFrame::None;
    PieceFrame end = PieceFrame::None;
    double finalHeight = 0;
    double finalTop = 0;
    double lowestTop = 0;
};

FlipRun runFlip(double height, double top, int step, int endHeight, int player, FlipPhase phase = {})
{
    FlipRun run;
    // The cap keeps a flip that never ends from hanging the test; the run then has 100 heights and
    // no end picture.
    for (int tick = 0; tick < 100; ++tick) {
        // FlipStep changes phase, height and top in place, so the height stored below is the one
        // after the tick.
        const FlipTick t = FlipStep(phase, height, top, step, endHeight, player);
        run.heights.push_back(height);
        // Tops grow downwards, so the lowest position is the largest value.
        run.lowestTop = std::max(run.lowestTop, top);
        // Only the first picture before the end counts as the midpoint; the closing picture is
        // kept apart in run.end.
        if (t.picture != PieceFrame::None && !t.ended && run.midpointTick < 0) {
            run.midpointTick = tick;
            run.midpoint = t.picture;
        }
        if (t.ended) {
            run.end = t.picture;
            break;
        }
    }
    run.finalHeight = height;
    run.finalTop = top;
    // A finished flip must leave the phase ready to shrink again, or the next flip would start by
    // growing. EXPECT is required here because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(phase.phase, QStringLiteral("Smaller"));
    return run;
}

struct Layout {
    int grid;
    bool projector;
    double height;
    double top;
    int shrinkTicks;
};

void PrintTo(const Layout& l, std::ostream* os)
{
    *os << (l.projector ? "projector " : "operator ") << l.grid << "x" << l.grid;
}

class FlipLayouts : public ::testing::TestWithParam<Layout> { };

TEST_P(FlipLayouts, ReturnsExactlyToTheLaidOutSquare)
{
    const Layout& l = GetParam();
    // The dereference relies on the grid being 3, 4 or 5; other sizes have no constants.
    const FlipConstants k = *FlipConstantsFor(l.grid);
    const int step = l.projector ? k.fsStep : k.step;
    const int end = l.projector ? k.fsEndHeight : k.endHeight;
    const FlipRun run = runFlip(l.height, l.top, step, end, 1);
    ASSERT_EQ(static_cast<int>(run.heights.size()), 2 * l.shrinkTicks);
    EXPECT_EQ(run.finalHeight, l.height);
    EXPECT_EQ(run.finalTop, l.top);
    // The top moves half a step per tick, which keeps the square centred: 3 x 3 goes down by 4 *
    // 255 / 2 = 510 while its height falls by 1020. Dividing by 2.0 keeps the half of an odd step
    // such as 401.
    EXPECT_EQ(run.lowestTop, l.top + l.shrinkTicks * step / 2.0);
    // Ticks count from 0, so this is the first growing tick, the one after the last shrink.
    EXPECT_EQ(run.midpointTick, l.shrinkTicks);
    EXPECT_EQ(run.midpoint, PieceFrame::B);
    EXPECT_EQ(run.end, PieceFrame::A);
}

// Heights and tops as the two boards lay the squares out (row 1 of each board).
INSTANTIATE_TEST_SUITE_P(Boards, FlipLayouts,
    ::testing::Values(Layout { 3, false, 1155, 5585, 4 }, Layout { 4, false, 915, 5345, 4 },
        Layout { 5, false, 750, 5180, 4 }, Layout { 3, true, 2010, 1440 + 2070, 5 },
        Layout { 4, true, 1608, 1440 + 1668, 5 }, Layout { 5, true, 1340, 1440 + 1400, 5 }),
    PrintedCaseName());

TEST(Flip, ThreeByThreeHeightSequence)
{
    // At 135 less than one step of 255 is left, so the square turns and grows until it has passed
    // 1110, which happens at 1155.
    const FlipRun run = runFlip(1155, 5585, 255, 1110, 2);
    EXPECT_EQ(run.heights, (std::vector<double> { 900, 645, 390, 135, 390, 645, 900, 1155 }));
    EXPECT_EQ(run.midpoint, PieceFrame::A) << "player 2 shows frame a from the midpoint on";
}

TEST(Flip, FourByFourHeightSequence)
{
    const FlipRun run = runFlip(915, 5345, 210, 885, 3);
    EXPECT_EQ(run.heights, (std::vector<double> { 705, 495, 285, 75, 285, 495, 705, 915 }));
    EXPECT_EQ(run.midpoint, PieceFrame::B);
    EXPECT_EQ(run.end, PieceFrame::A);
}

TEST(Flip, ProjectorThreeByThreeShrinksFiveTimes)
{
    const FlipRun run = runFlip(2010, 0, 401, 2009, 1);
    EXPECT_EQ(run.heights, (std::vector<double> { 1609, 1208, 807, 406, 5, 406, 807, 1208, 1609, 2010 }));
}

TEST(Flip, SquareBelowOneStepGetsNoMidpointPicture)
{
    // 100 is already below the step of 255, so the very first tick grows the square to 355.
    const FlipRun run = runFlip(100, 0, 255, 1110, 1);
    EXPECT_EQ(run.midpointTick, -1);
    EXPECT_EQ(run.end, PieceFrame::A);
    EXPECT_EQ(run.heights.front(), 355);
}

TEST(Flip, StartedWhileStillGrowingBeginsInTheGrowingPhase)
{
    // One growing tick takes 1155 to 1410, past 1110, so the flip ends at once, taller than it
    // began.
    FlipPhase phase { QStringLiteral("Larger"), false };
    double height = 1155;
    double top = 0;
    const FlipTick t = FlipStep(phase, height, top, 255, 1110, 1);
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(height, 1410);
}

TEST(Flip, NobodyShowsNoPicture)
{
    // Player 0 still gets the full movement, 750 down to 90 and back; only the pictures are left
    // out.
    const FlipRun run = runFlip(750, 0, 165, 735, 0);
    EXPECT_EQ(run.midpoint, PieceFrame::None);
    EXPECT_EQ(run.end, PieceFrame::None);
    EXPECT_EQ(run.finalHeight, 750);
}

TEST(Flip, ConstantsOnlyForTheBoardSizes)
{
    EXPECT_FALSE(FlipConstantsFor(2));
    EXPECT_FALSE(FlipConstantsFor(6));
    EXPECT_EQ(FlipConstantsFor(5)->fsEndHeight, 1339);
}

TEST(Flash, SixTicksAlternateAndRestOnFrameA)
{
    FlashState state;
    std::vector<PieceFrame> frames;
    for (int i = 0; i < 6; ++i) {
        const FlashTick t = FlashStep(state, 3, QStringLiteral("21"));
        frames.push_back(t.picture);
        EXPECT_EQ(t.endStep, i == 5) << "tick " << i;
    }
    EXPECT_EQ(frames,
        (std::vector<PieceFrame> {
            PieceFrame::B, PieceFrame::A, PieceFrame::B, PieceFrame::A, PieceFrame::B, PieceFrame::A }));
    EXPECT_EQ(state.toggle, 0) << "a flash leaves the toggle where it found it";
}

TEST(Flash, WithoutASquareOnlyCountsAndStillEnds)
{
    FlashState state { 1, 0 };
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(FlashStep(state, 1, QString()).endStep);
    // The sixth call ends the flash even with no square to draw, so whatever waits for endStep is
    // not held up.
    const FlashTick last = FlashStep(state, 1, QString());
    EXPECT_TRUE(last.endStep);
    EXPECT_EQ(last.picture, PieceFrame::None);
    EXPECT_EQ(state.toggle, 1);
    EXPECT_FALSE(IsSquareName(QStringLiteral("66")));
    EXPECT_TRUE(IsSquareName(QStringLiteral("55")));
}
} // namespace
