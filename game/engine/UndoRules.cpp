/*
 * Answers on plain values alone whether a claim can be taken back, whether its square still
 * counts, and who plays next.
 */
#include "game/engine/UndoRules.h"

bool UndoRecordHoldsClaim(const UndoRecord& record)
{
    return record.player != 0;
}

bool UndoAppliesToSquare(const UndoRecord& record, int ownerNow)
{
    return record.player >= 1 && record.player <= 3 && record.row >= 0 && record.row <= 6 && record.column >= 0
        && record.column <= 6 && ownerNow == record.player;
}

bool UndoGivesTurnBack(int gameType)
{
    return gameType == 1 || gameType == 3;
}
