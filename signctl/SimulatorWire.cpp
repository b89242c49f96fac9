/*
 * Packs and unpacks the messages between control and simulator. Both directions share one layout:
 * kind at byte 0, word at 1 and, for data, length at 5 and content from 9. A receiver appends what
 * it reads to a buffer and calls take repeatedly; bytes leave the buffer only as a whole message.
 */
#include "signctl/SimulatorWire.h"

#include <QtEndian>


namespace SimulatorWire {
namespace {

void appendWord(QByteArray& out, std::uint32_t word)
{
    char bytes[4];
    qToLittleEndian(word, bytes);
    out.append(bytes, 4);
}

std::uint32_t wordAt(const QByteArray& buffer, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(buffer.constData() + at);
}

} // namespace

QByteArray encodeData(std::uint32_t word, const QByteArray& data)
{
    QByteArray out;
    out.reserve(9 + data.size());
    out.append(char(Kind::Data));
    appendWord(out, word);
    appendWord(out, std::uint32_t(data.size()));
    out.append(data);
    return out;
}

QByteArray encodeClose(std::uint32_t word)
{
    QByteArray out;
    out.append(char(Kind::Close));
    appendWord(out, word);
    return out;
}

std::optional<Message> take(QByteArray& buffer, bool* broken)
{
    *broken = false;
    // Five bytes, kind and word, are the shortest message and all of a close.
    if (buffer.size() < 5)
        return std::nullopt;
    const auto kind = static_cast<Kind>(buffer.at(0));
    Message message;
    message.kind = kind;
    message.word = wordAt(buffer, 1);
    if (kind == Kind::Close) {
        buffer.remove(0, 5);
        return message;
    }
    if (kind != Kind::Data) {
        *broken = true;
        return std::nullopt;
    }
    if (buffer.size() < 9)
        return std::nullopt;
    const std::uint32_t length = wordAt(buffer, 5);
    // Checked before waiting for the content, so an oversized claim is refused from its header
    // instead of letting the buffer grow towards it.
    if (length > MaxData) {
        *broken = true;
        return std::nullopt;
    }
    // A length of 3 needs 12 bytes; with fewer, the header stays in the buffer and is read again
    // on the next call.
    if (buffer.size() < 9 + qsizetype(length))
        return std::nullopt;
    message.data = buffer.mid(9, length);
    buffer.remove(0, 9 + length);
    return message;
}

} // namespace SimulatorWire
