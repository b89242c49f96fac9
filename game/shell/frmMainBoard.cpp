// The operator's board: layout for a board size, clearing, marking, and square clicks.
#include "game/shell/frmMain.h"

#include "game/engine/BoardLayout.h"
#include "game/engine/BoardTable.h"
#include "game/engine/ShowRoutines.h"
#include "game/presentation/BoardImages.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/ModuleState.h"

// The board is square, so n sets both rows and columns. Hiding comes before placing, so that heads
// and squares of an earlier, larger board cannot stay in view: after a change from 6 to 4, img55
// has no place on the new board.
void frmMain::MakeGameBoard(int squareWidth, int squareHeight, int n)
{
    // The edges are worked out before anything changes; an impossible size changes nothing.
    const auto layout = Board::OperatorBoardLayout(squareWidth, squareHeight, n);
    if (!layout)
        return;
    mintBoardCols = static_cast<std::int16_t>(n);
    mintBoardRows = static_cast<std::int16_t>(n);
    ClearBoardArray();
    ClearBoardPictures();
    HideGameBoard();
    Board::PlaceBoardImages(*layout, imgHoskEntry, columnHeads(), rowHeads(), imgSquares);
}

void frmMain::ClearBoardArray()
{
    Board::ClearBoardArray();
}

void frmMain::ClearBoardPictures()
{
    const QPixmap blank = imgBkgnd->Picture();
    for (auto& row : imgSquares)
        for (ImageControl* square : row)
            square->setPicture(blank);
    // The projector's squares are touched only while it is active, and they take the operator's
    // blank so that both boards clear alike.
    if (Module1.gblnProjectorActive) {
        frmFSMain& projector = ProjectorForm();
        for (auto& row : projector.imgSquares)
            for (ImageControl* square : row)
                square->setPicture(blank);
    }
}

void frmMain::HideGameBoard()
{
    for (ImageControl* head : columnHeads())
        head->hide();
    for (ImageControl* head : rowHeads())
        head->hide();
    for (auto& row : imgSquares)
        for (ImageControl* square : row)
            square->hide();
}

bool frmMain::MarkSquare(int row, int column)
{
    return Board::MarkSquare(row, column);
}

// Row 2, column 3 gives "23", the form squareNamed() reads. The leading :: picks the free
// function; without it the name would mean the window's own SelectSquare member.
void frmMain::imgSquare_Click(int row, int column)
{
    // The claim is the show's routine.
    ::SelectSquare(row, column, QStringLiteral("%1%2").arg(row).arg(column));
}
