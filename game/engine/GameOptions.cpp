/*
 * Translates between the option values kept in storage and the positions of the entries in the
 * window's lists. On load a Selection function turns a stored value into an index and the value to
 * keep; the Value functions go the other way, from a chosen index to its value. The Items texts
 * carry no values of their own, so their order has to match the numbers used in both directions.
 * Apart from constant tables nothing is kept between calls.
 */
#include "game/engine/GameOptions.h"

namespace GameOptions {

const std::array<GameTypeInfo, 5>& GameTypes()
{
    static const std::array<GameTypeInfo, 5> types { {
        { 1, QStringLiteral("Challenge Mode A"), QStringLiteral("Players take turns answering questions."), true },
        { 2, QStringLiteral("Challenge Mode B"), QStringLiteral("Players answer questions until the are incorrect."),
            true },
        { 3, QStringLiteral("Trivia Mode A"), QStringLiteral("Players take turns answering questions."), false },
        { 4, QStringLiteral("Trivia Mode B"), QStringLiteral("Players answer questions until they are incorrect."),
            false },
        { 5, QStringLiteral("Trivia Mode C"), QStringLiteral("Players ring in after question appears."), false },
    } };
    return types;
}

GameTypeControls ControlsForGameType(int gameType)
{
    // Type 1 has no case of its own: it shares the default with any number outside 2 to 5.
    switch (gameType) {
    case 2:
        return { true, true, false, false };
    case 3:
    case 4:
        return { false, true, false, false };
    case 5:
        return { false, false, true, true };
    default:
        return { true, true, false, false };
    }
}

Selection GameTypeSelection(int stored)
{
    // Types count from 1 and elements from 0, so a stored 4 gives element 3 and type 4.
    if (stored >= 1 && stored <= 5)
        return { stored - 1, stored };
    return { 0, 1 };
}

Selection GridSelection(int stored)
{
    if (stored >= 3 && stored <= 5)
        return { stored - 3, stored };
    return { 2, 5 };
}

Selection PlayersSelection(int stored)
{
    if (stored == 2)
        return { 0, 2 };
    return { 1, 3 };
}

Selection AutoContinueSelection(int stored)
{
    // 6 is not a number of seconds here: it lands on index 3, the "User Advances" entry.
    if (stored >= 3 && stored <= 6)
        return { stored - 3, stored };
    return { 0, 3 };
}

Selection TimedResponseSelection(int stored)
{
    // The values have gaps, so the index is found by search: 7 gives index 3, while 4 is not found
    // and gives index 0 with value 0. TimedResponseValue holds the same table and must change with
    // it.
    static constexpr int values[] = { 0, 3, 5, 7, 10 };
    for (int i = 0; i < 5; ++i)
        if (values[i] == stored)
            return { i, stored };
    return { 0, 0 };
}

Selection PenaltySelection(int stored)
{
    if (stored >= 0 && stored <= 10)
        return { stored, stored };
    // 20 directly follows 0 to 10 in the list, which puts it at index 11; PenaltyValue reverses
    // this.
    if (stored == 20)
        return { 11, 20 };
    return { 0, 0 };
}

Selection ValueListSelection(int stored, int fallback)
{
    if (stored >= 0 && stored <= 10)
        return { stored, stored };
    // The fallback serves as index and value alike and is not checked, so the caller must pass one
    // that its list has.
    return { fallback, fallback };
}

int AutoContinueValue(int index)
{
    return index >= 0 && index <= 3 ? index + 3 : -1;
}

int TimedResponseValue(int index)
{
    static constexpr int values[] = { 0, 3, 5, 7, 10 };
    return index >= 0 && index < 5 ? values[index] : -1;
}

int PenaltyValue(int index)
{
    if (index >= 0 && index <= 10)
        return index;
    return index == 11 ? 20 : -1;
}

QStringList AutoContinueItems()
{
    return { QStringLiteral("3 Seconds"), QStringLiteral("4 Seconds"), QStringLiteral("5 Seconds"),
        QStringLiteral("User Advances") };
}

QStringList TimedResponseItems()
{
    return { QStringLiteral("None"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"),
        QStringLiteral("10") };
}

QStringList PenaltyItems()
{
    QStringList items;
    for (int i = 0; i <= 10; ++i)
        items << QString::number(i);
    items << QStringLiteral("20");
    return items;
}

QStringList GridCaptions()
{
    return { QStringLiteral("3x3"), QStringLiteral("4x4"), QStringLiteral("5x5") };
}

} // namespace GameOptions
