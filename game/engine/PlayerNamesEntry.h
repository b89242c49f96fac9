#pragma once
// The way into the players' names dialog from the boards, the menu and the keyboard:
// the dialog opens for one player, with the boards disabled until it closes.

namespace PlayerNamesEntry {

// Opens the names dialog with the focus in player Index + 1's box (Index 0..2), its
// caption and prompt naming that player; the projector's twin opens too while the
// projector board is in use. Looks at no state of the game.
void Open(int Index);

} // namespace PlayerNamesEntry
