#pragma once
// Reads one of the system's text files a line at a time (Windows-1252; lines ended by
// CR LF, CR or LF), so a reader that needs only the first lines of a file never holds,
// or even reads, the rest of it: a huge file costs no more than the lines taken.
#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

class LineReader {
public:
    // The longest line kept. No field of the system's files comes near it: a longer line
    // is cut there and the rest of it is read past to its line end without being held,
    // so a line of any length costs no more memory than this.
    static constexpr qsizetype DefaultLineLimit = 4096;

    explicit LineReader(QIODevice& device, qsizetype lineLimit = DefaultLineLimit);

    // The next line without its line end, cut to the limit; nothing at the end of the
    // input or once a read failed. A line end at the very end starts no further line.
    std::optional<QString> next();
    // Whether a read failed (as opposed to the input ending).
    bool failed() const { return m_failed; }
    // The bytes the reader holds at this moment: its read block and the start of a line
    // that a block's end cut.
    qsizetype heldBytes() const { return m_buffer.capacity() + m_partial.capacity(); }

private:
    bool fill();

    QIODevice& m_device;
    qsizetype m_lineLimit;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    QByteArray m_partial; // the kept start of a line that the end of the last read cut
    bool m_afterCr = false;
    bool m_ended = false;
    bool m_failed = false;
};
