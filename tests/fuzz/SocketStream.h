#pragma once
// A socket stream read as a connection delivers it: in pieces, each piece appended to the
// buffer and every whole message taken off its front, until the reader calls it broken.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

template <typename Take> void ReadInPieces(const std::uint8_t* data, std::size_t size, Take take)
{
    const QByteArray stream(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray buffer;
    for (qsizetype at = 0; at < stream.size(); at += 13) {
        buffer.append(stream.mid(at, 13));
        bool broken = false;
        while (take(buffer, &broken)) { }
        if (broken)
            return; // the connection is dropped
    }
}
