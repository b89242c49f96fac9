#pragma once
// The header file: Headers.txt in the data folder and the files the Optional Headers
// dialog opens and saves. Windows-1252 lines ended by CR LF. Line 1 is the time of
// saving between # signs (#2024-03-09 19:05:00#, the date alone at midnight); lines 2
// to 5 hold the four lines, seven comma-separated fields each:
//   "text","font name",size,#TRUE#|#FALSE#,#TRUE#|#FALSE#,fore colour,back colour
// Texts are quoted as they stand (no escaping); the size is decimal with "." and no
// fraction when whole; the colours are decimal Windows colour values.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "game/shell/OptionalHeader.h"

class QIODevice;

namespace HeaderFile {

constexpr int Lines = 4;
// Room for the longest line the dialog writes: a box holds at most 32767 characters.
constexpr qsizetype LineLimit = 64 * 1024;

// One line as the dialog's text box holds it (the size may have a fraction).
struct BoxLine {
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    std::int32_t foreColor = 0;
    std::int32_t backColor = 0;
};

struct Parsed {
    std::optional<QDateTime> saved; // nothing when line 1 could not be read
    // Nothing for a line that could not be read: its slot stays as it was.
    std::array<std::optional<OptionalHeader>, Lines> lines;
};

QByteArray compose(const QDateTime& saved, const std::array<BoxLine, Lines>& lines);
// Reads the time line and the four lines and nothing after them, each line up to
// LineLimit bytes: a file far longer than its format costs no more than the format.
Parsed read(QIODevice& device);
Parsed parse(const QByteArray& bytes);
// "#2024-03-09 19:05:00#", or "#2024-03-09#" at midnight.
QString timeField(const QDateTime& saved);
// Minute boundaries from saved to now (negative when saved lies in the future).
qint64 minutesBetween(const QDateTime& saved, const QDateTime& now);
// Path of Headers.txt.
QString headersTxtPath();

} // namespace HeaderFile
