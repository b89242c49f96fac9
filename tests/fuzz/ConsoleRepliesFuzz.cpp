// The consoles' replies on the serial line, character by character as the poll feeds them;
// the relay handshake reads the same line in batches.
#include "game/hardware/ConsoleReplies.h"
#include "game/hardware/RelayHandshake.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Serial232ReplyReader serial232;
    RS485BusReader bus;
    for (std::size_t i = 0; i < size; ++i) {
        Serial232ReplyReader::Reply reply;
        serial232.feed(char(data[i]), reply);
        bus.feed(char(data[i]));
    }
    RelayHandshake relay;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qsizetype at = 0; at < bytes.size(); at += 7)
        relay.tick(true, bytes.mid(at, 7));
    return 0;
}
