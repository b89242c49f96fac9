#pragma once
// Puts a board layout onto a window's images: the operator's board and the projector
// board hold the same corner, heads and 6 x 6 squares and place them the same way.
#include "game/engine/BoardLayout.h"

#include <array>

namespace Controls {
class ImageControl;
}

namespace Board {

using ImageRow = std::array<Controls::ImageControl*, GridImages>;

// Moves the corner, and moves and shows the heads and squares the layout places; the
// others keep their place and visibility.
void PlaceBoardImages(const BoardLayout& layout, Controls::ImageControl* corner, const ImageRow& columnHeads,
    const ImageRow& rowHeads, const std::array<ImageRow, GridImages>& squares);

} // namespace Board
