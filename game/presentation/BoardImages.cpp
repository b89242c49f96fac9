/*
 * Applies a computed BoardLayout to a window's image controls, heads first and then squares.
 */
#include "game/presentation/BoardImages.h"

#include "game/shell/FormControls.h"

namespace Board {
namespace {
void place(Controls::ImageControl* image, const TwipsRect& r)
{
    image->Move(r.left, r.top, r.width, r.height);
}
} // namespace

void PlaceBoardImages(const BoardLayout& layout, Controls::ImageControl* corner, const ImageRow& columnHeads,
    const ImageRow& rowHeads, const std::array<ImageRow, GridImages>& squares)
{
    // The corner has no flag of its own: it is moved on every call and its visibility is left
    // alone.
    place(corner, layout.corner);
    for (int k = 0; k < GridImages; ++k) {
        // One flag governs column head k and row head k together, while squares are asked for by
        // row and column.
        if (!layout.shown[k])
            continue;
        place(columnHeads[k], layout.columnHeads[k]);
        columnHeads[k]->show();
        place(rowHeads[k], layout.rowHeads[k]);
        rowHeads[k]->show();
    }
    for (int r = 0; r < GridImages; ++r)
        for (int c = 0; c < GridImages; ++c) {
            if (!layout.squareShown(r, c))
                continue;
            place(squares[r][c], layout.squares[r][c]);
            squares[r][c]->show();
        }
}

} // namespace Board
