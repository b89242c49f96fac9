#pragma once
// Who holds the turn next. The turn is marked twice, in gintCurrentPlayer and in the
// consoles' light codes (51, "3", for the player holding the turn); passing the turn
// goes by the light codes: 1 -> 2 -> 3 -> 1 with three players, 1 -> 2 -> 1 with two.
#include <QString>

namespace TurnLight {
constexpr int On = 51; // "3": lamp and microphone on
constexpr int Off = 48; // "0"
} // namespace TurnLight

struct NextTurn {
    bool found = false; // no lamp lit: nothing changes on the boards
    int next = 0;
    int previous = 0;
};

// The first lit lamp in the order 1, 2, 3 decides.
NextTurn NextPlayerFromLights(int light1, int light2, int light3, int players);
// The player whose lamp is lit, the first in the order 1, 2, 3; 0 when none is.
int LitPlayer(int light1, int light2, int light3);
// Who claims after a correct answer: the player holding the turn; in Trivia Mode B, where a
// skip leaves nobody holding it, the player whose lamp is still lit takes it back.
int PlayerAfterCorrectAnswer(int gameType, int currentPlayer, int litPlayer);

// "Player 1 Selected!" .. "Player 3 Selected!"; empty for anybody else.
QString PlayerSelectedText(int player);
// The player's colour: 255 red, 65535 yellow, 65280 green; white for anybody else.
int PlayerColour(int player);
// The code of a player in the player display message: "139".."141", "999" otherwise.
QString PlayerQormCode(int player);
