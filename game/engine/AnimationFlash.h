#pragma once
// The flash of a claimed square: six ticks of 150 ms alternate the square between the
// player's two piece pictures, frame b first when the toggle stands at 0, so the square
// rests on frame a. The toggle is never reset: a flash leaves it where it found it.
#include "game/engine/AnimationPiece.h"

#include <QString>
#include <cstdint>

struct FlashState {
    std::int16_t toggle = 0;
    std::int16_t ticks = 0;
};

struct FlashTick {
    PieceFrame picture = PieceFrame::None;
    // The sixth tick: the caller runs the step after the claim (and resets ticks to 0).
    bool endStep = false;
};

// "00" .. "55": a square name of the board.
bool IsSquareName(const QString& name);

FlashTick FlashStep(FlashState& state, int player, const QString& square);
