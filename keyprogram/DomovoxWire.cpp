/*
 * Turns a radio command into one line of bytes, and cuts such lines off the front of a receive
 * buffer that the caller owns and keeps between reads.
 */
#include "keyprogram/DomovoxWire.h"

#include "platform/core/LocalEndpoint.h"

namespace DomovoxWire {
namespace {

bool fieldFits(const QString& field)
{
    return !field.contains(QLatin1Char('\t')) && !field.contains(QLatin1Char('\r'))
        && !field.contains(QLatin1Char('\n'));
}

} // namespace

QByteArray encode(const Tappenly::RadioEvent& event)
{
    if (!fieldFits(event.address) || !fieldFits(event.command))
        return {};
    QByteArray line = event.address.toUtf8() + '\t' + event.command.toUtf8() + '\n';
    return line.size() > MaxLine ? QByteArray() : line;
}

std::optional<Tappenly::RadioEvent> take(QByteArray& buffer, bool* broken)
{
    *broken = false;
    for (;;) {
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            *broken = buffer.size() > MaxLine;
            return std::nullopt;
        }
        const QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        // The line feed was left out of line, so it is counted again here: 511 bytes before it
        // pass, 512 are broken, the same limit encode keeps.
        if (line.size() + 1 > MaxLine) {
            *broken = true;
            return std::nullopt;
        }
        const qsizetype tab = line.indexOf('\t');
        // A second tab or a CR drops the line just as a missing tab does, without setting broken.
        if (tab < 0 || line.indexOf('\t', tab + 1) >= 0 || line.contains('\r'))
            continue;
        return Tappenly::RadioEvent { QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)) };
    }
}

QString endpointPath()
{
    return LocalEndpoint::path(QStringLiteral("domovox"));
}

} // namespace DomovoxWire
