#pragma once
// What a claim of a square is worth: the square's points ("Scoring" x 10) and a line
// bonus ("Bonus" x 10) for each of the four directions in which the claimed square
// completes a line of the claiming player. Every direction pays the same bonus; each
// pays at most once. All sums are 32-bit.
#include "game/engine/Lines.h"

#include <array>
#include <cstdint>

struct ClaimPoints {
    std::int32_t squarePoints = 0;
    // Across, Down, Diagonal, AntiDiagonal, in the order the checks run.
    std::array<bool, 4> lineFound {};
    std::int32_t lineBonus = 0;
    std::int32_t total = 0;
    bool isLined = false;
};

// The board must already hold the claimed square as the player's. scoring and bonus are
// the list indices of the two value lists (points = index x 10).
ClaimPoints CountClaimPoints(
    const LinesBoard& board, int row, int column, int rows, int cols, int player, int scoring, int bonus);

// A claim needs the board open for a claim and a player in play holding the turn or the
// floor; with nobody (0) or a player beyond gintPlayers the square would be stored with
// no owner, so the claim is refused before anything changes.
bool ClaimAllowed(bool squareSelectable, int currentPlayer, int players);

// The whole claim on a board table, as the window does it: refused unless the board is
// open for a claim and a player in play holds the turn; a square outside 0..5 or already
// taken is not marked and scores nothing; otherwise the square becomes the player's and
// the points are counted on a board of n x n.
enum class ClaimResult { Refused, Taken, Claimed };
struct ClaimOutcome {
    ClaimResult result = ClaimResult::Refused;
    ClaimPoints points;
};
ClaimOutcome ClaimSquareOnBoard(LinesBoard& board, int row, int column, int n, int player, int players,
    bool squareSelectable, int scoring, int bonus);
