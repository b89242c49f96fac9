/*
 * Reads decimal, hexadecimal and octal numbers from text and narrows them to 16- and 32-bit
 * integers. There are two readers: readNumber takes a sign, digits and a fraction, while
 * classicNumber takes the wider forms and hands those starting with "&" to radixNumber. Both
 * gather plain characters for from_chars, which ignores the locale. Integer results pass through
 * toRange, which rounds before it tests the range.
 */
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

// ASCII digits only, so the casts to char in the readers lose nothing.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads sign, digits and fraction from position i on. Returns the value and moves i
// past what it read; nothing when no digit was found.
std::optional<double> readNumber(const QString& text, qsizetype& i)
{
    // The sign is kept apart from the digits, since from_chars takes no plus sign.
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
        // A point counts only with a digit on one side: "5." and ".5" are read whole, while a lone
        // "." is no number.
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

// Rounding first decides the edges: for 16 bits, 32767.5 becomes 32768 and is refused, while
// -32768.5 becomes -32768 and passes. The range test must precede the cast, which is undefined for
// a double that does not fit.
template <typename Int> std::optional<Int> toRange(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(rounded);
}

// "&H" or "&O" at i and at least one digit of that base, then only blanks.
std::optional<ClassicNumber> radixNumber(const QString& text, qsizetype i)
{
    const char16_t prefix = i + 1 < text.size() ? text.at(i + 1).unicode() : 0;
    int base = 0;
    if (prefix == u'H' || prefix == u'h')
        base = 16;
    else if (prefix == u'O' || prefix == u'o')
        base = 8;
    else
        return std::nullopt;
    i += 2;
    const qsizetype first = i;
    // Summed as a double, so a long run of digits grows instead of wrapping and the caller can see
    // that it is too large.
    double value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigitValue(text.at(i));
        // In "&O18" the 8 is too large for the base and ends the loop; not being a blank, it then
        // makes the whole text fail.
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    if (i == first)
        return std::nullopt;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (i != text.size())
        return std::nullopt;
    return ClassicNumber { value, true };
}

} // namespace

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Exponents are not read here: "1e5" gives 1.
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
    // readNumber stops at the first character it cannot use, so "12.5xyz" leaves i short of the
    // end.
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
    // Halving, rounding and doubling gives an even result: 3.5 goes to 1.75, 2 and then 4, and 2.5
    // to 1.25, 1 and then 2. std::round alone would take 2.5 to 3.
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

std::optional<ClassicNumber> classicNumber(const QString& text)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
    };
    // Gives 0 past the end, which matches none of the characters tested, so the checks below need
    // no bounds test.
    const auto next = [&] { return i < text.size() ? text.at(i).unicode() : char16_t(0); };
    skipBlanks();
    if (next() == u'&')
        return radixNumber(text, i);

    const bool parenthesised = next() == u'(';
    if (parenthesised)
        ++i;
    bool negative = false;
    // Remembered because only one sign is allowed: "5-" is -5, but "-5-" is refused.
    const bool leadingSign = next() == u'+' || next() == u'-';
    if (leadingSign)
        negative = text.at(i++) == QLatin1Char('-');
    std::string digits;
    bool sawDigit = false;
    // A comma passes only after a digit and before the point: "1,234" is 1234, but ",5" and
    // "1.2,3" are refused.
    for (; i < text.size(); ++i) {
        if (isDigit(text.at(i))) {
            digits += char(text.at(i).unicode());
            sawDigit = true;
        } else if (!(text.at(i) == QLatin1Char(',') && sawDigit)) {
            break;
        }
    }
    if (next() == u'.') {
        digits += '.';
        for (++i; i < text.size() && isDigit(text.at(i)); ++i) {
            digits += char(text.at(i).unicode());
            sawDigit = true;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    bool smallExponent = false;
    if (next() == u'e' || next() == u'E') {
        digits += 'e';
        ++i;
        if (next() == u'+' || next() == u'-') {
            smallExponent = next() == u'-';
            digits += char(text.at(i++).unicode());
        }
        const qsizetype first = i;
        for (; i < text.size() && isDigit(text.at(i)); ++i)
            digits += char(text.at(i).unicode());
        // An exponent without digits, as in "1e", spoils the whole text.
        if (i == first)
            return std::nullopt;
    }
    if (!leadingSign && (next() == u'+' || next() == u'-'))
        negative = text.at(i++) == QLatin1Char('-');
    if (parenthesised) {
        // The parentheses already mean negative, so "(5)" is -5 and "(-5)" is refused.
        if (next() != u')' || negative)
            return std::nullopt;
        ++i;
        negative = true;
    }
    skipBlanks();
    if (i != text.size())
        return std::nullopt;
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars leaves the value untouched when it is out of range, so it is set here: "1e400"
    // becomes infinity, which classicInteger reports as an overflow, and "1e-400" becomes 0.
    if (read.ec == std::errc::result_out_of_range)
        value = smallExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return ClassicNumber { negative ? -value : value, false };
}

Conversion classicInteger(const QString& text, std::int16_t& value)
{
    const std::optional<ClassicNumber> number = classicNumber(text);
    if (!number)
        return Conversion::TypeMismatch;
    double v = number->value;
    // Radix digits stand for bits: "&H9C40" is 40000, less 65536 gives -25536, while the decimal
    // text "40000" overflows.
    if (number->radix) {
        if (v > 0xFFFF)
            return Conversion::Overflow;
        if (v >= 0x8000)
            v -= 0x10000;
    }
    const std::optional<std::int16_t> whole = toInteger(v);
    if (!whole)
        return Conversion::Overflow;
    // Written only on success; after a mismatch or overflow the caller's value is unchanged.
    value = *whole;
    return Conversion::Done;
}

} // namespace Numbers
