#pragma once
// The owners of the board's squares as the claim and its line checks see them: 0 free,
// 1..3 the player. The table is 7 x 7 like the module's board; a board of size n uses
// rows and columns 0..n-1.
#include <cstdint>

struct LinesBoard {
    static constexpr int Size = 7;
    std::int16_t cell[Size][Size] {};

    // Copies any table indexable as board[row][column] (the module's board).
    template <class Board> static LinesBoard from(const Board& board)
    {
        LinesBoard copy;
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                copy.cell[r][c] = static_cast<std::int16_t>(board[r][c]);
        return copy;
    }

    std::int16_t at(int row, int column) const { return cell[row][column]; }
    void set(int row, int column, int owner) { cell[row][column] = static_cast<std::int16_t>(owner); }

    // No free square left among rows 0..rows-1 and columns 0..cols-1.
    bool isFull(int rows, int cols) const;
};
