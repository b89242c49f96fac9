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

// The command and data of a packet, without frame and trailing zero.
QByteArray commandOf(const QByteArray& packet)
{
    const qsizetype start = packet.indexOf('\x02');
    if (start < 0 || start + 1 >= packet.size())
        return QByteArray();
    QByteArray body = packet.mid(start + 1);
    if (body.endsWith('\0'))
        body.chop(1);
    if (body.endsWith('\x04'))
        body.chop(1);
    return body;
}

// The visible bytes of text data; calls of STRING files are replaced by their content
// (which holds no further calls the sign would follow).
QByteArray visible(const QByteArray& data, const StringFiles* strings)
{
    QByteArray out;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = static_cast<unsigned char>(data.at(i));
        if (byte == 0x0D) {
            out += '\n';
        } else if (byte == 0x10 && strings && i + 1 < data.size()) {
            out += visible(strings->value(data.at(i + 1)), nullptr);
            ++i;
        } else if (byte < 0x20) {
            i += argumentLength(byte, data, i);
        } else {
            out += char(byte);
        }
    }
    return out;
}

} // namespace

std::optional<QString> of(const QByteArray& packet, const StringFiles& strings)
{
    const QByteArray body = commandOf(packet);
    QByteArray data;
    if (body.startsWith("AA"))
        data = body.mid(2);
    else if (body.startsWith('G') && body.size() >= 2)
        data = body.mid(2);
    else
        return std::nullopt;
    return QStringDecoder("windows-1252").decode(visible(data, &strings));
}

std::optional<std::pair<char, QByteArray>> stringWrite(const QByteArray& packet)
{
    const QByteArray body = commandOf(packet);
    if (!body.startsWith('G') || body.size() < 2)
        return std::nullopt;
    return std::make_pair(body.at(1), body.mid(2));
}

} // namespace SignDisplayText
