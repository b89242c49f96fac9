/*
 * Converts between Windows-1252 bytes and QString, and cuts or joins text at line breaks. decode
 * looks bytes up in a table built on first use and only read afterwards; encode gives Qt the whole
 * text and goes through it again by character only after an error. Both ask codecMissing, so
 * without the codec reading and writing fall back to Latin-1 together. joinLines passes its lines
 * through oneLine, so splitLines gets back as many lines as went in.
 */
#include "platform/core/Text1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtGlobal>
#include <array>

namespace Text1252 {
namespace {

constexpr const char* kCodec = "windows-1252";

bool codecMissing()
{
    // A static local is set up once, even with several threads calling, so the warning appears
    // once at most.
    static const bool missing = [] {
        const bool valid = QStringDecoder(kCodec).isValid() && QStringEncoder(kCodec).isValid();
        if (!valid)
            qWarning("Windows-1252 is not available in this Qt build; using Latin-1 instead");
        return !valid;
    }();
    return missing;
}

// One byte is one character, so Qt's decoder fills a table of all 256 once and a line is
// then decoded without setting up a decoder of its own.
using CharacterTable = std::array<char16_t, 256>;

CharacterTable buildCharacters()
{
    CharacterTable table {};
    for (int b = 0; b < 256; ++b)
        table[std::size_t(b)] = char16_t(b); // Latin-1, should the code page be missing
    if (codecMissing())
        return table;
    QByteArray every(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        every[b] = char(b);
    QStringDecoder decoder(kCodec);
    const QString decoded = decoder.decode(every);
    // With any other length, position b would no longer belong to byte b, so the Latin-1 table is
    // kept whole.
    if (decoded.size() != 256) {
        qWarning("Windows-1252 does not decode one character per byte here; using Latin-1 instead");
        return table;
    }
    for (int b = 0; b < 256; ++b)
        table[std::size_t(b)] = decoded.at(b).unicode();
    return table;
}

const CharacterTable& characters()
{
    static const CharacterTable table = buildCharacters();
    return table;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    const CharacterTable& table = characters();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // char may be signed: without the cast, byte 0x80 would be -128 and index far outside the
    // table.
    for (const char c : bytes)
        *out++ = table[std::size_t(static_cast<unsigned char>(c))];
    return text;
}

QByteArray encode(const QString& text)
{
    if (codecMissing())
        return text.toLatin1(); // "?" for what Latin-1 lacks
    {
        QStringEncoder whole(kCodec);
        QByteArray bytes = whole.encode(text);
        if (!whole.hasError())
            return bytes;
    }
    // Something has no byte: go character by character so that each such character,
    // a surrogate pair included, becomes exactly one "?".
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        // A surrogate pair is taken as one character, so a pair between "a" and "b" gives "a?b". A
        // lone surrogate keeps length 1 and becomes "?" too.
        qsizetype length = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        QStringEncoder one(kCodec); // a fresh one: the error mark would stay set
        const QByteArray bytes = one.encode(QStringView(text).mid(i, length));
        out.append(one.hasError() || bytes.size() != 1 ? QByteArray(1, '?') : bytes);
        i += length - 1;
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            // Steps over the LF of a CR LF, which would otherwise add an empty line. "a\r\nb\n\nc"
            // gives "a", "b", "" and "c".
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString oneLine(const QString& field)
{
    if (!field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('\n')))
        return field;
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            out += c;
            continue;
        }
        out += QLatin1Char(' ');
        // CR LF counts as one break: "a\r\nb" becomes "a b", while "a\n\nb" keeps two blanks.
        if (c == QLatin1Char('\r') && i + 1 < field.size() && field.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    return out;
}

QString joinLines(const QStringList& lines)
{
    QString out;
    for (const QString& line : lines) {
        out += oneLine(line);
        out += QLatin1String("\r\n");
    }
    return out;
}

} // namespace Text1252
