/*
 * Converts a set of header lines to and from text: a time line, then one comma-separated line for
 * each header. compose builds the encoded bytes, and read takes them back through a line reader,
 * with parse wrapping bytes in a buffer for it. A time or header line that cannot be understood
 * becomes an empty optional in its own place, so the other lines are still used.
 */
#include "game/presentation/HeaderFile.h"

#include "game/shell/ShellRoutines.h"
#include "platform/core/LineReader.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text1252.h"

#include <QBuffer>
#include <QStringList>

namespace HeaderFile {
namespace {
QString boolField(bool value)
{
    return value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

// A whole size is written without decimals: 12.0 gives "12", 9.75 gives "9.75". QString::number
// uses a point in every locale, so no decimal comma can split the field.
QString sizeField(double size)
{
    if (size == static_cast<double>(static_cast<long long>(size)))
        return QString::number(static_cast<long long>(size));
    return QString::number(size, 'g', 15);
}

// The fields of one line: a quoted field is the text between the quotes, any other runs
// to the next comma; blanks before a field are skipped.
QStringList splitFields(const QString& line, QList<bool>* quoted)
{
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // Running up to and including n keeps an empty last field: "a," gives "a" and "", and an empty
    // line gives one empty field.
    while (i <= n) {
        while (i < n && line.at(i) == QLatin1Char(' '))
            ++i;
        QString field;
        bool q = false;
        if (i < n && line.at(i) == QLatin1Char('"')) {
            q = true;
            const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the field runs to the end of the line. Anything between a
            // closing quote and the next comma is dropped.
            const qsizetype end = close < 0 ? n : close;
            field = line.mid(i + 1, end - i - 1);
            i = end + 1;
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            i = comma < 0 ? n + 1 : comma + 1;
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            field = line.mid(i, end - i).trimmed();
            i = end + 1;
        }
        fields << field;
        if (quoted)
            quoted->append(q);
        if (i > n)
            break;
    }
    return fields;
}

// Takes the "#TRUE#" form that boolField writes as well as plain words and -1 or 0, in any letter
// case. Other text gives no value, which makes readLine reject the line.
std::optional<bool> readBool(const QString& field)
{
    const QString f = field.trimmed().toUpper();
    if (f == QLatin1String("#TRUE#") || f == QLatin1String("TRUE") || f == QLatin1String("-1"))
        return true;
    if (f == QLatin1String("#FALSE#") || f == QLatin1String("FALSE") || f == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<OptionalHeader> readLine(const QString& line)
{
    const QStringList f = splitFields(line, nullptr);
    // Fields beyond the seventh are ignored.
    if (f.size() < 7)
        return std::nullopt;
    const auto size = Numbers::numericValue(f.at(2));
    const auto bold = readBool(f.at(3));
    const auto italic = readBool(f.at(4));
    if (!size || !bold || !italic)
        return std::nullopt;
    const auto whole = Numbers::toInteger(*size);
    if (!whole)
        return std::nullopt;
    OptionalHeader h;
    h.Text = f.at(0);
    h.FontName = f.at(1);
    h.FontSize = *whole;
    h.FontBold = *bold;
    h.FontItalic = *italic;
    // Both colours are handed on as read, with no check that they are numbers.
    h.ForeColor = f.at(5);
    h.BackColor = f.at(6);
    return h;
}

// Accepts a date with or without a time between # signs: "#2001-02-03#" becomes midnight of that
// day. Text after the first comma is ignored.
std::optional<QDateTime> readTime(const QString& line)
{
    QString f = line.trimmed();
    if (const int comma = int(f.indexOf(QLatin1Char(','))); comma >= 0)
        f = f.left(comma).trimmed();
    // The length test turns away "#" and "##", which pass the other two tests but hold no date.
    if (!f.startsWith(QLatin1Char('#')) || !f.endsWith(QLatin1Char('#')) || f.size() < 3)
        return std::nullopt;
    f = f.mid(1, f.size() - 2).trimmed();
    QDateTime t = QDateTime::fromString(f, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid()) {
        const QDate d = QDate::fromString(f, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            return std::nullopt;
        t = QDateTime(d, QTime(0, 0));
    }
    return t;
}
} // namespace

// Midnight is written as a date alone, which readTime turns back into midnight. Fractions of a
// second are not kept.
QString timeField(const QDateTime& saved)
{
    const QTime t = saved.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return QLatin1Char('#') + saved.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('#');
    return QLatin1Char('#') + saved.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('#');
}

QByteArray compose(const QDateTime& saved, const std::array<BoxLine, Lines>& lines)
{
    QStringList out { timeField(saved) };
    for (const BoxLine& l : lines)
        // One pass: a "%1" the operator typed is text, never a place for a later value.
        out << QStringLiteral("\"%1\",\"%2\",%3,%4,%5,%6,%7")
                   .arg(l.text, l.fontName, sizeField(l.fontSize), boolField(l.bold), boolField(l.italic),
                       QString::number(l.foreColor), QString::number(l.backColor));
    return Text1252::encode(Text1252::joinLines(out));
}

Parsed read(QIODevice& device)
{
    Parsed parsed;
    LineReader reader(device, LineLimit);
    const std::optional<QString> time = reader.next();
    // An empty device gives a result with no time and no lines.
    if (!time)
        return parsed;
    parsed.saved = readTime(*time);
    for (int i = 0; i < Lines; ++i) {
        const std::optional<QString> line = reader.next();
        // Input that ends early leaves the remaining entries empty.
        if (!line)
            break;
        parsed.lines[i] = readLine(*line);
    }
    return parsed;
}

Parsed parse(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

qint64 minutesBetween(const QDateTime& saved, const QDateTime& now)
{
    // Minute boundaries crossed, as a date difference in minutes counts them.
    auto minuteOf = [](const QDateTime& t) {
        // Seconds are cut off before subtracting, so 10:00:59 to 10:01:01 counts as 1 minute and
        // 10:00:01 to 10:00:59 as 0. The result is negative when now lies in an earlier minute
        // than saved.
        const QDateTime local(t.date(), QTime(t.time().hour(), t.time().minute()));
        return local.toSecsSinceEpoch() / 60;
    };
    return minuteOf(now) - minuteOf(saved);
}

QString headersTxtPath()
{
    return DataFolderPath(QStringLiteral("Headers.txt"));
}

} // namespace HeaderFile
