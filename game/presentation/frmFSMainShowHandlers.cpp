// The show's handlers on the projector board (its piece flip) are connected here.
#include "game/presentation/frmFSMain.h"

void frmFSMain::ConnectShowHandlers() { }
