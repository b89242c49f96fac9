#include "platform/core/LineReader.h"

#include <QIODevice>

#include "platform/core/Text1252.h"

namespace {
// Small enough that a reader stopping early reads little past its last line.
constexpr qint64 ChunkBytes = 16 * 1024;
} // namespace

LineReader::LineReader(QIODevice& device, qsizetype lineLimit)
    : m_device(device)
    , m_lineLimit(lineLimit)
{
}

bool LineReader::fill()
{
    if (m_ended)
        return false;
    m_buffer.resize(ChunkBytes);
    const qint64 got = m_device.read(m_buffer.data(), ChunkBytes);
    m_pos = 0;
    if (got <= 0) {
        m_buffer.clear();
        m_ended = true;
        m_failed = got < 0;
        return false;
    }
    m_buffer.resize(got);
    return true;
}

void LineReader::keep(QByteArray& line, qsizetype from, qsizetype to) const
{
    const qsizetype room = m_lineLimit - line.size();
    if (room > 0)
        line.append(m_buffer.constData() + from, std::min(room, to - from));
}

std::optional<QString> LineReader::next()
{
    QByteArray line;
    bool started = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            return started ? std::optional<QString>(Text1252::decode(line)) : std::nullopt;
        // The LF of a CR LF that the last chunk cut in two.
        if (m_afterCr) {
            m_afterCr = false;
            if (m_buffer.at(m_pos) == '\n') {
                ++m_pos;
                continue;
            }
        }
        started = true;
        qsizetype end = m_pos;
        while (end < m_buffer.size() && m_buffer.at(end) != '\r' && m_buffer.at(end) != '\n')
            ++end;
        keep(line, m_pos, end);
        if (end == m_buffer.size()) {
            m_pos = end;
            continue;
        }
        m_afterCr = m_buffer.at(end) == '\r';
        m_pos = end + 1;
        if (m_afterCr && m_pos < m_buffer.size() && m_buffer.at(m_pos) == '\n') {
            m_afterCr = false;
            ++m_pos;
        }
        return Text1252::decode(line);
    }
}
