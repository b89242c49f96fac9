#pragma once
// The settings text of a serial line, "9600,N,8,1": baud, parity letter, data bits and
// stop bits, with the values the serial-port control accepts.
#include <QString>
#include <cstdint>
#include <optional>

struct SerialSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baud = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    // Baud 110 .. 256000 from the control's list; parity N, E, O, M or S in either case;
    // data bits 5..8 (a UART has no 4-bit frame); stop bits 1, 1.5 or 2. Blanks around
    // each field are allowed. Nothing for any other text.
    static std::optional<SerialSettings> parse(const QString& text);

    // Bits on the wire per character. A UART sends 1.5 stop bits for "two" at five data
    // bits and two otherwise, so 1.5 and 2 are the same line setting.
    double frameBits() const;
    // Milliseconds that count characters take on the wire, rounded up.
    int transmitMillis(int count) const;
    // The termios c_cflag bits of the frame: CSIZE, PARENB, PARODD, CMSPAR, CSTOPB,
    // with CREAD and CLOCAL (no modem lines, no flow control). The speed is set apart.
    std::uint32_t controlFlags() const;
};
