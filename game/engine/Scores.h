#pragma once
// The players' scores. A score lives in the caption of its score label as plain
// decimal text; every change reads the caption, applies the change in 32-bit
// arithmetic and writes the text back. The operator's score buttons keep a score
// within -999,999..999,999; claims, bonuses and penalties are not bounded here.
#include <QString>
#include <cstdint>
#include <optional>

namespace Scores {

inline constexpr std::int32_t ScoreButtonMaximum = 999'999;
inline constexpr std::int32_t ScoreButtonMinimum = -999'999;

// The number a caption begins with (blanks skipped); 0 when it begins with none.
// Fractions are rounded, halves to even; values beyond 32 bits are held at the edge.
std::int32_t ScoreFromCaption(const QString& caption);

// Plain decimal text, "-" when negative, no separators.
QString ScoreCaption(std::int32_t score);

// Step of score button Index 0..5: 100,000 down to 1; 0 for any other index.
std::int32_t ScoreStep(int index);

// The score after a press of an Up (raise) or Dn button, or nothing when the press
// is refused: Up only below 1,000,000, Dn only at -999,999 or more.
std::optional<std::int32_t> ScoreAfterButton(std::int32_t score, int index, bool raise);

// A sum of points that stays within 32 bits (held at the edge rather than wrapping).
std::int32_t AddPoints(std::int32_t score, std::int64_t points);

// Items of the two value lists cbxScore(0) "Correct Answer Value" and cbxScore(1)
// "Line Bonus": "0", "10" .. "100"; the list index is what the settings keep.
inline constexpr int ValueListItems = 11;
QString ValueListItem(int index);

} // namespace Scores
