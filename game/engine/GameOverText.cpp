/*
 * Decides whether a claim ends the game and builds the winner text. WinnerText ranks the players,
 * keeps the leading group with equal scores, and joins their names.
 */
#include "game/engine/GameOverText.h"

#include <utility>

bool IsGameOverAfterClaim(bool isLined, bool gameEnds, bool boardFull)
{
    return (isLined && gameEnds) || boardFull;
}

QList<RankedPlayer> RankPlayers(QList<RankedPlayer> players)
{
    // Scores 100, 300, 200 become 300, 100, 200 after the first pass and 300, 200, 100 after the
    // second.
    for (int i = 0; i < players.size(); ++i)
        for (int j = i + 1; j < players.size(); ++j)
            if (players[j].score > players[i].score)
                std::swap(players[i], players[j]);
    return players;
}

QList<RankedPlayer> Winners(const QList<RankedPlayer>& ranked)
{
    QList<RankedPlayer> winners;
    for (int i = 0; i < ranked.size(); ++i) {
        // Comparing neighbours is enough only because the list is already ranked: 300, 300, 100
        // stops at the third.
        if (i > 0 && ranked[i].score != ranked[i - 1].score)
            break;
        winners.append(ranked[i]);
    }
    return winners;
}

QString WinnerText(const QList<RankedPlayer>& players)
{
    const QString crlf = QStringLiteral("\r\n");
    const QList<RankedPlayer> winners = Winners(RankPlayers(players));
    QString text = crlf + QStringLiteral("Game Over!") + crlf;
    for (int i = 0; i < winners.size(); ++i) {
        text += winners[i].name.trimmed();
        if (i + 1 < winners.size())
            text += QStringLiteral(" and ") + crlf;
    }
    text += crlf + (winners.size() > 1 ? QStringLiteral("Tie!") : QStringLiteral("Wins!"));
    return text;
}
