#pragma once
// The small pictures of the operator's and the projector's board: the piece frames,
// the blank square, the row and column heads, the score and name boxes, the mouse
// pointers, the volume slider and the sound-question buttons.
#include <QImage>

class AssetOutput;

namespace BoardPictures {
constexpr int SquareSize = 100; // the board stretches every square picture to its cell

QImage blankSquare();
// Frame a is the resting picture of a claimed square; frame b the alternate of its flash.
QImage piece(int player, bool frameB);

void write(AssetOutput& out);
} // namespace BoardPictures
