#pragma once
// The sixteen stored property values of a sign control, with their defaults, and the
// checks a written (or loaded) value must pass. Pure data and functions; the control
// adds the "not after Initialize" rule and the change notice.
#include "signctl/LumarollExport.h"

#include <QString>
#include <cstdint>
#include <optional>

struct LUMAROLL_EXPORT MarqueeProperties {
    QString MessageFile;
    QString TemplateName;
    QString StringName;
    QString AlarmName;
    std::uint8_t MarqueeConnectMode = 0;
    std::uint8_t MarqueeDisplayMode = 0;
    std::uint8_t MarqueeType = 0;
    QString MarqueeAddress = QStringLiteral("00");
    QString MarqueeLogFile;
    std::uint8_t SerialComPort = 1;
    std::int32_t SerialBaudRate = 9600;
    QString SerialParity = QStringLiteral("None");
    std::uint8_t SerialDataBits = 8;
    std::uint8_t SerialStopBits = 1;
    QString NetworkAddress;
    std::int32_t NetworkPort = 3001;
};

namespace MarqueeChecks {

constexpr std::uint8_t ConnectSerial = 0;
constexpr std::uint8_t ConnectTcp = 1;
constexpr std::uint8_t ConnectSimulator = 2;

LUMAROLL_EXPORT bool connectModeAccepted(int mode);
LUMAROLL_EXPORT bool comPortAccepted(int port);
LUMAROLL_EXPORT bool baudRateAccepted(std::int32_t baud);
// Exactly "None", "Even", "Odd", "Mark" or "Space".
LUMAROLL_EXPORT bool parityAccepted(const QString& parity);
// 5 to 8: the serial line has no 4-bit characters.
LUMAROLL_EXPORT bool dataBitsAccepted(int bits);
LUMAROLL_EXPORT bool stopBitsAccepted(int bits);
LUMAROLL_EXPORT bool networkPortAccepted(int port);
LUMAROLL_EXPORT bool displayModeAccepted(int mode);
// One or two hexadecimal digits: the stored form ("a" gives "0A"), or nothing.
LUMAROLL_EXPORT std::optional<QString> normalizedAddress(const QString& address);

} // namespace MarqueeChecks
