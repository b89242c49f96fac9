/*
 * Builds the bytes of LED commands in two layouts. The short one folds command and buzzer into a
 * single code taken from a table of offsets, while the framed one has separate bytes for them and
 * adds a checksum. Both finish in FitToLength(), which makes the result as long as the device
 * expects.
 */
#include "transceiver/LedReports.h"

#include "transceiver/ReportChecksum.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kHighestShortModelRemote = 30;
constexpr int kAllBuzzersFrameId = 80;

struct ShortCodes {
    int allBuzzers; // Remote 0 or less; -1 for none
    int firstBlock; // added to Remote 1..20
    int secondBlock; // added to Remote 21..30, one gap of 6 after buzzer 20 as in the input codes
};

// For On, buzzer 20 gives 60 and buzzer 21 gives 67, so 61 to 66 stay unused.
ShortCodes ShortCodesOf(LedCommand command)
{
    switch (command) {
    case LedCommand::OnShort:
        return { 0, 0, 6 };
    case LedCommand::On:
        return { 201, 40, 46 };
    case LedCommand::Flash:
        return { 202, 80, 86 };
    case LedCommand::Off:
        break;
    }
    return { 203, 120, 126 };
}

std::vector<std::uint8_t> FitToLength(const std::uint8_t* report, int reportLength, int outputLength)
{
    // A negative length counts as 0 and gives an empty result. With a length of 9, a 6-byte report
    // is followed by three zeros.
    std::vector<std::uint8_t> bytes(std::max(outputLength, 0), 0);
    std::copy_n(report, std::min<int>(reportLength, bytes.size()), bytes.begin());
    return bytes;
}
} // namespace

std::optional<std::vector<std::uint8_t>> BuildShortLedReport(LedCommand command, int Remote, int outputLength)
{
    const ShortCodes codes = ShortCodesOf(command);
    int code;
    if (Remote <= 0) {
        if (command == LedCommand::OnShort && Remote < 0)
            return std::nullopt;
        code = codes.allBuzzers;
    } else if (Remote <= 20) {
        code = Remote + codes.firstBlock;
    } else if (Remote <= kHighestShortModelRemote) {
        code = Remote + codes.secondBlock;
    } else {
        return std::nullopt;
    }
    const std::array<std::uint8_t, 6> report { 0, 'c', 'm', 'd', static_cast<std::uint8_t>(code), 0 };
    return FitToLength(report.data(), report.size(), outputLength);
}

std::optional<std::vector<std::uint8_t>> BuildFramedLedReport(LedCommand command, int Remote, int outputLength)
{
    // The device numbers each decade's tenth buzzer with the id that ends in 0.
    const int id = Remote <= 0 ? kAllBuzzersFrameId : (Remote % 10 == 0 ? Remote - 10 : Remote);
    // The limit applies to the id, not to Remote: 256 is refused, but 260 becomes id 250 and is
    // sent.
    if (id > 255)
        return std::nullopt;
    std::array<std::uint8_t, 9> frame { 0, 0xFA, 0x08, 0x01, static_cast<std::uint8_t>(id), 0,
        static_cast<std::uint8_t>(command), 0, 0xAF };
    // Must come after the other bytes are set, as it covers indices 1 to 6. For On and id 5 it is
    // 0xFA ^ 0x08 ^ 0x01 ^ 0x05 ^ 0 ^ 0x01 = 0xF7.
    frame[7] = ReportChecksum(6, frame);
    return FitToLength(frame.data(), frame.size(), outputLength);
}
