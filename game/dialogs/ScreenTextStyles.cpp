/*
 * Works on ScreenText values alone: it supplies the default style, repairs incomplete ones and
 * turns dialog results into style fields. FontRequestFor gives the font dialog its starting
 * values, and ApplyFontChoice uses the same values again when the dialog was cancelled.
 */
#include "game/dialogs/ScreenTextStyles.h"

#include <algorithm>
#include <cmath>

namespace ScreenTextStyles {

ScreenText DefaultStyle()
{
    ScreenText style;
    style.FontName = DefaultFontName;
    style.FontSize = DefaultFontSize;
    style.FontItalic = false;
    style.FontBold = true;
    style.BackColor = 0;
    style.ForeColor = White;
    return style;
}

// Repairs only the name and the size; the colours, bold and italic stay as they are.
void CorrectForFill(ScreenText& style)
{
    if (style.FontName.trimmed().isEmpty())
        style.FontName = DefaultFontName;
    if (style.FontSize == 0)
        style.FontSize = DefaultFontSize;
}

FontRequest FontRequestFor(const ScreenText& style)
{
    FontRequest request;
    request.fontName = style.FontName;
    request.fontSize = style.FontSize;
    request.bold = style.FontBold;
    request.italic = style.FontItalic;
    return request;
}

void ApplyFontChoice(ScreenText& style, const FontResult& result)
{
    FontResult chosen = result;
    // A cancelled choice is replaced by the style's own values and then takes the same path as an
    // accepted one, so even cancelling turns a stored size of 0 into 120.
    if (result.outcome != DialogOutcome::Accepted) {
        const FontRequest opened = FontRequestFor(style);
        chosen.fontName = opened.fontName;
        chosen.fontSize = opened.fontSize;
        chosen.bold = opened.bold;
        chosen.italic = opened.italic;
    }
    if (chosen.fontSize == 0) {
        style.FontSize = DefaultFontSize;
    } else {
        // A size beyond the 16-bit field is held at its edge rather than wrapping.
        const double rounded = std::nearbyint(chosen.fontSize);
        style.FontSize = static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
    }
    style.FontName
        = (chosen.fontName.isEmpty() || chosen.fontName == QStringLiteral(" ")) ? DefaultFontName : chosen.fontName;
    style.FontBold = chosen.bold;
    style.FontItalic = chosen.italic;
}

std::int32_t ChosenColor(std::int32_t current, const ColorResult& result)
{
    return result.outcome == DialogOutcome::Accepted ? result.color : current;
}

std::int32_t ColorValue(double color)
{
    // Clamped before the cast, since a double beyond 32 bits has no defined conversion: 3000000000
    // becomes 2147483647.
    const double rounded = std::nearbyint(color);
    return static_cast<std::int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

} // namespace ScreenTextStyles
