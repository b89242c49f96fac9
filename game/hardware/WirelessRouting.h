#pragma once
// Buzzer numbers to players through the routing table gintRouting (entries 0..21; 1..20
// hold the slot of that buzzer, 0 and 21 stay 0). Only slots 1..3 are players.
#include <array>
#include <cstdint>

namespace WirelessRouting {
// The buzzer of a remote key typed by the keystroke program: kind 0 digits 1..9 are
// buzzers 1..9; kind 1 digits 0..9 are 10..19; kind 2 digit 0 is 20; else 0 (none).
int BuzzerForRemoteKey(int kind, int digit);

// The player 1..3 a buzzer rings in as, or 0 (outside the table, or a silent slot).
template <std::size_t N>
int RoutedPlayer(const std::array<std::int16_t, N>& routing, int buzzer)
{
    if (buzzer < 0 || buzzer > 21 || static_cast<std::size_t>(buzzer) >= N) {
        return 0;
    }
    const int p = routing[static_cast<std::size_t>(buzzer)];
    return p >= 1 && p <= 3 ? p : 0;
}
} // namespace WirelessRouting
