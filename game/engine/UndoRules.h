#pragma once
// The one-level undo record of the last claim and what an undo may do with it.
// The record holds a claim while its player is set: a claim worth 0 points (both value
// lists at 0) can be taken back like any other.
#include <cstdint>

struct UndoRecord {
    int player = 0;
    std::int32_t points = 0;
    int row = 0;
    int column = 0;
};

bool UndoRecordHoldsClaim(const UndoRecord& record);
// The claimed square still belongs to the record's player, so score and square come back.
bool UndoAppliesToSquare(const UndoRecord& record, int ownerNow);
// Challenge Mode A and Trivia Mode A pass the turn at a claim, so an undo gives it back
// to the claiming player.
bool UndoGivesTurnBack(int gameType);
