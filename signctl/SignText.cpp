/*
 * Blanks the framing characters in a copy of the text first and encodes last, leaving the caller's
 * string untouched.
 */
#include "signctl/SignText.h"

#include "platform/core/Text1252.h"

namespace SignText {

QByteArray toSignBytes(const QString& text)
{
    QString cleaned = text;
    for (QChar& c : cleaned) {
        const char16_t u = c.unicode();
        if (u == 0x00 || u == 0x01 || u == 0x02 || u == 0x04)
            c = QLatin1Char(' ');
    }
    return Text1252::encode(cleaned);
}

} // namespace SignText
