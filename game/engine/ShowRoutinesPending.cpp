// Stand-ins for the show's routines until the game flow fills them in; each does nothing.
#include "game/engine/ShowRoutines.h"

void ShowPlayerControls(int) { }
void ShowAnswerButtons(bool, bool) { }
void AdvanceToNextPlayer() { }
void ProcessKeyPress(std::int16_t) { }
void SelectSquare(int, int, const QString&) { }
void SetBonusPicture(const QPixmap&) { }
