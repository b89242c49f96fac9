#pragma once
// The system's text files and serial messages: Windows-1252, one byte per character,
// lines ended with CR LF when written and with CR LF, CR or LF when read.
//
// Every byte value decodes to one character and encodes back to the same byte; the five
// bytes that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) become the control
// characters U+0081 and so on, and back. A character the code page lacks becomes "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace Text1252 {

QString decode(QByteArrayView bytes);
QByteArray encode(const QString& text);

// Lines ended by CR LF, CR or LF; a line end at the very end starts no further line,
// so "a\r\n" is one line and "" none.
QStringList splitLines(const QString& text);
// A field as a line-based file can hold it: each line break inside it (CR LF, CR or
// LF) becomes one blank, so no field can ever shift the lines after it.
QString oneLine(const QString& field);
// Each line, made one line, followed by CR LF, as the system writes its files.
QString joinLines(const QStringList& lines);

} // namespace Text1252
