/*
 * Builds the byte frames sent to a console unit and the dotted score text. Plain and Poll return a
 * frame as separate elements between STX and ETX, and Bytes joins them in order.
 */
#include "game/hardware/ConsoleFrame.h"

namespace ConsoleFrame {

namespace {
// Scores and colour digits are plain ASCII; anything else goes out as one byte each.
QByteArray Wire(const QString& text) { return text.toLatin1(); }
} // namespace

// Lamp counts 2 and microphone 1, giving '0' to '3': lamp alone is '2'.
char LightCode(bool lamp, bool microphone) { return char('0' + 2 * (lamp ? 1 : 0) + (microphone ? 1 : 0)); }

char UnitLetter(int player) { return player >= 1 && player <= 3 ? char('A' + player - 1) : char(0); }

// lightCode goes out unconverted as one byte, so pass the character LightCode returns, not its
// digit's value.
Elements Plain(char unit, const QString& score, const QString& colour, int lightCode)
{
    return { QByteArray(1, STX), QByteArray(1, unit), Wire(score), QByteArray(1, VT), Wire(colour),
        QByteArray(1, DC2), QByteArray(1, char(lightCode)), QByteArray(1, ETX) };
}

Elements Poll(char unit, bool withColour, const QString& colour, const QString& score, int lightCode,
    bool askReply)
{
    // Unlike Plain, the colour precedes the score here, and VT is sent only with it.
    Elements e { QByteArray(1, STX), QByteArray(1, unit) };
    if (withColour) {
        e << QByteArray(1, VT) << Wire(colour);
    }
    e << Wire(score) << QByteArray(1, DC2) << QByteArray(1, char(lightCode));
    if (askReply) {
        e << QByteArray(1, TAB);
    }
    e << QByteArray(1, ETX);
    return e;
}

QByteArray Bytes(const Elements& elements)
{
    QByteArray out;
    for (const QByteArray& e : elements) {
        out += e;
    }
    return out;
}

QString FormatConsoleScore(const QString& scoreIn, const QString& currentCaption)
{
    const QString t = currentCaption.trimmed();
    QString result;
    // Blanks pad to six places: "250" for both arguments gives " . . .2.5.0.".
    if (t.size() < 6) {
        for (qsizetype i = 0; i < 6 - scoreIn.size(); ++i) {
            result += QStringLiteral(" .");
        }
    }
    for (QChar c : t) {
        result += c;
        result += QLatin1Char('.');
    }
    return result;
}

} // namespace ConsoleFrame
