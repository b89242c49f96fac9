#pragma once
// One optional header line shown above the projector board. Colours stay as the
// decimal text of a Windows colour value, the way the header files hold them.
#include <QString>
#include <cstdint>

struct OptionalHeader {
    QString Text;
    QString FontName; // empty means "MS Sans Serif" wherever the line is shown
    std::int16_t FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    QString ForeColor;
    QString BackColor;
};
