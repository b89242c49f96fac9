// Radio command lines from the home-automation receiver, as the keystroke program reads them.
#include "keyprogram/DomovoxWire.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SocketStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadInPieces(
        data, size, [](QByteArray& buffer, bool* broken) { return DomovoxWire::take(buffer, broken).has_value(); });
    return 0;
}
