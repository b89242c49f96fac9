// Stand-ins for the hardware routines until the game-show hardware fills them in; each
// does nothing.
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/ModuleState.h"

void SetPlayerScreenScore(int, const QString&) { }
void SetPlayerScreenColors() { }
void ArrangePlayerScreens() { }
int PlayerScreensTop() { return Module1.gintLCDScreensTop; }
void SetPlayerScreensTop(int) { }
void SetPlayerScreenName(int, const QString&) { }
