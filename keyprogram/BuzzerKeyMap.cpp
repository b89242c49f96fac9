/*
 * Turns a radio command, made of a house letter, a unit digit and a command word, into a string of
 * keys through a fixed table. The address text is parsed first, and the result is then looked up
 * together with the word and the kind of row wanted. Both steps return an empty optional when
 * nothing fits.
 */
#include "keyprogram/BuzzerKeyMap.h"

namespace Tappenly {
namespace {

// Parsed units run from 0 to 9, so -1 cannot clash with a real one.
constexpr int AnyUnit = -1;

struct KeyRow {
    char house;
    int unit; // or AnyUnit
    const char* command; // null: any command word
    const char* keys;
    KeyRowKind kind;
};

constexpr KeyRowKind A = KeyRowKind::Allowed;

// In the order they are tried; at most one row matches a command.
constexpr KeyRow KeyRows[] = {
    { 'a', 1, "on", "1", A },
    { 'a', 1, "off", "2", A },
    { 'a', 2, "on", "3", A },
    { 'a', 2, "off", "4", A },
    { 'a', 1, "bright", "5", A },
    { 'a', 1, "dim", "6", A },
    { 'a', 3, "on", "7", A },
    { 'a', 3, "off", "8", A },
    { 'a', 4, "on", "9", A },
    { 'a', 4, "off", "0", A },
    { 'b', 1, "on", "!", A },
    { 'b', 1, "off", "@", A },
    { 'b', 2, "on", "#", A },
    { 'b', 2, "off", "$", A },
    { 'b', 1, "bright", "%", A },
    { 'c', 1, "on", "^", A },
    { 'c', 1, "off", "&", A },
    { 'c', 2, "on", "*", A },
    { 'c', 2, "off", "(", A },
    { 'c', 1, "bright", ")", A },
    { 'm', AnyUnit, nullptr, "13", A },
    { 'n', AnyUnit, nullptr, "14", A },
    { 'o', AnyUnit, nullptr, "15", A },
    { 'p', AnyUnit, nullptr, "16", A },
    { 'l', 1, "on", "y", KeyRowKind::Always },
    { 'l', 2, "on", "n", KeyRowKind::Always },
    { 'l', 1, "bright", "p", KeyRowKind::Always },
};

} // namespace

// Reads only the first two characters: "B2" gives house 'b' and unit 2, while "B" or "BX" gives
// nothing.
std::optional<RadioAddress> parseRadioAddress(const QString& address)
{
    if (address.size() < 2)
        return std::nullopt;
    const QChar second = address.at(1);
    if (second < QLatin1Char('0') || second > QLatin1Char('9'))
        return std::nullopt;
    return RadioAddress { address.at(0).toLower(), std::int16_t(second.unicode() - '0') };
}

// The house must already be lower case, as parseRadioAddress leaves it; only the command word is
// lowered here. House 'b', unit 2 and "Off" give "$" for Allowed, but nothing for Always.
std::optional<QString> keysForCommand(const RadioAddress& address, const QString& command, KeyRowKind kind)
{
    const QString word = command.toLower();
    for (const KeyRow& row : KeyRows) {
        if (row.kind != kind || address.house != QLatin1Char(row.house))
            continue;
        if (row.unit != AnyUnit && row.unit != address.unit)
            continue;
        // A row without a word skips this test, so house 'm' gives "13" for any unit and command.
        if (row.command && word != QLatin1String(row.command))
            continue;
        return QString::fromLatin1(row.keys);
    }
    return std::nullopt;
}

} // namespace Tappenly
