// Stand-ins for the game-show hardware's routines that the show calls, until the
// hardware's own work fills them in; each does nothing.
#include "game/engine/ShowRoutinesHardware.h"

