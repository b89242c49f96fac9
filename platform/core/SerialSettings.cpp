/*
 * Turns the settings text of a serial line into a checked value and derives from it the numbers a
 * port needs. Parsing either fills every field or yields nothing, so a parsed value holds only
 * settings the other methods can handle. The frame length in bits feeds the transmit time, while
 * the termios flags are built separately from the same fields.
 */
#include "platform/core/SerialSettings.h"

#include <QStringList>

#include <algorithm>
#include <asm/termbits.h>
#include <cmath>

namespace {

constexpr int kBauds[]
    = { 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000 };

} // namespace

std::optional<SerialSettings> SerialSettings::parse(const QString& text)
{
    // Empty parts are kept, so "9600,N,8," still has four fields and fails only at the stop bits.
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 4)
        return std::nullopt;
    SerialSettings s;

    bool ok = false;
    s.baud = fields.at(0).trimmed().toInt(&ok);
    // The list holds no zero, which keeps the division by baud in transmitMillis defined.
    if (!ok || std::find(std::begin(kBauds), std::end(kBauds), s.baud) == std::end(kBauds))
        return std::nullopt;

    const QString parity = fields.at(1).trimmed().toUpper();
    if (parity.size() != 1)
        return std::nullopt;
    switch (parity.at(0).toLatin1()) {
    case 'N':
        s.parity = Parity::None;
        break;
    case 'E':
        s.parity = Parity::Even;
        break;
    case 'O':
        s.parity = Parity::Odd;
        break;
    case 'M':
        s.parity = Parity::Mark;
        break;
    case 'S':
        s.parity = Parity::Space;
        break;
    default:
        return std::nullopt;
    }

    s.dataBits = fields.at(2).trimmed().toInt(&ok);
    if (!ok || s.dataBits < 5 || s.dataBits > 8)
        return std::nullopt;

    const QString stop = fields.at(3).trimmed();
    if (stop == QLatin1String("1"))
        s.stopBits = StopBits::One;
    else if (stop == QLatin1String("1.5"))
        s.stopBits = StopBits::OneAndHalf;
    else if (stop == QLatin1String("2"))
        s.stopBits = StopBits::Two;
    else
        return std::nullopt;
    return s;
}

double SerialSettings::frameBits() const
{
    double stop = 1.0;
    if (stopBits != StopBits::One)
        stop = dataBits == 5 ? 1.5 : 2.0;
    // The leading 1.0 is the start bit: 9600,N,8,1 gives 1 + 8 + 0 + 1 = 10 bits.
    return 1.0 + dataBits + (parity == Parity::None ? 0 : 1) + stop;
}

int SerialSettings::transmitMillis(int count) const
{
    if (count <= 0)
        return 0;
    // frameBits makes the product a double, so a large count does not overflow there. 100
    // characters at 9600,N,8,1 take 104.17 ms, returned as 105.
    return int(std::ceil(count * frameBits() * 1000.0 / baud));
}

std::uint32_t SerialSettings::controlFlags() const
{
    std::uint32_t flags = CREAD | CLOCAL;
    switch (dataBits) {
    case 5:
        flags |= CS5;
        break;
    case 6:
        flags |= CS6;
        break;
    case 7:
        flags |= CS7;
        break;
    default:
        flags |= CS8;
        break;
    }
    switch (parity) {
    case Parity::None:
        break;
    case Parity::Even:
        flags |= PARENB;
        break;
    case Parity::Odd:
        flags |= PARENB | PARODD;
        break;
    case Parity::Mark:
        // With CMSPAR the parity bit is constant: PARODD makes it 1, and without PARODD it is 0.
        flags |= PARENB | CMSPAR | PARODD;
        break;
    case Parity::Space:
        flags |= PARENB | CMSPAR;
        break;
    }
    if (stopBits != StopBits::One)
        flags |= CSTOPB;
    return flags;
}
