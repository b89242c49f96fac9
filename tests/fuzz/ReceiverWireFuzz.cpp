// Messages between the settings applet and the receiver driver, as either end reads them.
#include "remotecpl/ReceiverWire.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SocketStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadInPieces(data, size, [](QByteArray& buffer, bool* broken) {
        const auto message = ReceiverWire::take(buffer, broken);
        if (message && std::holds_alternative<ReceiverWire::Event>(*message))
            ReceiverWire::eventShapeAccepted(std::get<ReceiverWire::Event>(*message));
        return message.has_value();
    });
    return 0;
}
