#include "tools/nimbrelsim/SignDisplayText.h"

#include <QStringDecoder>

namespace SignDisplayText {
namespace {

// Bytes that each code takes after its lead byte.
int argumentLength(unsigned char lead, const QByteArray& data, qsizetype at)
{
    switch (lead) {
    case 0x1B: // position, then a mode letter or "n" and a digit
        if (at + 2 < data.size() && data.at(at + 2) == 'n')
            return 3;
        return 2;
    case 0x1C: // colour
    case 0x1A: // font
    case 0x07: // flash
    case 0x10: // call STRING file
    case 0x1E: // page
        return 1;
    case 0x1D:
        return 2;
    default:
        return 0;
    }
}

} // namespace

std::optional<QString> of(const QByteArray& packet)
{
    qsizetype start = packet.indexOf('\x02');
    if (start < 0 || start + 1 >= packet.size())
        return std::nullopt;
    QByteArray body = packet.mid(start + 1);
    if (body.endsWith('\0'))
        body.chop(1);
    if (body.endsWith('\x04'))
        body.chop(1);
    if (body.startsWith("AA"))
        body = body.mid(2);
    else if (body.startsWith('G') && body.size() >= 2)
        body = body.mid(2);
    else
        return std::nullopt;

    QByteArray visible;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body.at(i));
        if (byte == 0x0D) {
            visible += '\n';
        } else if (byte < 0x20) {
            i += argumentLength(byte, body, i);
        } else {
            visible += char(byte);
        }
    }
    return QStringDecoder("windows-1252").decode(visible);
}

} // namespace SignDisplayText
