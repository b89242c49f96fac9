#pragma once
// Helpers shared by the sign control's tests: hex text of bytes, hex fixtures, and a
// probe into the control's private routines.
#include "signctl/Marquee.h"

#include <QTcpSocket>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <ostream>

// The sign address every sign answers to.
inline const QString All = QStringLiteral("00");

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace LumarollTest {

// "01 01 5A" for the bytes 01h 01h 5Ah.
inline QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Bytes from hex text with blanks anywhere ("01 01 5A").
inline QByteArray bytes(const char* hexText)
{
    return QByteArray::fromHex(QByteArray(hexText).replace(' ', ""));
}

// A fixture of hex lines; text after "#" on a line is a comment.
inline QByteArray readHexFixture(const QString& name)
{
    QFile file(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray out;
    for (QByteArray line : file.readAll().split('\n')) {
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        out += QByteArray::fromHex(line.replace(' ', ""));
    }
    return out;
}

// Lines of a text file written with CR LF.
inline QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace LumarollTest

// Reaches the control's private routines and state, the way the other sign Parts do.
class MarqueeProbe {
public:
    static bool send(Marquee& m, const QByteArray& packet) { return m.SendToMarquee(packet); }
    static bool setBoardMemory(Marquee& m, std::int16_t size) { return m.SetBoardMemory(size); }
    static bool clearButSaveVariables(Marquee& m) { return m.ClearButSaveVaribles(); }
    static bool initialized(const Marquee& m) { return m.m_fInitialized; }
    static bool logging(const Marquee& m) { return m.m_fLogging; }
    static bool openClosePerPacket(const Marquee& m) { return m.m_fOpenCloseIPPort; }
    static QString dumpFile(const Marquee& m) { return m.m_tDumpFile; }
    static int variableCount(const Marquee& m) { return m.m_atVariables.count; }
    static qint64 socketBytesWaiting(const Marquee& m) { return m.wskLAN->bytesAvailable(); }
    // Registers a variable as a template does: the next STRING label, in order.
    static void addVariable(Marquee& m, const QString& name, int width)
    {
        SignVariables& v = m.m_atVariables;
        v.exists = true;
        SignVariable& row = v.rows[v.count];
        row.name = name;
        row.label = QChar(v.nextLabel);
        row.width = QString::number(width);
        ++v.count;
        ++v.nextLabel;
    }
};
