#pragma once
// The four line checks of a claim. A direction finds a line when the claimed square makes
// three of the player's squares in a row along it: two more on one side, or one on each
// side (runs of four beyond the square count once, they contain a run of three).
#include "game/engine/LinesBoard.h"

enum class LineDirection { Across, Down, Diagonal, AntiDiagonal };

// Whether the claimed square (row, column) lies in a line of player's squares in that
// direction, on a board of rows x cols. Only squares inside the board are looked at.
bool LineFound(const LinesBoard& board, int row, int column, int rows, int cols, int player, LineDirection direction);
