// Interface.txt, as the start-up and the interface wizard read it.
#include "game/shell/InterfaceFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::placeFile(InterfaceFilePath(), data, size);
    static ModuleState state;
    state = ModuleState();
    ReadInterfaceFile(state);
    return 0;
}
