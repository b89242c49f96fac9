/*
 * Maps a remote key's kind and digit to a buzzer number, which RoutedPlayer then turns into a
 * player.
 */
#include "game/hardware/WirelessRouting.h"

namespace WirelessRouting {

int BuzzerForRemoteKey(int kind, int digit)
{
    if (kind == 0) {
        return digit >= 1 && digit <= 9 ? digit : 0;
    }
    if (kind == 1) {
        return digit >= 0 && digit <= 9 ? 10 + digit : 0;
    }
    if (kind == 2) {
        return digit == 0 ? 20 : 0;
    }
    return 0;
}

} // namespace WirelessRouting
