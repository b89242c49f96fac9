#pragma once
// Passing the turn. AdvanceToNextPlayer (declared with the show's routines) finds the
// next player from the console light codes; GiveTurnTo hands the turn to a given player
// with the same outputs, for the undo that gives a claim's turn back.
void GiveTurnTo(int player);
// No player holds the turn (after a skip in Trivia Mode B, say).
bool NobodyHoldsTheTurn();
// The player whose console lamp marks the turn (0 when no lamp is lit).
int LitTurnPlayer();
// The holder of the turn on both boards: the score boxes, the score labels' colours, the
// status line and the square-entry marks, as a turn change shows them.
void ShowTurnOnBoards(int player);
