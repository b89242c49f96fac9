#include "transceiver/ShortReportCodes.h"

#include <array>

namespace {
// Where each decade of buzzers (1-10, 11-20, ... 71-80) starts in the code space. The device
// does not keep numeric order: 21-30 lie above 31-40, and 71-80 lie below 1-10.
constexpr std::array<int, 8> kDecadeBlock { 97, 157, 277, 217, 337, 397, 457, 37 };

// Within a block: "D" codes first, then "C", "B", "A", ten each; inside a run of ten the
// decade's tenth buzzer comes first (its number modulo 10 is 0), then the first to the ninth.
constexpr std::array<ShortReportButton, 4> kButtonRuns { ShortReportButton::D, ShortReportButton::C,
    ShortReportButton::B, ShortReportButton::A };

constexpr int kHighestCode = 496;

struct CodeTable {
    std::array<ShortReportPress, kHighestCode + 1> entries {};
};

constexpr CodeTable BuildCodeTable()
{
    CodeTable table;
    for (int decade = 0; decade < 8; ++decade) {
        for (int run = 0; run < 4; ++run) {
            for (int digit = 0; digit < 10; ++digit) {
                const int remote = decade * 10 + (digit == 0 ? 10 : digit);
                const int code = kDecadeBlock[decade] + run * 10 + digit;
                table.entries[code] = { static_cast<std::int16_t>(remote), kButtonRuns[run] };
            }
        }
    }
    // "BUZZ" exists only for buzzers 1 to 30; codes 21 to 26 are skipped between 20 and 21.
    for (int remote = 1; remote <= 30; ++remote) {
        const int code = remote <= 20 ? remote : remote + 6;
        table.entries[code] = { static_cast<std::int16_t>(remote), ShortReportButton::Buzz };
    }
    return table;
}

constexpr CodeTable kCodeTable = BuildCodeTable();
} // namespace

std::optional<ShortReportPress> LookUpShortReportCode(int code)
{
    if (code < 0 || code > kHighestCode)
        return std::nullopt;
    const ShortReportPress& press = kCodeTable.entries[code];
    if (press.remote < 1)
        return std::nullopt;
    return press;
}
