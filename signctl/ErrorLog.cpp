/*
 * Turns failures and raw packets into single lines of text and appends them to files. Formatting
 * is kept apart from writing: the format functions return finished bytes including the line end,
 * and one shared helper opens, writes and closes the file. Time stamps come from the caller, so no
 * clock is read here.
 */
#include "signctl/ErrorLog.h"

#include "platform/core/Text1252.h"
#include "platform/core/RegularFile.h"

#include <QFile>
#include <QLocale>

MarqueeError MarqueeError::own(const QString& description, const QString& source)
{
    return MarqueeError { OwnNumber, description, source };
}

std::uint32_t MarqueeError::code() const
{
    // 380 is 17Ch and becomes 800A017Ch; OwnNumber is negative as a signed value, so it fails the
    // test and passes through as 80040000h.
    if (number > 0 && number < 0x10000)
        return 0x800A0000u | std::uint32_t(number);
    return std::uint32_t(number);
}

namespace ErrorLog {
namespace {

// The suite's text files are single-byte Windows-1252.
QByteArray toFileBytes(const QString& text)
{
    return Text1252::encode(text);
}

void appendBytes(const QString& path, const QByteArray& bytes)
{
    QFile file;
    if (RegularFile::open(file, path, true) != RegularFile::Status::Opened)
        return;
    file.write(bytes);
    file.close();
}

} // namespace

QString failureMessage(const MarqueeError& error, const QString& procedure)
{
    return QStringLiteral("Error: ") + QString::number(error.number) + QStringLiteral(", ") + error.source
        + QLatin1Char('[') + procedure + QStringLiteral("]; ") + error.description;
}

QByteArray formatLogLine(const QDateTime& when, const QString& message)
{
    const QString text = when.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")) + QStringLiteral("  -->  ") + message;
    return '"' + toFileBytes(text) + "\"\r\n";
}

void LogMessage(const QString& logFile, const QString& message, const QDateTime& when)
{
    appendBytes(logFile, formatLogLine(when, message));
}

QString MakePrintable(const QByteArray& packet)
{
    QString out;
    out.reserve(packet.size());
    for (char ch : packet) {
        // Plain char may be signed; without this cast a byte such as E9h would turn negative and
        // miss its two-digit hex form. Hex is not padded: byte 2 prints as "[2]", byte 27 as
        // "[1B]".
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 32 && byte <= 126)
            out += QLatin1Char(ch);
        else
            out += QLatin1Char('[') + QString::number(byte, 16).toUpper() + QLatin1Char(']');
    }
    return out;
}

QByteArray formatTraceLine(const QDateTime& when, const QByteArray& packet)
{
    const QString stamp = QLocale().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + when.time().toString(QStringLiteral("HH:mm:ss"));
    return toFileBytes(stamp + QStringLiteral(" --> ") + MakePrintable(packet)) + "\r\n";
}

void TraceOutput(const QString& traceFile, const QByteArray& packet, const QDateTime& when)
{
    appendBytes(traceFile, formatTraceLine(when, packet));
}

bool canAppend(const QString& path)
{
    // The probe writes nothing, and the QFile destructor closes the file on return.
    QFile file;
    return RegularFile::open(file, path, true) == RegularFile::Status::Opened;
}

} // namespace ErrorLog
