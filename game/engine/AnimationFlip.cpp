/*
 * Computes a flip one tick at a time: the caller keeps phase, height and top between calls, and
 * FlipStep changes them and reports the picture and the end.
 */
#include "game/engine/AnimationFlip.h"

PieceFrame FlipMidpointFrame(int player)
{
    switch (player) {
    case 1:
    case 3:
        return PieceFrame::B;
    case 2:
        return PieceFrame::A;
    default:
        return PieceFrame::None;
    }
}

PieceFrame FlipEndFrame(int player)
{
    return player >= 1 && player <= 3 ? PieceFrame::A : PieceFrame::None;
}

std::optional<FlipConstants> FlipConstantsFor(int gridSize)
{
    switch (gridSize) {
    case 3:
        return FlipConstants { 255, 1110, 401, 2009 };
    case 4:
        return FlipConstants { 210, 885, 321, 1607 };
    case 5:
        return FlipConstants { 165, 735, 268, 1339 };
    default:
        return std::nullopt;
    }
}

FlipTick FlipStep(FlipPhase& state, double& height, double& top, int step, int endHeight, int player)
{
    FlipTick tick;
    // With step 255, a height of 1155 shrinks to 900, 645, 390 and 135; 135 is not above 254, so
    // growing starts and the height never drops below zero.
    if (height > step - 1 && state.phase != QLatin1String("Larger")) {
        state.swapPending = true;
        height -= step;
        top += step / 2.0;
        return tick;
    }
    if (state.swapPending) {
        tick.picture = FlipMidpointFrame(player);
        state.swapPending = false;
    }
    state.phase = QStringLiteral("Larger");
    height += step;
    top -= step / 2.0;
    // With an end height of 1110, growing from 135 passes 900 and ends at 1155, the starting
    // height.
    if (height > endHeight) {
        state.phase = QStringLiteral("Smaller");
        tick.picture = FlipEndFrame(player);
        tick.ended = true;
    }
    return tick;
}
