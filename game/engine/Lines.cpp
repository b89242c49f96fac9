/*
 * Checks whether a claimed square completes a line in one direction. The direction becomes a row
 * and column step, and each window of multiples is tried until one holds only the player's
 * squares.
 */
#include "game/engine/Lines.h"

#include <array>
#include <initializer_list>

namespace {
// Negative multiples reach the opposite side, so four directions are enough.
struct Step {
    int dRow;
    int dColumn;
};

Step stepOf(LineDirection direction)
{
    switch (direction) {
    case LineDirection::Across:
        return { 0, 1 };
    case LineDirection::Down:
        return { 1, 0 };
    case LineDirection::Diagonal:
        return { 1, 1 };
    case LineDirection::AntiDiagonal:
        return { 1, -1 };
    }
    return { 0, 0 };
}

// The windows beside the claimed square, longest first, as steps along the direction.
const std::array<std::initializer_list<int>, 5> windows { {
    { 1, 2, 3 },
    { -1, -2, -3 },
    { 1, 2 },
    { -1, -2 },
    { -1, 1 },
} };
} // namespace

bool LineFound(const LinesBoard& board, int row, int column, int rows, int cols, int player, LineDirection direction)
{
    // Player 0 would match free squares, and sizes above 7 would read outside the table.
    if (player < 1 || rows > LinesBoard::Size || cols > LinesBoard::Size)
        return false;
    const Step step = stepOf(direction);
    for (const auto& window : windows) {
        bool match = true;
        for (int k : window) {
            const int r = row + k * step.dRow;
            const int c = column + k * step.dColumn;
            // The bounds are tested before the square is read. For a claim at (2, 2) on the
            // anti-diagonal, { 1, 2, 3 } fails at (5, -1), while { 1, 2 } looks at (3, 1) and (4,
            // 0).
            if (r < 0 || r >= rows || c < 0 || c >= cols || board.at(r, c) != player) {
                match = false;
                break;
            }
        }
        if (match)
            return true;
    }
    return false;
}
