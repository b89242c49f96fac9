/*
 * Checks that twips and pixels convert at fifteen to one, for single values and for layout
 * rectangles.
 */
#include "platform/core/Twips.h"

#include <gtest/gtest.h>

TEST(TwipsTest, PixelsAreFifteenTwipsRoundedToTheNearest)
{
    // Half a pixel is 7.5 twips, so whole twips never tie: 7 gives 0, 8 gives 1, and negatives
    // mirror this.
    const struct {
        int twips, pixels;
    } cases[] = { { 0, 0 }, { 7, 0 }, { 8, 1 }, { 15, 1 }, { 22, 1 }, { 23, 2 }, { -7, 0 }, { -8, -1 }, { 15360, 1024 },
        { 11520, 768 } };
    for (const auto& c : cases)
        EXPECT_EQ(Twips::toPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(Twips::fromPixels(1024), 15360);
    EXPECT_EQ(Twips::fromPixels(-3), -45);
    // The floating-point forms keep the fraction: 22.5 / 15 = 1.5.
    EXPECT_DOUBLE_EQ(Twips::toPixelsF(22.5), 1.5);
    EXPECT_DOUBLE_EQ(Twips::fromPixelsF(1.5), 22.5);
}

TEST(TwipsTest, LayoutRectanglesRoundEachValue)
{
    // These four divide evenly, so rounding plays no part.
    EXPECT_EQ(Twips::toPixels(240, 180, 6420, 360), QRect(16, 12, 428, 24));
    // 1980 / 15 = 132; 2160 and 7 twips round, never cut.
    EXPECT_EQ(Twips::toPixels(2160, 7, 1980, 8), QRect(144, 0, 132, 1));
}
