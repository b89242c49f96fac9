#include "platform/core/LineReader.h"

#include <QIODevice>

#include <algorithm>

#include "platform/core/Text1252.h"

namespace {
// Large enough that a whole game set takes a couple of reads, small enough that a reader
// stopping early reads little past its last line.
constexpr qint64 ChunkBytes = 16 * 1024;
} // namespace

LineReader::LineReader(QIODevice& device, qsizetype lineLimit)
    : m_device(device)
    , m_lineLimit(lineLimit)
{
}

bool LineReader::fill()
{
    m_pos = 0;
    if (m_ended) {
        m_buffer.clear();
        return false;
    }
    // Exactly one block: a plain resize would let the array grow by its own rule.
    if (m_buffer.capacity() < ChunkBytes)
        m_buffer.reserve(ChunkBytes);
    m_buffer.resize(ChunkBytes);
    const qint64 got = m_device.read(m_buffer.data(), ChunkBytes);
    if (got <= 0) {
        m_buffer.clear();
        m_ended = true;
        m_failed = got < 0;
        return false;
    }
    m_buffer.resize(got);
    return true;
}

std::optional<QString> LineReader::next()
{
    bool started = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill()) {
            if (m_failed || !started)
                return std::nullopt;
            QString line = Text1252::decode(m_partial);
            m_partial.truncate(0);
            return line;
        }
        const char* const data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        // The LF of a CR LF that the last read cut in two.
        if (m_afterCr) {
            m_afterCr = false;
            if (data[m_pos] == '\n' && ++m_pos == size)
                continue;
        }
        started = true;
        qsizetype end = m_pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        // Only as much as the limit leaves room for is kept; the rest is passed over.
        const qsizetype kept = std::min(end - m_pos, std::max<qsizetype>(0, m_lineLimit - m_partial.size()));
        if (end == size) {
            // Room for the whole kept line at once, so growing never takes more than it.
            if (m_partial.capacity() < m_lineLimit)
                m_partial.reserve(m_lineLimit);
            m_partial.append(data + m_pos, kept);
            m_pos = end;
            continue;
        }
        QString line;
        if (m_partial.isEmpty()) {
            line = Text1252::decode(QByteArrayView(data + m_pos, kept));
        } else {
            m_partial.append(data + m_pos, kept);
            line = Text1252::decode(m_partial);
            m_partial.truncate(0); // keeps its room for the next cut line
        }
        m_afterCr = data[end] == '\r';
        m_pos = end + 1;
        if (m_afterCr && m_pos < size && data[m_pos] == '\n') {
            m_afterCr = false;
            ++m_pos;
        }
        return line;
    }
}
