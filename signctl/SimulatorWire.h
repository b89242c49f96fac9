#pragma once
// How the sign control and the sign simulator (tools/nimbrelsim) talk: a local socket
// named after the simulator's class, in a folder only this user can enter, with the
// peer's user checked on both ends.
//
// Each message is one byte of kind, a 32-bit little-endian word and, for data, a 32-bit
// little-endian length and the bytes. A data message carries the sign packet followed
// by one 00h byte and the word 586 (text) or 842 (a STRING file); the simulator answers
// every data message with one byte 06h once it has taken it, so a send stays
// synchronous. A close message (word 1) ends the simulator.
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace SimulatorWire {

constexpr std::uint32_t DataWordText = 586;
constexpr std::uint32_t DataWordString = 842;
constexpr char Answer = 0x06;
// A sign packet is never near this; a larger claim is a broken or hostile peer.
constexpr std::uint32_t MaxData = 1u << 20;

enum class Kind : std::uint8_t { Data = 1, Close = 2 };

struct Message {
    Kind kind = Kind::Data;
    std::uint32_t word = 0;
    QByteArray data;
};

LUMAROLL_EXPORT QByteArray encodeData(std::uint32_t word, const QByteArray& data);
LUMAROLL_EXPORT QByteArray encodeClose(std::uint32_t word);
// Takes one whole message off the front of `buffer`; nothing while it is incomplete.
// Sets *broken (and takes nothing) when the stream cannot be a message.
LUMAROLL_EXPORT std::optional<Message> take(QByteArray& buffer, bool* broken);

} // namespace SimulatorWire
