#pragma once
// The text style of one player LCD screen. Colours are Windows colour values
// (red in the low byte) held as doubles, as the settings load reads them.
#include <QString>
#include <cstdint>

struct ScreenText {
    QString FontName;
    std::int16_t FontSize = 0;
    bool FontItalic = false;
    bool FontBold = false;
    double BackColor = 0;
    double ForeColor = 0;
};
