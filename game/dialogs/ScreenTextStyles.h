#pragma once
// The text styles of the three LCD player screens as the options dialog edits them: the
// defaults, the corrections each fill makes, and what a font or colour choice does to a
// working style. No widgets here; the dialog shows the result on its sample labels.
#include <QString>

#include "game/shell/ScreenText.h"
#include "platform/ui/Dialogs.h"

namespace ScreenTextStyles {

inline const QString DefaultFontName = QStringLiteral("Comic Sans MS");
constexpr std::int16_t DefaultFontSize = 120;
constexpr std::int32_t White = 16777215;
// The sample letter's own size; it never shows the chosen size.
constexpr double SampleFontSize = 28;

// "Comic Sans MS", 120, not italic, bold, white on black.
ScreenText DefaultStyle();
// An empty (after trimming) font name becomes "Comic Sans MS" and a size of 0 becomes 120.
void CorrectForFill(ScreenText& style);
// What the font dialog is opened on.
FontRequest FontRequestFor(const ScreenText& style);
// A font choice: a size of 0 gives 120 and others are rounded (halves to even); an empty
// name or a single blank gives "Comic Sans MS". A cancelled dialog answers with what it
// was opened on.
void ApplyFontChoice(ScreenText& style, const FontResult& result);
// A colour choice: the colour the dialog answers, or the one it was opened on when
// cancelled.
std::int32_t ChosenColor(std::int32_t current, const ColorResult& result);
// A record's colour as the controls hold it.
std::int32_t ColorValue(double color);

} // namespace ScreenTextStyles
