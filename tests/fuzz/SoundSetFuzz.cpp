// Sounds.dat (and every exported sound set, which has the same form), as the main window's
// load reads it into the sound-effect table.
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/SoundSetFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::placeFile(SoundSetFile::soundsDatPath(), data, size);
    LoadSoundSets();
    return 0;
}
