#pragma once
// Code builders of the Nimbrel sign protocol: pure functions from a name or number to
// the bytes of one code. They keep no state and do no input or output.
//
// Colour, font, position, mode and special names match in any letter case, or as the
// enumeration number in plain decimal digits ("2" and "02" both read as 2); anything
// else falls back to the table's default code. Speeds match only "1".."5" exactly.
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace mNimbrelProtocolRoutines {

// Frame bytes exist only for sign type 0; other types get empty text.
LUMAROLL_EXPORT QByteArray GetPacketHeader(std::uint8_t type);
LUMAROLL_EXPORT QByteArray GetEndOfTransmission(std::uint8_t type);
// 02h, the command code, then "A" (the label of text file A).
LUMAROLL_EXPORT QByteArray GetTextFileCommand(const QString& commandCode);

LUMAROLL_EXPORT QByteArray GetColorCode(const QString& color);
LUMAROLL_EXPORT QByteArray GetFontCode(const QString& font);
LUMAROLL_EXPORT QByteArray GetPositionCode(const QString& position);
LUMAROLL_EXPORT QByteArray GetModeCode(const QString& mode, const QString& position);
LUMAROLL_EXPORT QByteArray GetSpecialCode(const QString& special, const QString& position);
LUMAROLL_EXPORT QByteArray GetSpeedCode(const QString& speed);
LUMAROLL_EXPORT QByteArray GetFlashCode(std::int16_t flag);

LUMAROLL_EXPORT QByteArray GetSinglePageStart(std::uint8_t type);
LUMAROLL_EXPORT QByteArray GetPageStart(std::uint8_t type);

} // namespace mNimbrelProtocolRoutines
