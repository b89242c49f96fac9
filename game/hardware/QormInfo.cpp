/*
 * Turns a player's fields into one framed record and then into bytes. Typed names pass through
 * AsSent before Fill, so that the padding counts characters as they go out. The widths with their
 * 13 separators add up to MessageLength. Build takes the code as it stands, so CheckedCode has to
 * run before it.
 */
#include "game/hardware/QormInfo.h"
#include "platform/core/Text1252.h"
#include <QStringList>

namespace QormInfo {

namespace {
QString Fill(const QString& text, int width)
{
    // Text over the width is cut, so this field cannot stretch the message.
    return text.size() >= width ? text.left(width) : text + QString(width - text.size(), QLatin1Char('~'));
}

// Typed text as the display will read it: "^" frames the fields, and a character the code
// page lacks (an emoji's two halves together) is one "?", so the fields are filled by
// the characters that go out.
QString AsSent(const QString& text)
{
    return Text1252::decode(Text1252::encode(text)).replace(QLatin1Char('^'), QLatin1Char(' '));
}

QString Flag(bool on) { return on ? QStringLiteral("T") : QStringLiteral("F"); }

// Fifteen significant digits keep a colour such as 16777215 whole, without an exponent.
QString Decimal(double value) { return QString::number(value, 'g', 15); }

QString ZeroFilled(const QString& digits, int width)
{
    // Longer digits are kept whole: a seven-digit score makes the message one character too long.
    return digits.size() >= width ? digits : QString(width - digits.size(), QLatin1Char('0')) + digits;
}
} // namespace

QString ResetRecord()
{
    // "Comic Sans" has 10 characters, so 40 fills complete the font field's 50.
    return QStringLiteral("04^~~~~~~~~~~^+000000^&H0~~~~~~~^&H0~~~~~~~^Comic Sans") + QString(40, QLatin1Char('~'))
        + QStringLiteral("^090^T^F^999^F^F^F^F");
}

// Trimming serves the length test alone; a code that passes keeps its blanks.
QString CheckedCode(const QString& code) { return code.trimmed().size() < 3 ? QStringLiteral("999") : code; }

QString ScoreField(const QString& caption)
{
    // "-300" gives "-000300" and "1200" gives "+001200"; an empty caption gives a bare "+".
    QString sign = QStringLiteral("+");
    QString digits = caption;
    if (caption.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits = caption.mid(1);
    }
    if (!digits.isEmpty()) {
        digits = ZeroFilled(digits, 6);
    }
    return sign + digits;
}

QString Build(const QormFields& f)
{
    const QStringList fields {
        QStringLiteral("0") + QString::number(f.player),
        Fill(AsSent(f.name.trimmed()), 10),
        ScoreField(f.scoreCaption),
        Fill(Decimal(f.color1), 10),
        Fill(Decimal(f.color2), 10),
        Fill(AsSent(f.fontName), 50),
        ZeroFilled(QString::number(f.fontSize), 3),
        Flag(f.fontBold),
        Flag(f.fontItalic),
        f.code,
        Flag(f.correct),
        Flag(f.incorrect),
        QStringLiteral("F"),
        Flag(f.selected),
    };
    return fields.join(QLatin1Char('^'));
}

QByteArray Encode(const QString& message) { return Text1252::encode(message); }

} // namespace QormInfo
