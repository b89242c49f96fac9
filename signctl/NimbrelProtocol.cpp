/*
 * Turns names, numbers and flags into the bytes of single sign codes. The colour, font, position,
 * mode and special builders each pass a constant table to one shared lookup and put its result
 * behind a lead byte or a position code. The page starts go through the mode builder, so a changed
 * table row reaches them too. Where a digit follows a hex escape the literal is split, since the
 * escape would otherwise swallow the digit.
 */
#include "signctl/NimbrelProtocol.h"

#include <span>

namespace mNimbrelProtocolRoutines {
namespace {

// Names must be upper case, because lookup folds only the argument. A code may be longer than one
// byte, as in the special table, but ends at its first zero byte.
struct CodeRow {
    const char* name;
    int number;
    const char* code;
};

// Only plain decimal digits count as a number: blanks, signs and decimal points would
// let text a person typed pick an unintended row.
bool readsAsNumber(const QString& text, int* value)
{
    if (text.isEmpty())
        return false;
    int result = 0;
    int significant = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Leading zeros are not counted, so "0010" has two significant digits and reads as 10.
        if (result > 0 || c != QLatin1Char('0'))
            ++significant;
        // Nine digits reach at most 999999999, which fits an int, so the multiplication below
        // cannot overflow.
        if (significant > 9)
            return false; // far beyond every table; no row can match
        result = result * 10 + (c.unicode() - '0');
    }
    *value = result;
    return true;
}

// The first row that matches by name or number wins, so numbers must stay unique within a table.
// Empty text matches no row and gets the fallback.
QByteArray lookup(std::span<const CodeRow> rows, const QString& argument, const char* fallback)
{
    const QString upper = argument.toUpper();
    int number = -1;
    const bool isNumber = readsAsNumber(argument, &number);
    for (const CodeRow& row : rows) {
        if (upper == QLatin1String(row.name) || (isNumber && number == row.number))
            return QByteArray(row.code);
    }
    return QByteArray(fallback);
}

} // namespace

QByteArray GetPacketHeader(std::uint8_t type)
{
    return type == 0 ? QByteArray("\x01\x01\x01\x01\x01\x01Z") : QByteArray();
}

QByteArray GetEndOfTransmission(std::uint8_t type)
{
    return type == 0 ? QByteArray("\x04") : QByteArray();
}

QByteArray GetTextFileCommand(const QString& commandCode)
{
    return QByteArray("\x02") + commandCode.toLatin1() + QByteArray("A");
}

QByteArray GetColorCode(const QString& color)
{
    // Number and code part ways after 9: "10" gives "A", and "0" gives "C", the same as the
    // fallback.
    static constexpr CodeRow rows[] = {
        { "RED", 1, "1" },
        { "GREEN", 2, "2" },
        { "AMBER", 3, "3" },
        { "DIMRED", 4, "4" },
        { "DIMGREEN", 5, "5" },
        { "BROWN", 6, "6" },
        { "ORANGE", 7, "7" },
        { "YELLOW", 8, "8" },
        { "RAINBOW1", 9, "9" },
        { "RAINBOW2", 10, "A" },
        { "MIX", 11, "B" },
        { "AUTOCOLOR", 0, "C" },
    };
    return QByteArray("\x1C") + lookup(rows, color, "C");
}

QByteArray GetFontCode(const QString& font)
{
    static constexpr CodeRow rows[] = {
        { "S5", 0, "1" },
        { "S7", 1, "3" },
        { "F7", 2, "5" },
        { "S10", 3, "6" },
        { "FFULL", 4, "8" },
        { "SFULL", 5, "9" },
    };
    return QByteArray("\x1A") + lookup(rows, font, "3");
}

QByteArray GetPositionCode(const QString& position)
{
    static constexpr CodeRow rows[] = {
        { "TOP", 1, "\"" },
        { "MIDDLE", 2, " " },
        { "BOTTOM", 3, "&" },
        { "FILL", 0, "0" },
    };
    return QByteArray("\x1B") + lookup(rows, position, "0");
}

QByteArray GetModeCode(const QString& mode, const QString& position)
{
    static constexpr CodeRow rows[] = {
        { "ROTATE", 1, "a" },
        { "HOLD", 2, "b" },
        { "FLASH", 3, "c" },
        { "ROLLUP", 4, "e" },
        { "ROLLDOWN", 5, "f" },
        { "ROLLLEFT", 6, "g" },
        { "ROLLRIGHT", 7, "h" },
        { "WIPEUP", 8, "i" },
        { "WIPEDOWN", 9, "j" },
        { "WIPELEFT", 10, "k" },
        { "WIPERIGHT", 11, "l" },
        { "SCROLL", 12, "m" },
        { "AUTOMODE", 0, "o" },
        { "ROLLIN", 13, "p" },
        { "ROLLOUT", 14, "q" },
        { "WIPEIN", 15, "r" },
        { "WIPEOUT", 16, "s" },
        { "COMPRESSEDROTATE", 17, "t" },
    };
    return GetPositionCode(position) + lookup(rows, mode, "o");
}

QByteArray GetSpecialCode(const QString& special, const QString& position)
{
    static constexpr CodeRow rows[] = {
        { "TWINKLE", 0, "n0" },
        { "SPARKLE", 1, "n1" },
        { "SNOW", 2, "n2" },
        { "INTERLOCK", 3, "n3" },
        { "SWITCH", 4, "n4" },
        { "SLIDE", 5, "n5" },
        { "SPRAY", 6, "n6" },
        { "STARBURST", 7, "n7" },
    };
    // The fallback is the AUTOMODE code of GetModeCode, so an unknown special gives the same bytes
    // as an unknown mode.
    return GetPositionCode(position) + lookup(rows, special, "o");
}

QByteArray GetSpeedCode(const QString& speed)
{
    // "1" gives 15h and "5" gives 19h; other text, "05" included, adds no bytes instead of a
    // default.
    if (speed.size() == 1 && speed[0] >= QLatin1Char('1') && speed[0] <= QLatin1Char('5'))
        return QByteArray(1, char(0x15 + (speed[0].unicode() - '1')));
    return QByteArray();
}

QByteArray GetFlashCode(std::int16_t flag)
{
    return flag == 1 ? QByteArray("\x07"
                                  "1")
                     : QByteArray("\x07"
                                  "0");
}

QByteArray GetSinglePageStart(std::uint8_t type)
{
    if (type != 0)
        return QByteArray();
    // The mode part is 1Bh, "0", "b"; then follow 09h, 1Dh and "41".
    return GetModeCode(QStringLiteral("hold"), QStringLiteral("fill"))
        + QByteArray("\x09\x1D"
                     "41");
}

QByteArray GetPageStart(std::uint8_t type)
{
    if (type != 0)
        return QByteArray();
    return GetModeCode(QStringLiteral("hold"), QStringLiteral("top"))
        + QByteArray("\x1E"
                     "1");
}

} // namespace mNimbrelProtocolRoutines
