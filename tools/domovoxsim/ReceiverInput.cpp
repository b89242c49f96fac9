/*
 * Splits one input line into the address and command word of a radio event.
 */
#include "tools/domovoxsim/ReceiverInput.h"

namespace ReceiverInput {

std::optional<Tappenly::RadioEvent> parseLine(QString line)
{
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.isEmpty())
        return std::nullopt;
    qsizetype separator = 0;
    while (separator < line.size() && line.at(separator) != QLatin1Char(' ') && line.at(separator) != QLatin1Char('\t'))
        ++separator;
    // Without a separator the whole line is the address and the command word is empty.
    return Tappenly::RadioEvent { line.left(separator), line.mid(separator + 1) };
}

} // namespace ReceiverInput
