#pragma once
// Numbers read from text the way the stored settings and registry values were written
// and read before: the leading number of a text, the test whether a text is a number,
// and conversion to 16- and 32-bit integers with halves rounded to the even neighbour.
// Always with "." as the decimal point, whatever the machine's locale.
#include <QString>
#include <cstdint>
#include <optional>

namespace Numbers {

// The number the text starts with: blanks, an optional sign, digits and an optional
// fraction; whatever follows is ignored. "  12.5xyz" gives 12.5; "abc" and "" give 0.
double leadingNumber(const QString& text);

// True when the whole text, blanks around it allowed, is one number: optional sign,
// digits with at most one decimal point, at least one digit. "" and "." are not.
bool isNumeric(const QString& text);
// The value of a text that isNumeric, otherwise nothing.
std::optional<double> numericValue(const QString& text);

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double roundHalfEven(double value);

// A 16-bit Integer: rounded, and nothing (an overflow) outside -32768..32767 or for a
// value that is not finite, instead of a wrapped number.
std::optional<std::int16_t> toInteger(double value);
// The same for a text, which must be numeric.
std::optional<std::int16_t> toInteger(const QString& text);

// A 32-bit Long, the same way.
std::optional<std::int32_t> toLong(double value);
std::optional<std::int32_t> toLong(const QString& text);

// The value of an ASCII hexadecimal digit (either case), or -1.
int hexDigitValue(QChar c);

// A text read as the classic conversion of text to a number reads it (what CInt and CDbl
// take), beyond isNumeric's forms: a sign behind the number, or parentheses around it, for
// a negative; "," between the digits before the point, ignored; an exponent ("1e1" is
// 10); or "&H" or "&O" and hexadecimal or octal digits, then `radix` is set. Nothing when
// the text is no such number.
struct ClassicNumber {
    double value = 0;
    bool radix = false;
};
std::optional<ClassicNumber> classicNumber(const QString& text);

enum class Conversion { Done, TypeMismatch, Overflow };
// The classic conversion to a 16-bit Integer: halves to the even neighbour, and hexadecimal
// or octal up to 16 bits taken as the bits of the Integer ("&HFFFF" is -1).
Conversion classicInteger(const QString& text, std::int16_t& value);

} // namespace Numbers
