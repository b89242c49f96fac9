/*
 * Advances a claimed square's flash one tick per call and tells the caller which picture to show;
 * ticks count even when a bad player or square name gets no picture, so every flash ends.
 */
#include "game/engine/AnimationFlash.h"

bool IsSquareName(const QString& name)
{
    return name.size() == 2 && name[0] >= QLatin1Char('0') && name[0] <= QLatin1Char('5') && name[1] >= QLatin1Char('0')
        && name[1] <= QLatin1Char('5');
}

FlashTick FlashStep(FlashState& state, int player, const QString& square)
{
    FlashTick tick;
    if (player >= 1 && player <= 3 && IsSquareName(square)) {
        if (state.toggle == 0) {
            tick.picture = PieceFrame::B;
            state.toggle = 1;
        } else {
            tick.picture = PieceFrame::A;
            state.toggle = 0;
        }
    }
    ++state.ticks;
    tick.endStep = state.ticks > 5;
    return tick;
}
