/*
 * Decides whether a claim may go ahead, marks it on the board it is given and counts its points.
 * ClaimSquareOnBoard runs these in order, and both early returns leave the board unchanged and the
 * points at zero.
 */
#include "game/engine/ClaimPoints.h"

ClaimPoints CountClaimPoints(
    const LinesBoard& board, int row, int column, int rows, int cols, int player, int scoring, int bonus)
{
    ClaimPoints points;
    points.squarePoints = static_cast<std::int32_t>(scoring) * 10;
    const LineDirection order[]
        = { LineDirection::Across, LineDirection::Down, LineDirection::Diagonal, LineDirection::AntiDiagonal };
    for (int i = 0; i < 4; ++i) {
        points.lineFound[i] = LineFound(board, row, column, rows, cols, player, order[i]);
        if (points.lineFound[i]) {
            // With scoring 5 and bonus 5, a square completing two lines earns 50 + 2 x 50 = 150.
            points.lineBonus += static_cast<std::int32_t>(bonus) * 10;
            points.isLined = true;
        }
    }
    points.total = points.squarePoints + points.lineBonus;
    return points;
}

bool ClaimAllowed(bool squareSelectable, int currentPlayer, int players)
{
    return squareSelectable && currentPlayer >= 1 && currentPlayer <= players && currentPlayer <= 3;
}

ClaimOutcome ClaimSquareOnBoard(LinesBoard& board, int row, int column, int n, int player, int players,
    bool squareSelectable, int scoring, int bonus)
{
    ClaimOutcome outcome;
    if (!ClaimAllowed(squareSelectable, player, players))
        return outcome;
    // The range tests come first, so board.at is never asked for a square outside 0..5.
    if (row < 0 || row > 5 || column < 0 || column > 5 || board.at(row, column) != 0) {
        outcome.result = ClaimResult::Taken;
        return outcome;
    }
    board.set(row, column, player);
    outcome.result = ClaimResult::Claimed;
    outcome.points = CountClaimPoints(board, row, column, n, n, player, scoring, bonus);
    return outcome;
}
