#pragma once
// What the property pages do with typed keys and edited texts, apart from their
// widgets: key filters (on KeyAscii codes), the corrections made when a box loses the
// focus, the entries of the lists, and property writes from the texts of the fields,
// converted to each property's type the way the control's callers convert them.
#include "signctl/LumarollExport.h"
#include "signctl/Marquee.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace PropertyPageRules {

constexpr std::int16_t KeyBackspace = 8;

// The key the marquee address box takes: Backspace; 0-9 and A-F; a-f as upper case;
// anything else 0 (discarded). A key other than Backspace is also discarded when the
// box holds two or more characters and nothing is selected.
LUMAROLL_EXPORT std::int16_t marqueeAddressKey(std::int16_t keyAscii, int textLength, bool hasSelection);
// Leaving the address box: "" becomes "00", one character gets "0" in front.
LUMAROLL_EXPORT QString marqueeAddressLeft(const QString& text);

// The network port box takes digits, "." and Backspace.
LUMAROLL_EXPORT std::int16_t networkPortKey(std::int16_t keyAscii);
// Leaving the port box: "" becomes "0", a number above 32767 becomes "32767"; a text
// that is no number at all is left for the control to refuse.
LUMAROLL_EXPORT QString networkPortLeft(const QString& text);

LUMAROLL_EXPORT QStringList marqueeTypeEntries();
LUMAROLL_EXPORT QStringList comPortEntries();
LUMAROLL_EXPORT QStringList baudRateEntries();
LUMAROLL_EXPORT QStringList parityEntries();
LUMAROLL_EXPORT QStringList dataBitsEntries();
LUMAROLL_EXPORT QStringList stopBitsEntries();

// "Version: 3.2.0"
LUMAROLL_EXPORT QString versionText();

// Whether a file dialog can start from this name; otherwise it starts empty.
LUMAROLL_EXPORT bool usableStartingName(const QString& name);

// Writes one property from the text of a field: a number must read as one (blanks
// around it allowed, halves to the even neighbour) and fit the property's type, else the
// write fails with 13 (type mismatch) or 6 (overflow) before the control checks it.
LUMAROLL_EXPORT PropertyLet letFromText(Marquee& control, const QString& property, const QString& text);

} // namespace PropertyPageRules
