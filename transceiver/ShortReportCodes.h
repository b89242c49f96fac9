#pragma once
// The fixed code table of the short-report transceiver model: each of its 350 codes names one
// buzzer and one button.
#include <cstdint>
#include <optional>

enum class ShortReportButton : std::uint8_t { A, B, C, D, Buzz };

struct ShortReportPress {
    std::int16_t remote = -1;
    ShortReportButton button = ShortReportButton::A;
};

// The press a code stands for, or nothing for a code that belongs to no buzzer.
std::optional<ShortReportPress> LookUpShortReportCode(int code);
