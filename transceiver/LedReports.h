#pragma once
// The output reports that light, flash or switch off a buzzer's LED, for both transceiver
// models. Each builder gives the exact bytes to send: the report (id byte first), then zeros
// up to the device's output report length, or only the first bytes when that length is
// shorter. No value means nothing is sent for that buzzer.
#include <cstdint>
#include <optional>
#include <vector>

enum class LedCommand : std::uint8_t { Off = 0, On = 1, OnShort = 2, Flash = 3 };

// Short-report model: 0, "cmd", one command code, 0. Buzzers 1 to 30 have codes of their own
// (as only they have a "BUZZ" input code); above 30 the codes would reach another command's
// or another buzzer's, so nothing is sent. Remote 0 or less selects the all-buzzers codes,
// except that LEDOnShort sends nothing for a negative Remote.
std::optional<std::vector<std::uint8_t>> BuildShortLedReport(LedCommand command, int Remote, int outputLength);

// Framed-report model: 0, marker, length, direction, buzzer id, 0, command, check byte,
// trailer, built in a zero-filled buffer of its own. Remote 0 or less uses id 80 for every
// command. A Remote whose id does not fit a byte sends nothing.
std::optional<std::vector<std::uint8_t>> BuildFramedLedReport(LedCommand command, int Remote, int outputLength);
