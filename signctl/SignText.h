#pragma once
// Text as it goes into a sign packet. The sign reads one byte per character
// (Windows-1252); a character it has no byte for becomes "?". NUL, SOH, STX and EOT
// frame a packet, so they never come from text: each becomes a blank. Every other
// byte, the formatting codes included, passes unchanged.
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QString>

namespace SignText {

LUMAROLL_EXPORT QByteArray toSignBytes(const QString& text);

} // namespace SignText
