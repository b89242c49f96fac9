// Stand-ins for the presentation's readers until they are built: nothing is read.
#include "game/presentation/MediaSetupRoutines.h"

void ReadFromHeaderFile() { }
