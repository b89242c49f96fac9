// The wireless station's score lines in the registry.
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/StationScoreLines.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"

// Takes the score from the caption on the main window, so that label must be up to date first.
// Writing replaces a "PLAYER n" marker held in the same value.
void WriteStationScoreLine(int player)
{
    if (player < 1 || player > 3) {
        return;
    }
    SetRegistryValue(HKEY_CURRENT_USER, QString::fromLatin1(StationScoreLines::KeyPath),
        StationScoreLines::ValueName(player),
        StationScoreLines::ScoreLineFromCaption(MainForm().scoreLabel(player)->Caption()));
}

// Puts all three lines back to scores, whoever holds the floor.
void WriteStationScoreLines()
{
    for (int p = 1; p <= 3; ++p) {
        WriteStationScoreLine(p);
    }
}
