/*
 * Turns one typed line into a command value without carrying it out. The first word, in any letter
 * case, picks the form; press and event build a complete event with its words in place, and bad
 * input comes back as Invalid with a text to show the user.
 */
#include "tools/receiverdriversim/SimCommands.h"

#include "remotecpl/ReceiverDriver.h"

#include <QRegularExpression>
#include <QStringList>

namespace SimCommands {
namespace {

std::optional<qint64> number(const QString& text)
{
    bool ok = false;
    // Base 0 lets the prefix choose the base, so "16" and "0x10" both give 16. The 64-bit result
    // lets callers check the range before they narrow the value.
    const qint64 value = text.toLongLong(&ok, 0);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

Command parse(const QString& line)
{
    const QString trimmed = line.trimmed();
    const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return Nothing {};
    const QString verb = words.at(0).toLower();
    if (verb == QLatin1String("quit"))
        return Quit {};
    if (verb == QLatin1String("mask"))
        return ShowMask {};
    if (verb == QLatin1String("press")) {
        // The text is the rest of the line after the code, blanks inside kept.
        static const QRegularExpression form(QStringLiteral("^\\S+\\s+(\\S+)\\s+(\\S+)(?:\\s+(.*))?$"));
        const QRegularExpressionMatch match = form.match(trimmed);
        if (!match.hasMatch())
            return Invalid { QStringLiteral("press <channel word> <command code> [text]") };
        const auto channel = number(match.captured(1));
        const auto code = number(match.captured(2));
        if (!channel || *channel < 0 || *channel > 0xFFFFFFFFLL)
            return Invalid { QStringLiteral("the channel word is a number from 0 to 0xFFFFFFFF") };
        if (!code || *code < INT32_MIN || *code > INT32_MAX)
            return Invalid { QStringLiteral("the command code is a signed 32-bit number") };
        Raise raise;
        raise.event.member = 1;
        raise.event.words = QList<std::uint32_t>(ReceiverDriverEvents::WordCounts[1], 0);
        // Indices count from 0, so this is word 3 of the event and index 5 below is word 6.
        raise.event.words[2] = std::uint32_t(*channel);
        // A negative code keeps its 32-bit pattern: -1 is sent as 0xFFFFFFFF.
        raise.event.words[5] = std::uint32_t(std::int32_t(*code));
        // Empty when the line ends after the code, as that group is optional.
        raise.event.text = match.captured(3);
        return raise;
    }
    if (verb == QLatin1String("event")) {
        const auto member = words.size() == 2 ? number(words.at(1)) : std::nullopt;
        // Member 1 is refused because press builds it. A missing, extra or non-numeric word also
        // ends here, since member then has no value.
        if (!member || *member < 2 || *member > ReceiverDriverEvents::MemberCount)
            return Invalid { QStringLiteral("event <member 2..9>") };
        Raise raise;
        raise.event.member = std::uint32_t(*member);
        // The check above keeps the index between 2 and MemberCount.
        raise.event.words = QList<std::uint32_t>(ReceiverDriverEvents::WordCounts[*member], 0);
        return raise;
    }
    return Invalid { QStringLiteral("commands: press, event, mask, quit") };
}

} // namespace SimCommands
