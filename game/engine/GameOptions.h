#pragma once
// The game-option choices of the operator's window as data: the five game types,
// the auto-continue, timed-response and penalty lists, and how a stored value picks
// a list entry when the window loads (a value outside a list takes the default).
#include <QString>
#include <QStringList>
#include <array>

namespace GameOptions {

struct GameTypeInfo {
    int gameType; // 1..5, optGameType element gameType - 1
    QString caption;
    QString toolTip;
    bool challenge; // types 1 and 2 need no game set
};
const std::array<GameTypeInfo, 5>& GameTypes();

// What the control switches of the load show for a game type (1..5).
struct GameTypeControls {
    bool startEnabled;
    bool nextPlayerVisible;
    bool selectPlayerVisible;
    bool correctDisabled; // the floor marker "C"
};
GameTypeControls ControlsForGameType(int gameType);

// The stored value turned into what the load selects. Each gives the list index (or
// option element) and the value the module state keeps after the check.
struct Selection {
    int index;
    int value;
};
Selection GameTypeSelection(int stored); // 1..5, else element 0 and type 1
Selection GridSelection(int stored); // 3, 4, 5, else 5x5
Selection PlayersSelection(int stored); // 2 -> 0, 3 -> 1, else 3 players
Selection AutoContinueSelection(int stored); // 3, 4, 5, 6, else 3 seconds
Selection TimedResponseSelection(int stored); // 0, 3, 5, 7, 10, else None
Selection PenaltySelection(int stored); // 0..10, 20, else 0
Selection ValueListSelection(int stored, int fallback); // 0..10, else the fallback

// Values behind the list entries (index -> value); -1 for an index outside the list.
int AutoContinueValue(int index);
int TimedResponseValue(int index);
int PenaltyValue(int index);

QStringList AutoContinueItems(); // "3 Seconds" .. "User Advances"
QStringList TimedResponseItems(); // "None", "3", "5", "7", "10"
QStringList PenaltyItems(); // "0" .. "10", "20"
QStringList GridCaptions(); // "3x3", "4x4", "5x5"

} // namespace GameOptions
