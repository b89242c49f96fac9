/*
 * Holds the fixed label measures for a resolution number and works out the left edges of the three
 * windows.
 */
#include "game/hardware/PlayerScreenLayout.h"

namespace PlayerScreenLayout {

PlayerScreenLabels Labels(int lcdResolution)
{
    switch (lcdResolution) {
    case 2:
        return { 325, 270, 100, 0, 300, 150 };
    case 3:
        return { 434, 331, 120, 61, 337, 200 };
    default:
        return { 260, 270, 100, 0, 270, 100 };
    }
}

std::array<int, 3> Lefts(int sw, int lcdWidthTwips)
{
    // Up to 16383 twips the double fits; 16384 doubles to 32768, which the cast turns into -32768.
    const int twice = static_cast<std::int16_t>(2 * lcdWidthTwips);
    return { 2 * sw, 2 * sw + lcdWidthTwips, 2 * sw + twice };
}

} // namespace PlayerScreenLayout
