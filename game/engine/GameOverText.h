#pragma once
// The end of a game: whether a claim ends it, the ranking of the players in play and the
// winner text shown on both boards.
#include <QList>
#include <QString>
#include <cstdint>

struct RankedPlayer {
    int player = 0;
    std::int32_t score = 0;
    QString name;
};

// A claim ends the game when it completed a line in a "Finish Row." game, or when no
// free square is left (the board cannot take another claim in either mode).
bool IsGameOverAfterClaim(bool isLined, bool gameEnds, bool boardFull);

// Highest score first; for each position each later one is swapped in when its score is
// greater, which keeps tied players in player order.
QList<RankedPlayer> RankPlayers(QList<RankedPlayer> players);

// The winners: the first of the ranking and every following one with the same score.
QList<RankedPlayer> Winners(const QList<RankedPlayer>& ranked);

// CR LF "Game Over!" CR LF, the trimmed names joined by " and " CR LF, then CR LF and
// "Wins!" for one winner or "Tie!" for several.
QString WinnerText(const QList<RankedPlayer>& players);
