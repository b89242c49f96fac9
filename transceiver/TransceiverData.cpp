/*
 * Turns one raw input report into a buzzer number and a button name. Parse picks the decoder by
 * size alone; each decoder first sets m_remote to -1 and stores a result only after its last
 * check. A rejected report therefore leaves -1 beside the earlier button text, so callers must
 * test Remote before using Button.
 */
#include "transceiver/TransceiverData.h"

#include "transceiver/ReportChecksum.h"
#include "transceiver/ShortReportCodes.h"

namespace {
constexpr std::size_t kShortReportSize = 4;
// Marker, length, direction, id and button must be there before a frame can mean anything.
constexpr std::size_t kShortestFrame = 6;
constexpr std::uint8_t kFrameMarker = 0xFA;
constexpr std::uint8_t kFrameFromDevice = 0x00;

QString ShortButtonText(ShortReportButton button)
{
    switch (button) {
    case ShortReportButton::A:
        return QStringLiteral("A");
    case ShortReportButton::B:
        return QStringLiteral("B");
    case ShortReportButton::C:
        return QStringLiteral("C");
    case ShortReportButton::D:
        return QStringLiteral("D");
    case ShortReportButton::Buzz:
        break;
    }
    return QStringLiteral("BUZZ");
}

QString FrameButtonText(std::uint8_t code)
{
    switch (code) {
    case 0:
        return QStringLiteral("POWERED");
    case 1:
        return QStringLiteral("D");
    case 2:
        return QStringLiteral("C");
    case 3:
        return QStringLiteral("B");
    case 4:
        return QStringLiteral("A");
    case 5:
        return QStringLiteral("BUZZ");
    default:
        // An unknown code does not reject the frame: the buzzer number is still set.
        return QStringLiteral("ERROR");
    }
}
} // namespace

void TransceiverData::Parse(std::span<const std::uint8_t> Data)
{
    if (Data.size() == kShortReportSize)
        DecodeShortReport(Data);
    else
        DecodeLongReport(Data);
}

void TransceiverData::DecodeShortReport(std::span<const std::uint8_t> Data)
{
    m_remote = -1;
    if (Data[0] != 0 || Data[3] != 0)
        return;
    // High byte first: bytes 1 and 240 give 496, the table's highest code, which is button A of
    // buzzer 69.
    const auto press = LookUpShortReportCode(Data[1] * 256 + Data[2]);
    if (!press)
        return;
    m_remote = press->remote;
    m_button = ShortButtonText(press->button);
}

void TransceiverData::DecodeLongReport(std::span<const std::uint8_t> Data)
{
    m_remote = -1;
    if (Data.size() < kShortestFrame)
        return;
    // The length counts from the marker, so the check byte sits at index length - 1.
    const int length = Data[2];
    const int checkIndex = length - 1;
    // The length comes from the report itself, so it is bounded before it serves as an index: 0
    // would give -1.
    if (checkIndex < 0 || checkIndex >= static_cast<int>(Data.size()))
        return;
    if (Data[checkIndex] != ReportChecksum(length - 2, Data) || Data[3] != kFrameFromDevice || Data[1] != kFrameMarker)
        return;
    // Each decade's tenth buzzer carries the id that ends in 0: id 0 is buzzer 10, id 70 buzzer 80.
    const int id = Data[4];
    // Id 69 stays 69, while id 250 becomes 260, more than a byte holds.
    m_remote = static_cast<std::int16_t>(id % 10 == 0 ? id + 10 : id);
    m_button = FrameButtonText(Data[5]);
}
