#pragma once
// Whole packets of the sign protocol, composed from the code builders. A packet is the
// header, the two-character address, 02h, the command and the end code; only sign
// type 0 has a header and an end code.
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace SignPackets {

// header + address + 02h + command + end.
LUMAROLL_EXPORT QByteArray frame(std::uint8_t type, const QString& address, const QByteArray& command);

// The STRING-file size as the memory configuration writes it: 1..32766 in four upper-case
// hexadecimal digits, anything else "0020".
LUMAROLL_EXPORT QByteArray stringSizeText(int sizeInBytes);
// The file table the control always sends: text file "!", 65 STRING files 20h..60h of the
// given size, then text file A.
LUMAROLL_EXPORT QByteArray memoryConfiguration(std::uint8_t type, const QString& address, const QByteArray& sizeText);
// Runs text file A.
LUMAROLL_EXPORT QByteArray runSequence(std::uint8_t type, const QString& address);
LUMAROLL_EXPORT QByteArray softReset(std::uint8_t type, const QString& address);

// Text file A with one piece of text; a special effect, when not empty, replaces the mode.
struct QuickDisplayArgs {
    QString text;
    QString color;
    QString font;
    QString mode;
    QString special;
    QString position;
};
LUMAROLL_EXPORT QByteArray quickDisplay(std::uint8_t type, const QString& address, const QuickDisplayArgs& args);

// Text file A with composed data (a template, a STRING entry, the active alarms).
LUMAROLL_EXPORT QByteArray textFile(std::uint8_t type, const QString& address, const QByteArray& data);
// A STRING file with new content; the label is one character, 20h..60h.
LUMAROLL_EXPORT QByteArray stringFile(std::uint8_t type, const QString& address, char label, const QByteArray& data);

// Text file A as one blank.
LUMAROLL_EXPORT QByteArray blankTextFile(std::uint8_t type, const QString& address);
// STRING file 20h + index as one blank.
LUMAROLL_EXPORT QByteArray blankStringFile(std::uint8_t type, const QString& address, int variableIndex);

// Whether a packet writes a STRING file (the simulator tells these apart).
LUMAROLL_EXPORT bool writesStringFile(const QByteArray& packet);

// Serial output buffer for a packet: 512 bytes, or length + 16 from 511 bytes on;
// nothing when that no longer fits a 16-bit count.
LUMAROLL_EXPORT std::optional<int> serialOutputBufferSize(qsizetype packetLength);
// "9600,N,8,1": baud, first letter of the parity, data bits, stop bits.
LUMAROLL_EXPORT QString serialSettingsText(std::int32_t baud, const QString& parity, int dataBits, int stopBits);

} // namespace SignPackets
