// The operator's board: layout for a board size, clearing, marking, and square clicks.
#include "game/shell/frmMain.h"

#include "game/engine/BoardLayout.h"
#include "game/engine/BoardTable.h"
#include "game/engine/ShowRoutines.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/ModuleState.h"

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
    const auto& corner = layout->corner;
    imgHoskEntry->Move(corner.left, corner.top, corner.width, corner.height);
    const auto cols = columnHeads();
    const auto rows = rowHeads();
    for (int k = 0; k < 6; ++k) {
        if (!layout->shown[k])
            continue;
        const auto& head = layout->columnHeads[k];
        cols[k]->Move(head.left, head.top, head.width, head.height);
        cols[k]->show();
        const auto& row = layout->rowHeads[k];
        rows[k]->Move(row.left, row.top, row.width, row.height);
        rows[k]->show();
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            if (!layout->squareShown(r, c))
                continue;
            const auto& sq = layout->squares[r][c];
            imgSquares[r][c]->Move(sq.left, sq.top, sq.width, sq.height);
            imgSquares[r][c]->show();
        }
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

void frmMain::imgSquare_Click(int row, int column)
{
    // The claim is the show's routine.
    ::SelectSquare(row, column, QStringLiteral("%1%2").arg(row).arg(column));
}
