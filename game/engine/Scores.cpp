/*
 * Stateless score arithmetic: captions become numbers, and sums are formed in 64 bits and brought
 * back to 32 by clamp32. ScoreAfterButton takes its step from ScoreStep and tests the sum before
 * it is narrowed.
 */
#include "game/engine/Scores.h"

#include "platform/core/Numbers.h"

#include <cmath>
#include <limits>

namespace Scores {
namespace {
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t clamp32(std::int64_t v)
{
    return static_cast<std::int32_t>(v < Int32Min ? Int32Min : (v > Int32Max ? Int32Max : v));
}
} // namespace

std::int32_t ScoreFromCaption(const QString& caption)
{
    const double value = Numbers::leadingNumber(caption);
    if (!std::isfinite(value))
        return 0;
    // Converting an out-of-range double to an integer is undefined, so both edges are settled
    // before the cast. After that 2.5 gives 2 and 3.5 gives 4.
    if (value >= static_cast<double>(Int32Max))
        return static_cast<std::int32_t>(Int32Max);
    if (value <= static_cast<double>(Int32Min))
        return static_cast<std::int32_t>(Int32Min);
    return static_cast<std::int32_t>(Numbers::roundHalfEven(value));
}

QString ScoreCaption(std::int32_t score)
{
    return QString::number(score);
}

std::int32_t ScoreStep(int index)
{
    static constexpr std::int32_t steps[] = { 100'000, 10'000, 1'000, 100, 10, 1 };
    return index >= 0 && index < 6 ? steps[index] : 0;
}

std::optional<std::int32_t> ScoreAfterButton(std::int32_t score, int index, bool raise)
{
    // An unknown index gives step 0, so 500 with index 9 comes back as 500.
    const std::int64_t step = ScoreStep(index);
    const std::int64_t v = raise ? static_cast<std::int64_t>(score) + step : static_cast<std::int64_t>(score) - step;
    // 950,000 raised with index 0 makes 1,050,000 and is refused.
    const bool accepted = raise ? v < 1'000'000 : v >= ScoreButtonMinimum;
    if (!accepted)
        return std::nullopt;
    return clamp32(v);
}

std::int32_t AddPoints(std::int32_t score, std::int64_t points)
{
    return clamp32(static_cast<std::int64_t>(score) + points);
}

QString ValueListItem(int index)
{
    return QString::number(index * 10);
}

} // namespace Scores
