/*
 * Pins down how text and doubles become numbers, through tables of input and expected result. The
 * lenient reader takes the number a text starts with and gives 0 when there is none, while the
 * strict one wants the whole text to be a number. The integer and long conversions build on the
 * strict rule, round halves to the even neighbour and give an empty optional when the text or the
 * range does not fit. The classic conversion accepts more spellings and reports its outcome as a
 * status, with the number in an out parameter.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NumbersTest, LeadingNumberReadsWhatTheTextStartsWith)
{
    // Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2, and
    // "1e3" gives 1 because exponents are not read here. A blank may come before the sign but not
    // after it, so "- 5" is 0. The twenty nines exceed 64 bits and must still come out as about
    // 1e20.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        { "  12.5xyz", 12.5 },
        { "abc", 0 },
        { "", 0 },
        { "-3", -3 },
        { "+4.25", 4.25 },
        { ".5", 0.5 },
        { "-.5", -0.5 },
        { "5.", 5 },
        { "1,5", 1 },
        { "12abc3", 12 },
        { "\t7 ", 7 },
        { "1.2.3", 1.2 },
        { "- 5", 0 },
        { ".", 0 },
        { "-", 0 },
        { "0012", 12 },
        { "1e3", 1 },
        { "x12", 0 },
        { "255 ", 255 },
        { "16777215", 16777215 },
        { "99999999999999999999", 1e20 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Numbers::leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumbersTest, NumericTextsAreWholeNumbersWithBlanksAround)
{
    // One digit on either side of the point is enough, so "5." and ".5" pass while "." fails.
    // Exponents and grouping commas are refused here, though the classic conversion below takes
    // both.
    for (const char* yes : { "5", " 5 ", "-5", "+5", "5.", ".5", "2.5", "0", "-0.25", "\t12\t", "007" })
        EXPECT_TRUE(Numbers::isNumeric(yes)) << '"' << yes << '"';
    for (const char* no : { "", " ", ".", "-", "+", "5a", "a5", "1.2.3", "1,5", "- 5", "5 5", "1e3", "True" })
        EXPECT_FALSE(Numbers::isNumeric(no)) << '"' << no << '"';
    EXPECT_DOUBLE_EQ(*Numbers::numericValue(" -2.5 "), -2.5);
    EXPECT_FALSE(Numbers::numericValue("2.5x"));
}

TEST(NumbersTest, IntegerConversionRoundsHalvesToEvenAndReportsOverflow)
{
    // The range is checked after rounding, which makes the two ends differ. 32767.5 goes to the
    // even 32768 and overflows, while -32768.5 goes to the even -32768 and still fits.
    const struct {
        double value;
        std::optional<std::int16_t> integer;
    } cases[] = {
        { 2.5, 2 },
        { 3.5, 4 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.4999, 2 },
        { 2.5001, 3 },
        { -0.4, 0 },
        { 32767, 32767 },
        { 32767.4, 32767 },
        { 32767.5, std::nullopt },
        { -32768, -32768 },
        { -32768.5, -32768 },
        { -32768.6, std::nullopt },
        { 40000, std::nullopt },
        { -1e10, std::nullopt },
        { std::numeric_limits<double>::quiet_NaN(), std::nullopt },
        { std::numeric_limits<double>::infinity(), std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numbers::toInteger(c.value), c.integer) << c.value;

    // Text must pass the strict rule first: "5 points" gives no value, although the lenient reader
    // would find 5 in it.
    EXPECT_EQ(Numbers::toInteger(" 12 "), 12);
    EXPECT_EQ(Numbers::toInteger("2.5"), 2);
    EXPECT_EQ(Numbers::toInteger("-7"), -7);
    EXPECT_EQ(Numbers::toInteger("99999"), std::nullopt);
    EXPECT_EQ(Numbers::toInteger("abc"), std::nullopt);
    EXPECT_EQ(Numbers::toInteger(""), std::nullopt);
    EXPECT_EQ(Numbers::toInteger("5 points"), std::nullopt);
}

TEST(NumbersTest, LongConversionCoversThe32BitRange)
{
    EXPECT_EQ(Numbers::toLong(2.5), 2);
    EXPECT_EQ(Numbers::toLong("0"), 0);
    EXPECT_EQ(Numbers::toLong("16777215"), 16777215);
    EXPECT_EQ(Numbers::toLong(2147483647.0), 2147483647);
    // The tie goes to the even 2147483648, one past the top. The tie at the bottom goes to
    // -2147483648, which fits; it is written as a subtraction because 2147483648 is no int
    // literal.
    EXPECT_EQ(Numbers::toLong(2147483647.5), std::nullopt);
    EXPECT_EQ(Numbers::toLong(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(Numbers::toLong("3000000000"), std::nullopt);
    EXPECT_DOUBLE_EQ(Numbers::roundHalfEven(-0.5), 0.0);
    // At 1e15 a double still holds the half exactly, so this is a true tie and 1e15 is the even
    // side.
    EXPECT_DOUBLE_EQ(Numbers::roundHalfEven(1e15 + 0.5), 1e15);
}

TEST(NumbersTest, ClassicIntegerConversionTakesEveryFormOfItsNumbers)
{
    using Numbers::Conversion;
    // A sign may lead, trail or be given as parentheses, but two of these together are a mismatch.
    // Hex and octal fill 16 bits, so &HFFFF is -1, and &H10000, needing a 17th bit, overflows. A
    // well-formed number that is too large is an overflow, not a mismatch.
    const struct {
        const char* text;
        Conversion result;
        std::int16_t value;
    } cases[] = {
        { " 12 ", Conversion::Done, 12 },
        { "+12", Conversion::Done, 12 },
        { "12-", Conversion::Done, -12 },
        { "12+", Conversion::Done, 12 },
        { "(12)", Conversion::Done, -12 },
        { "1,000", Conversion::Done, 1000 },
        { "1e1", Conversion::Done, 10 },
        { "1E+1", Conversion::Done, 10 },
        { "25e-1", Conversion::Done, 2 }, // 2.5: halves to the even neighbour
        { "3.5e0", Conversion::Done, 4 },
        { ".5e1", Conversion::Done, 5 },
        { "1e-400", Conversion::Done, 0 },
        { "&H1F", Conversion::Done, 31 },
        { "&hff ", Conversion::Done, 255 },
        { "&o17", Conversion::Done, 15 },
        { "&HFFFF", Conversion::Done, -1 }, // the 16 bits as they stand
        { "&H8000", Conversion::Done, -32768 },
        { "32767", Conversion::Done, 32767 },
        { "-32768.4", Conversion::Done, -32768 },
        { "32768", Conversion::Overflow, 0 },
        { "4e4", Conversion::Overflow, 0 },
        { "1e400", Conversion::Overflow, 0 },
        { "&H10000", Conversion::Overflow, 0 },
        { "", Conversion::TypeMismatch, 0 },
        { "e1", Conversion::TypeMismatch, 0 },
        { "1e", Conversion::TypeMismatch, 0 },
        { "1e+", Conversion::TypeMismatch, 0 },
        { "1e1.5", Conversion::TypeMismatch, 0 },
        { ",1", Conversion::TypeMismatch, 0 },
        { "1.5,0", Conversion::TypeMismatch, 0 },
        { "-12-", Conversion::TypeMismatch, 0 },
        { "(-12)", Conversion::TypeMismatch, 0 },
        { "(12", Conversion::TypeMismatch, 0 },
        { "&H", Conversion::TypeMismatch, 0 },
        { "&HG", Conversion::TypeMismatch, 0 },
        { "&O8", Conversion::TypeMismatch, 0 },
        { "-&H1", Conversion::TypeMismatch, 0 },
        { "1 2", Conversion::TypeMismatch, 0 },
        { "x", Conversion::TypeMismatch, 0 },
    };
    for (const auto& c : cases) {
        std::int16_t value = 0;
        EXPECT_EQ(Numbers::classicInteger(QString::fromLatin1(c.text), value), c.result) << '"' << c.text << '"';
        // The number is compared only on success, so the zeros in the failing rows state nothing
        // about the out parameter.
        if (c.result == Conversion::Done) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
    // Digits of other scripts are no digits here.
    std::int16_t value = 0;
    // U+0661 is the Arabic-Indic digit one, which QChar::isDigit would accept.
    EXPECT_EQ(Numbers::classicInteger(QStringLiteral("\u0661"), value), Conversion::TypeMismatch);
}
