/*
 * Builds the value names and texts for the station's lines; players outside 1..3 get an empty
 * string.
 */
#include "game/hardware/StationScoreLines.h"
#include "game/engine/Scores.h"

namespace StationScoreLines {

// Player 1 gives 9 + 1, hence "10".
QString ValueName(int player) { return player >= 1 && player <= 3 ? QString::number(9 + player) : QString(); }

QString Marker(int player)
{
    return player >= 1 && player <= 3 ? QStringLiteral("PLAYER %1").arg(player) : QString();
}

QString ScoreLineFromCaption(const QString& caption) { return QString::number(Scores::ScoreFromCaption(caption)); }

} // namespace StationScoreLines
