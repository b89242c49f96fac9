#pragma once
// The game-show hardware's routines that the show calls and that the hardware's own
// work fills in (until then each does nothing): the console lamps, the input/output box
// reset, the remote keys of the keystroke program and the player screens' standby.

// The three console frames with score "0", colours "1", "2", "3" and light "3" for the
// player given ("0" for the others; 0 lights none).
void SetPlayerLights(int player);
// The consoles show the current player again (the selection rule of the console frames).
void SelectPlayerOnConsoles();
// "N0" to the input/output box and the flashing of the current player's output.
void ResetExternalController();
// A remote key typed by the keystroke program: kind and digit through the routing table.
void SelectPlayerByRemoteKey(int kind, int digit);
// The player LCD screens back to standby: their pictures, "PLAYER 1".."PLAYER 3", no score.
void ShowPlayerScreensStandby();
