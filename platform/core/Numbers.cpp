#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Numbers {
namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads sign, digits and fraction from position i on. Returns the value and moves i
// past what it read; nothing when no digit was found.
std::optional<double> readNumber(const QString& text, qsizetype& i)
{
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    std::string digits;
    bool sawDigit = false;
    while (i < text.size() && isDigit(text.at(i))) {
        digits += char(text.at(i).unicode());
        sawDigit = true;
        ++i;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        qsizetype j = i + 1;
        std::string fraction;
        while (j < text.size() && isDigit(text.at(j))) {
            fraction += char(text.at(j).unicode());
            ++j;
        }
        if (sawDigit || !fraction.empty()) {
            digits += '.';
            digits += fraction;
            sawDigit = true;
            i = j;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

template <typename Int> std::optional<Int> toRange(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(rounded);
}

} // namespace

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return readNumber(text, i).value_or(0.0);
}

std::optional<double> numericValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    const std::optional<double> value = readNumber(text, i);
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (!value || i != text.size())
        return std::nullopt;
    return value;
}

bool isNumeric(const QString& text)
{
    return numericValue(text).has_value();
}

double roundHalfEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::optional<std::int16_t> toInteger(double value)
{
    return toRange<std::int16_t>(value);
}

std::optional<std::int16_t> toInteger(const QString& text)
{
    const std::optional<double> value = numericValue(text);
    return value ? toInteger(*value) : std::nullopt;
}

std::optional<std::int32_t> toLong(double value)
{
    return toRange<std::int32_t>(value);
}

std::optional<std::int32_t> toLong(const QString& text)
{
    const std::optional<double> value = numericValue(text);
    return value ? toLong(*value) : std::nullopt;
}

} // namespace Numbers
