#pragma once
// Where the heads and squares of the two boards go, in twips, for a board of n x n.
// Both windows hold a 6 x 6 grid of squares with six column heads (A..F) and six row
// heads (1..6); a layout places and shows the ones of the chosen size and leaves the
// others where they were, hidden. The numbers are worked out before any image moves,
// in the 16-bit arithmetic the layouts always used, so an impossible size changes
// nothing.
#include <array>
#include <optional>

namespace Board {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

inline constexpr int GridImages = 6; // heads and squares per side held by each window

struct BoardLayout {
    TwipsRect corner; // imgHoskEntry, always placed
    std::array<TwipsRect, GridImages> columnHeads; // imgA..imgF
    std::array<TwipsRect, GridImages> rowHeads; // img1..img6
    std::array<std::array<TwipsRect, GridImages>, GridImages> squares; // [row][column]
    // Index k of the heads (and row or column k of the squares) is placed and shown;
    // the rest keep their old place and stay hidden.
    std::array<bool, GridImages> shown {};

    bool squareShown(int row, int column) const { return shown[row] && shown[column]; }
};

// The operator's board: a lattice from (800, 4400), 180 twips apart across and 30 down;
// rows and columns 1..3 always, 4 when n > 3, 5 when n > 4, never the sixth.
// Nothing when an edge leaves the 16-bit range (the layout then leaves the board alone).
std::optional<BoardLayout> OperatorBoardLayout(int squareWidth, int squareHeight, int n);

// The projector board: a lattice from (2160, 1440), 60 twips apart both ways; the 3 x 3
// part always, the fourth, fifth and sixth row and column each when n exceeds 3, 4, 5.
std::optional<BoardLayout> ProjectorBoardLayout(int squareWidth, int squareHeight, int n);

// The constants of one board size.
struct GridSpec {
    int n;
    int optionIndex; // optGridControl element
    int width, height; // operator square, twips
    int fsWidth, fsHeight; // projector square, twips
    int flipStep, flipHeight; // operator flip of a claimed square
    int fsFlipStep, fsFlipHeight;
};

// 3, 4 or 5; nothing for any other size.
const GridSpec* GridSpecFor(int n);
// The three sizes in option order (3x3, 4x4, 5x5).
const std::array<GridSpec, 3>& GridSpecs();

} // namespace Board
