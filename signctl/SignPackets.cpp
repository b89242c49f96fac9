/*
 * Composes complete packets for the sign as byte arrays, from header, address, command and end
 * code. Most builders hand their command to frame, while quickDisplay and textFile join the pieces
 * themselves around GetTextFileCommand. The remaining functions serve the sending side: they size
 * the serial buffer, describe the port settings and recognise a STRING write.
 */
#include "signctl/SignPackets.h"

#include "signctl/NimbrelProtocol.h"
#include "signctl/SignText.h"

using namespace mNimbrelProtocolRoutines;

namespace SignPackets {

QByteArray frame(std::uint8_t type, const QString& address, const QByteArray& command)
{
    return GetPacketHeader(type) + address.toLatin1() + QByteArray("\x02") + command + GetEndOfTransmission(type);
}

QByteArray stringSizeText(int sizeInBytes)
{
    // 32766 gives "7FFE"; 0 or 40000 falls back to 32, "0020". The result is four digits wide in
    // each case, as the fixed-width table entries need.
    if (sizeInBytes < 1 || sizeInBytes > 32766)
        sizeInBytes = 32;
    return QByteArray::number(sizeInBytes, 16).toUpper().rightJustified(4, '0');
}

QByteArray memoryConfiguration(std::uint8_t type, const QString& address, const QByteArray& sizeText)
{
    QByteArray command("E$");
    // Two bytes for "E$", then 67 entries of 11 bytes: 65 STRING files and a text file before and
    // after them. The 11 holds for a four-digit sizeText.
    command.reserve(2 + 11 * 67);
    command += "!AU0008FF00";
    for (int label = 0x20; label <= 0x60; ++label) {
        command += char(label);
        command += "BL";
        command += sizeText;
        command += "0000";
    }
    command += "AAU0000FF00";
    return frame(type, address, command);
}

QByteArray runSequence(std::uint8_t type, const QString& address)
{
    return frame(type, address, QByteArray("E.SLA"));
}

QByteArray softReset(std::uint8_t type, const QString& address)
{
    return frame(type, address, QByteArray("E,"));
}

QByteArray quickDisplay(std::uint8_t type, const QString& address, const QuickDisplayArgs& args)
{
    // The position goes with whichever code is chosen; the mode is ignored once a special effect
    // is given.
    const QByteArray effect
        = args.special.isEmpty() ? GetModeCode(args.mode, args.position) : GetSpecialCode(args.special, args.position);
    return GetPacketHeader(type) + address.toLatin1() + GetTextFileCommand(QStringLiteral("A")) + effect
        + GetColorCode(args.color) + GetFontCode(args.font) + SignText::toSignBytes(args.text)
        + GetEndOfTransmission(type);
}

QByteArray textFile(std::uint8_t type, const QString& address, const QByteArray& data)
{
    return GetPacketHeader(type) + address.toLatin1() + GetTextFileCommand(QStringLiteral("A")) + data
        + GetEndOfTransmission(type);
}

QByteArray stringFile(std::uint8_t type, const QString& address, char label, const QByteArray& data)
{
    QByteArray command("G");
    command += label;
    command += data;
    return frame(type, address, command);
}

QByteArray blankTextFile(std::uint8_t type, const QString& address)
{
    return frame(type, address, QByteArray("AA "));
}

QByteArray blankStringFile(std::uint8_t type, const QString& address, int variableIndex)
{
    // Index 0 addresses label 20h and index 64 label 60h, the last one in the memory
    // configuration.
    return stringFile(type, address, char(0x20 + variableIndex), QByteArray(" "));
}

bool writesStringFile(const QByteArray& packet)
{
    // The G is not a hexadecimal digit, so the escape ends before it and the pattern is the two
    // bytes 02h and 'G', the start of the command stringFile builds.
    return packet.contains(QByteArray("\x02G"));
}

std::optional<int> serialOutputBufferSize(qsizetype packetLength)
{
    // The longest packet accepted is 32751 bytes, which gives a buffer of 32767.
    if (packetLength + 16 > 32767)
        return std::nullopt;
    // 510 bytes still use the 512-byte buffer; 511 bytes get 527.
    return packetLength >= 511 ? int(packetLength + 16) : 512;
}

QString serialSettingsText(std::int32_t baud, const QString& parity, int dataBits, int stopBits)
{
    // All four values are filled in by one arg call, so a percent sign within one of them is not
    // taken for a marker.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QString::number(baud), parity.left(1), QString::number(dataBits), QString::number(stopBits));
}

} // namespace SignPackets
