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
    // The longest line taken. No field of the system's files comes near it, so a longer
    // line means the input is no such file: reading stops there, as on a failed read,
    // instead of going on to a line end that may never come.
    static constexpr qsizetype DefaultLineLimit = 4096;

    explicit LineReader(QIODevice& device, qsizetype lineLimit = DefaultLineLimit);

    // The next line without its line end; nothing at the end of the input or once the
    // reading failed. A line end at the very end starts no further line.
    std::optional<QString> next();
    // Whether a read failed or a line ran past the limit (as opposed to the input ending).
    bool failed() const { return m_failed; }

private:
    bool fill();
    std::optional<QString> fail();

    QIODevice& m_device;
    qsizetype m_lineLimit;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    QByteArray m_partial; // the start of a line that the end of the last read cut
    bool m_afterCr = false;
    bool m_ended = false;
    bool m_failed = false;
};
