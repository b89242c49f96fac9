/*
 * Works out the rectangles of both boards from a lattice, which is an origin plus the gaps between
 * squares. Each public layout function picks its lattice and the visible indices, then layoutFor
 * computes the edges and place turns them into rectangles. The edges are settled first, so a
 * caller gets a complete layout or none. The table of constants per board size stands beside this
 * and is searched by size.
 */
#include "game/engine/BoardLayout.h"

#include <cstdint>
#include <limits>

namespace Board {
namespace {

// One edge, origin + k x (size + gap), with every intermediate in 16-bit range.
std::optional<int> edge16(int origin, int k, int size, int gap)
{
    auto fits = [](long long v) {
        return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    };
    // The sums run in 64 bits so that they cannot overflow before the range check. For width 1410,
    // gap 180 and origin 800, the step is 1590 and the edge for k = 1 is 2390.
    const long long step = static_cast<long long>(size) + gap;
    const long long offset = k * step;
    const long long value = origin + offset;
    if (!fits(step) || !fits(offset) || !fits(value))
        return std::nullopt;
    return static_cast<int>(value);
}

struct Lattice {
    int originLeft, originTop, gapAcross, gapDown;
};

// Edges of the cells 1..6 beyond the corner.
bool computeEdges(
    const Lattice& lattice, int w, int h, std::array<int, GridImages>& lefts, std::array<int, GridImages>& tops)
{
    // All six edges are checked, even those of hidden squares. A width of 6000 with gap 180 gives
    // an offset of 37080 at k = 6, so the layout is refused even for a 3 x 3 board.
    for (int k = 1; k <= GridImages; ++k) {
        const auto x = edge16(lattice.originLeft, k, w, lattice.gapAcross);
        const auto y = edge16(lattice.originTop, k, h, lattice.gapDown);
        if (!x || !y)
            return false;
        lefts[k - 1] = *x;
        tops[k - 1] = *y;
    }
    return true;
}

BoardLayout place(const Lattice& lattice, int w, int h, const std::array<int, GridImages>& lefts,
    const std::array<int, GridImages>& tops, const std::array<bool, GridImages>& shown)
{
    BoardLayout layout;
    layout.corner = { lattice.originLeft, lattice.originTop, w, h };
    layout.shown = shown;
    for (int k = 0; k < GridImages; ++k) {
        // Column heads share the corner's top and row heads its left, so squares start one step in
        // from the origin.
        layout.columnHeads[k] = { lefts[k], lattice.originTop, w, h };
        layout.rowHeads[k] = { lattice.originLeft, tops[k], w, h };
        for (int c = 0; c < GridImages; ++c)
            layout.squares[k][c] = { lefts[c], tops[k], w, h };
    }
    return layout;
}

std::optional<BoardLayout> layoutFor(const Lattice& lattice, int w, int h, const std::array<bool, GridImages>& shown)
{
    std::array<int, GridImages> lefts {}, tops {};
    if (!computeEdges(lattice, w, h, lefts, tops))
        return std::nullopt;
    return place(lattice, w, h, lefts, tops, shown);
}

} // namespace

std::optional<BoardLayout> OperatorBoardLayout(int squareWidth, int squareHeight, int n)
{
    const std::array<bool, GridImages> shown { true, true, true, n > 3, n > 4, false };
    return layoutFor({ 800, 4400, 180, 30 }, squareWidth, squareHeight, shown);
}

std::optional<BoardLayout> ProjectorBoardLayout(int squareWidth, int squareHeight, int n)
{
    const std::array<bool, GridImages> shown { true, true, true, n > 3, n > 4, n > 5 };
    return layoutFor({ 2160, 1440, 60, 60 }, squareWidth, squareHeight, shown);
}

const std::array<GridSpec, 3>& GridSpecs()
{
    static const std::array<GridSpec, 3> specs { {
        { 3, 0, 1410, 1155, 2640, 2010, 255, 1110, 401, 2009 },
        { 4, 1, 1095, 915, 2112, 1608, 210, 885, 321, 1607 },
        { 5, 2, 885, 750, 1760, 1340, 165, 735, 268, 1339 },
    } };
    return specs;
}

const GridSpec* GridSpecFor(int n)
{
    for (const GridSpec& gridSpec : GridSpecs())
        if (gridSpec.n == n)
            return &gridSpec;
    return nullptr;
}

} // namespace Board
