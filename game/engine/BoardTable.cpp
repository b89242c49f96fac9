/*
 * Clears and marks the shared table of square owners; marking runs its range, player and
 * free-square checks before its single write, so a refusal leaves the table as it was.
 */
#include "game/engine/BoardTable.h"

#include "game/shell/ModuleState.h"

namespace Board {

void ClearBoardArray()
{
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c <= 5; ++c)
            Module1.gintBoard[r][c] = 0;
}

bool MarkSquare(int row, int column)
{
    if (row < 0 || row > 5 || column < 0 || column > 5)
        return false;
    const int player = Module1.gintCurrentPlayer;
    if (player < 1 || player > 3)
        return false;
    auto& owner = Module1.gintBoard[row][column];
    if (owner != 0)
        return false;
    owner = static_cast<std::int16_t>(player);
    return true;
}

} // namespace Board
