#pragma once
// Passing the turn. AdvanceToNextPlayer (declared with the show's routines) finds the
// next player from the console light codes; GiveTurnTo hands the turn to a given player
// with the same outputs, for the undo that gives a claim's turn back.
void GiveTurnTo(int player);
// The player whose console lamp marks the turn (0 when no lamp is lit).
int LitTurnPlayer();
