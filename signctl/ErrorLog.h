#pragma once
// The sign control's error log and byte trace. Both are text files that are only ever
// appended to, one line at a time, each line opening and closing its file so several
// controls can share one. Writing never fails towards the caller: a missing folder, a
// read-only file, an empty path or anything but a regular file (a pipe would block the
// show) simply produce no line.
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

// A failure inside the control: number, source and description, the way the error log
// names it ("Error: <number>, <source>[<procedure>]; <description>").
struct LUMAROLL_EXPORT MarqueeError {
    std::int32_t number = 0;
    QString description;
    QString source;

    // 80040000h: the number of every failure the control raises itself.
    static constexpr std::int32_t OwnNumber = std::int32_t(0x80040000u);
    static MarqueeError own(const QString& description, const QString& source = QStringLiteral("QWBMarqueeControl"));
    // The failure code a host sees: 800A0000h + n for the standard errors (380, 382),
    // the number itself otherwise.
    std::uint32_t code() const;
};

namespace ErrorLog {

// "Error: -2147221504, QWBMarqueeControl[Initialize]; Socket error."
LUMAROLL_EXPORT QString failureMessage(const MarqueeError& error, const QString& procedure);

// The quoted line: "mm-dd-yyyy hh:mm:ss  -->  message" and CR LF.
LUMAROLL_EXPORT QByteArray formatLogLine(const QDateTime& when, const QString& message);
// Appends one log line; ignores every failure.
LUMAROLL_EXPORT void LogMessage(const QString& logFile, const QString& message, const QDateTime& when);

// Bytes 32..126 as themselves, every other byte as "[" + upper-case hex + "]".
LUMAROLL_EXPORT QString MakePrintable(const QByteArray& packet);
// "<date and time> --> <printable packet>" and CR LF; the date and time in the short
// date form of the current locale and a 24-hour time with seconds.
LUMAROLL_EXPORT QByteArray formatTraceLine(const QDateTime& when, const QByteArray& packet);
// Appends one trace line; ignores every failure.
LUMAROLL_EXPORT void TraceOutput(const QString& traceFile, const QByteArray& packet, const QDateTime& when);

// Whether a regular file can be opened for appending now (it is created when missing).
LUMAROLL_EXPORT bool canAppend(const QString& path);

} // namespace ErrorLog
