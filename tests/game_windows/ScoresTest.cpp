// Score captions and the limits of the operator's score buttons.
#include <gtest/gtest.h>

#include "game/engine/Scores.h"
#include "tests/common/CaseNames.h"

using namespace Scores;

namespace {

// One press of a score button: the score before it, the button's index into the steps (0 is
// 100,000 and 5 is 1), the direction, and the score expected after it. An empty result means the
// press is refused, not cut to the limit.
struct ButtonCase {
    std::int32_t score;
    int index;
    bool raise;
    std::optional<std::int32_t> result;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase.
void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.score << (c.raise ? " raised by " : " lowered by ") << ScoreStep(c.index);
}

class ScoreButtons : public ::testing::TestWithParam<ButtonCase> { };

TEST_P(ScoreButtons, KeepTheScoreWithinTheirLimits)
{
    const ButtonCase& c = GetParam();
    EXPECT_EQ(ScoreAfterButton(c.score, c.index, c.raise), c.result)
        << c.score << (c.raise ? " + " : " - ") << ScoreStep(c.index);
}

// A press is held only to the limit it moves towards. 999,995 + 10 would pass 999,999 and is
// refused, yet 1,500,000 - 1 is accepted though the result is still above the top.
INSTANTIATE_TEST_SUITE_P(Limits, ScoreButtons,
    ::testing::Values(ButtonCase { 999'995, 4, true, std::nullopt }, // +10 refused
        ButtonCase { 999'989, 4, true, 999'999 }, // +10 accepted
        ButtonCase { 999'999, 5, true, std::nullopt }, // +1 refused at the top
        ButtonCase { -999'990, 4, false, std::nullopt }, // -10 refused
        ButtonCase { -999'989, 4, false, -999'999 }, // -10 accepted
        ButtonCase { 0, 5, false, -1 }, ButtonCase { 0, 0, true, 100'000 },
        ButtonCase { 900'000, 0, true, std::nullopt },
        ButtonCase { 1'500'000, 5, false, 1'499'999 }, // a claim may have gone past the top
        ButtonCase { 2'147'483'647, 0, false, 2'147'383'647 }, ButtonCase { -2'147'483'647, 0, true, -2'147'383'647 }),
    PrintedCaseName());

TEST(ScoreSteps, FromOneHundredThousandDownToOne)
{
    const std::int32_t steps[] = { 100'000, 10'000, 1'000, 100, 10, 1 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ScoreStep(i), steps[i]);
    // An index outside 0 to 5 gives a step of 0.
    EXPECT_EQ(ScoreStep(6), 0);
    EXPECT_EQ(ScoreStep(-1), 0);
}

TEST(ScoreCaptions, ReadTheLeadingNumberAndWritePlainText)
{
    EXPECT_EQ(ScoreFromCaption("150"), 150);
    EXPECT_EQ(ScoreFromCaption("-50"), -50);
    EXPECT_EQ(ScoreFromCaption("  70 points"), 70);
    EXPECT_EQ(ScoreFromCaption("PLAYER"), 0) << "a caption that does not begin with a number counts as 0";
    EXPECT_EQ(ScoreFromCaption(""), 0);
    EXPECT_EQ(ScoreFromCaption("2.5"), 2);
    // A number too large for 32 bits stops at the largest value instead of wrapping.
    EXPECT_EQ(ScoreFromCaption("99999999999"), 2'147'483'647);
    EXPECT_EQ(ScoreCaption(-999'999), "-999999");
    EXPECT_EQ(ScoreCaption(1'000'000), "1000000");
}

TEST(ScorePoints, SumsStayWithinThirtyTwoBits)
{
    EXPECT_EQ(AddPoints(32'760, 50), 32'810) << "no 16-bit wrap";
    // The true sum, 2,147,483,700, does not fit and is held at the maximum. The buttons' limit of
    // 999,999 plays no part in adding points.
    EXPECT_EQ(AddPoints(2'147'483'600, 100), 2'147'483'647);
    EXPECT_EQ(AddPoints(-50, -100), -150);
}

TEST(ValueLists, ElevenItemsInStepsOfTen)
{
    EXPECT_EQ(ValueListItem(0), "0");
    EXPECT_EQ(ValueListItem(5), "50");
    EXPECT_EQ(ValueListItem(10), "100");
}

} // namespace
