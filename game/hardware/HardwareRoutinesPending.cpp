// Stand-ins for the hardware routines until the game-show hardware fills them in; each
// does nothing.
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/ModuleState.h"

