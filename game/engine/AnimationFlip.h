#pragma once
// The piece flip of a claimed square: every 10 ms tick squeezes the square's image towards
// its middle line by one step, then grows it back by the same steps, swapping in the
// player's piece picture on the first growing tick. Heights and tops are twips and keep
// fractions (a step of 255 moves the top by 127.5), so the square returns exactly to its
// laid-out place. The same rule runs on the operator's board and on the projector board,
// each with its own state and constants.
#include "game/engine/AnimationPiece.h"

#include <QString>
#include <cstdint>
#include <optional>

struct FlipConstants {
    std::int16_t step = 0;
    std::int16_t endHeight = 0;
    std::int16_t fsStep = 0;
    std::int16_t fsEndHeight = 0;
};

// The flip steps and end heights of the operator's and the projector board for a board
// of 3, 4 or 5 squares a side; none for any other size.
std::optional<FlipConstants> FlipConstantsFor(int gridSize);

// The phase kept between ticks (one per board): empty before the first flip, "Larger"
// while growing, "Smaller" after a finished flip.
struct FlipPhase {
    QString phase;
    bool swapPending = false;
};

struct FlipTick {
    // The picture the square takes on this tick, if any.
    PieceFrame picture = PieceFrame::None;
    // The flip is over: the caller stops its timer (and sets the pointer on the main board).
    bool ended = false;
};

// One tick on a square of the given height and top (changed in place).
FlipTick FlipStep(FlipPhase& phase, double& height, double& top, int step, int endHeight, int player);
