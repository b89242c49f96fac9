#pragma once
// The wireless station's display lines: registry values "10", "11", "12" under
// "Software\Pavoran7" of the current user, each a player's score or "PLAYER n" while
// that player holds the floor. The station's own software reads them.
#include <QString>

namespace StationScoreLines {
inline constexpr const char* KeyPath = "Software\\Pavoran7";
// "10", "11", "12" for players 1..3; empty for any other.
QString ValueName(int player);
// "PLAYER 1".."PLAYER 3"; empty for any other.
QString Marker(int player);
// The score a caption begins with, as plain decimal text ("1200", "-300", "0").
QString ScoreLineFromCaption(const QString& caption);
} // namespace StationScoreLines
