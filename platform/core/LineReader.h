#pragma once
// Reads one of the system's text files a line at a time (Windows-1252; lines ended by
// CR LF, CR or LF), so a reader that needs only the first lines of a file never holds,
// or even reads, the rest of it: a huge file or a pipe that never ends costs no more
// than the lines taken.
#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

class LineReader {
public:
    // The longest line kept. A longer one is read to its end and cut: no field of the
    // system's files comes near it.
    static constexpr qsizetype DefaultLineLimit = 4096;

    explicit LineReader(QIODevice& device, qsizetype lineLimit = DefaultLineLimit);

    // The next line without its line end; nothing at the end of the input or once a read
    // failed. A line end at the very end starts no further line.
    std::optional<QString> next();
    // Whether a read failed (as opposed to the input ending).
    bool failed() const { return m_failed; }

private:
    bool fill();
    void keep(QByteArray& line, qsizetype from, qsizetype to) const;

    QIODevice& m_device;
    qsizetype m_lineLimit;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_afterCr = false;
    bool m_ended = false;
    bool m_failed = false;
};
