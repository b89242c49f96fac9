// Stand-ins for the presentation's readers until they are built: nothing is read.
#include "game/presentation/MediaSetupRoutines.h"

bool LoadSoundSets() { return false; }
bool LoadBackgroundMusicList() { return false; }
void ReadFromHeaderFile() { }
