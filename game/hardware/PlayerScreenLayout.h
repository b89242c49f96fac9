#pragma once
// Where the three player LCD screens sit and how their texts are sized, by LCD resolution.
// Window positions are in twips, the labels in pixels and points.
#include <array>
#include <cstdint>

struct PlayerScreenLabels {
    int nameTop = 0, nameHeight = 0, nameFontSize = 0;
    int scoreTop = 0, scoreHeight = 0, scoreFontSize = 0;
};

namespace PlayerScreenLayout {
// Resolution 1 (640 x 480), 2 (800 x 600), 3 (1024 x 768); any other value as 1.
PlayerScreenLabels Labels(int lcdResolution);
// Left of window 1..3 in twips: two primary-screen widths on, one LCD width apart. The
// third window's offset 2 x width is formed in 16 bits, as the screens always were placed.
std::array<int, 3> Lefts(int primaryScreenWidthTwips, int lcdWidthTwips);
} // namespace PlayerScreenLayout
