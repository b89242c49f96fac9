// Messages between the sign control and the sign simulator, as either end reads them.
#include "signctl/SimulatorWire.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SocketStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadInPieces(
        data, size, [](QByteArray& buffer, bool* broken) { return SimulatorWire::take(buffer, broken).has_value(); });
    return 0;
}
