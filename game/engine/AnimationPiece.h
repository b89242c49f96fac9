#pragma once
// The two pictures of each player's piece: frame a is the one a claimed square keeps,
// frame b the alternate picture of the flash.
enum class PieceFrame { None, A, B };

// The picture a flipping square shows from its midpoint on: player 1 and 3 frame b,
// player 2 frame a; none for anybody else.
PieceFrame FlipMidpointFrame(int player);
// The picture a square shows when its flip ends: frame a of players 1..3.
PieceFrame FlipEndFrame(int player);
