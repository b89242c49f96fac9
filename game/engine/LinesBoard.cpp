/*
 * Looks for a free square and stops at the first.
 */
#include "game/engine/LinesBoard.h"

bool LinesBoard::isFull(int rows, int cols) const
{
    // Otherwise a board without squares would count as full.
    if (rows <= 0 || cols <= 0 || rows > Size || cols > Size)
        return false;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (cell[r][c] == 0)
                return false;
    return true;
}
