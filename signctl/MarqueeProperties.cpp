#include "signctl/MarqueeProperties.h"

#include <algorithm>
#include <array>

namespace MarqueeChecks {
namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace

bool connectModeAccepted(int mode)
{
    return mode >= 0 && mode <= 2;
}

bool comPortAccepted(int port)
{
    return port >= 1 && port <= 16;
}

bool baudRateAccepted(std::int32_t baud)
{
    static constexpr std::array<std::int32_t, 16> rates
        = { 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000 };
    return std::find(rates.begin(), rates.end(), baud) != rates.end();
}

bool parityAccepted(const QString& parity)
{
    return parity == QLatin1String("None") || parity == QLatin1String("Even") || parity == QLatin1String("Odd")
        || parity == QLatin1String("Mark") || parity == QLatin1String("Space");
}

bool dataBitsAccepted(int bits)
{
    // The serial line has no 4-bit characters; 4 would make every send fail.
    return bits >= 5 && bits <= 8;
}

bool stopBitsAccepted(int bits)
{
    return bits == 1 || bits == 2;
}

bool networkPortAccepted(int port)
{
    return port >= 1 && port <= 32767;
}

bool displayModeAccepted(int mode)
{
    return mode >= 0 && mode <= 2;
}

std::optional<QString> normalizedAddress(const QString& address)
{
    if (address.size() != 1 && address.size() != 2)
        return std::nullopt;
    // Checked before the case changes: Unicode upper-casing can lengthen a character
    // (U+FB00 becomes "FF"), and every packet would then carry that many address bytes.
    if (!std::all_of(address.begin(), address.end(), isHexDigit))
        return std::nullopt;
    const QString padded = address.size() == 1 ? QStringLiteral("0") + address : address;
    return padded.toUpper();
}

} // namespace MarqueeChecks
