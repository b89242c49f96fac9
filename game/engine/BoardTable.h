#pragma once
// The board table gintBoard: who owns each square (0 free, 1..3 a player). The
// routines touch rows and columns 0..5 only; the seventh row and column stay 0.

namespace Board {

// Every owner of rows and columns 0..5 back to 0.
void ClearBoardArray();

// Gives the square to gintCurrentPlayer when it lies in 0..5, is free and a player
// 1..3 holds the turn; answers whether it did. A free square is never marked with 0,
// so a claim with nobody current cannot leave an owned-looking hole in the table.
bool MarkSquare(int row, int column);

} // namespace Board
