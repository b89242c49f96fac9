#pragma once
// Which keys a radio command types. Remotes of houses a, b and c are buzzers with one
// key per button; any button of a remote of house m, n, o or p types that house's
// two-digit number; the remote of house l judges with "y", "n" and "p".
#include <QString>
#include <cstdint>
#include <optional>

namespace Tappenly {

// Buzzer keys go to the game only while it waits for a buzzer; the judging keys of house
// l go at any time.
enum class KeyRowKind { Allowed, Always };

struct RadioAddress {
    QChar house; // lower case
    std::int16_t unit = 0;
};

// House = first character; unit = the second character alone, which must be a digit
// ("a10" is unit 1). Nothing when the second character is missing or not a digit.
std::optional<RadioAddress> parseRadioAddress(const QString& address);

// The keys of the first row of that kind matching the command, compared in lower case
// and not trimmed; nothing when no row matches.
std::optional<QString> keysForCommand(const RadioAddress& address, const QString& command, KeyRowKind kind);

} // namespace Tappenly
