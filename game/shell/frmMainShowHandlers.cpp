// The show's handlers (the game flow) are connected to the main window's controls here.
#include "game/shell/frmMain.h"

void frmMain::ConnectShowHandlers() { }
