/*
 * Turns what a user types or picks on a property page into keys, corrected texts and control
 * writes, without touching a widget or keeping state. The key functions judge one keystroke, the
 * functions ending in Left repair a finished text, and letFromText picks the control's setter by
 * property name. Numeric properties go through wholeNumber, which converts, rounds and checks the
 * range before letNumber calls the setter, so the narrowing casts in the lambdas cannot lose bits.
 * Conversion errors and the setter's own result return to the caller as the same PropertyLet.
 */
#include "signctl/PropertyPageRules.h"

#include "platform/core/Numbers.h"
#include "signctl/LumarollVersion.h"

#include <QFileInfo>

#include <QFile>

#include <climits>
#include <variant>

namespace PropertyPageRules {
namespace {

MarqueeError conversionError(std::int32_t number, const char* description)
{
    return MarqueeError { number, QLatin1String(description), QStringLiteral("QWBMarqueeControl") };
}

// A whole number within low..high, or the error a conversion to that type gives.
std::variant<qint64, MarqueeError> wholeNumber(const QString& text, qint64 low, qint64 high)
{
    const auto value = Numbers::numericValue(text);
    if (!value)
        return conversionError(13, "Type mismatch");
    // Rounding comes before the range check: for a byte, 255.4 becomes 255 and is accepted, while
    // 255.5 goes to the even 256 and overflows.
    const double rounded = Numbers::roundHalfEven(*value);
    // Written as "not inside the range" so that a NaN, which fails both comparisons, is refused
    // here and never reaches the cast to qint64.
    if (!(rounded >= double(low) && rounded <= double(high)))
        return conversionError(6, "Overflow");
    return qint64(rounded);
}

// The setter runs only after a successful conversion, so a text that fails to convert leaves the
// control untouched.
template <typename Setter> PropertyLet letNumber(const QString& text, qint64 low, qint64 high, Setter set)
{
    const auto converted = wholeNumber(text, low, high);
    if (const auto* error = std::get_if<MarqueeError>(&converted))
        return *error;
    return set(std::get<qint64>(converted));
}

} // namespace

std::int16_t marqueeAddressKey(std::int16_t keyAscii, int textLength, bool hasSelection)
{
    // Backspace is let through before the length test, which would otherwise block it in a full
    // box.
    if (keyAscii == KeyBackspace)
        return keyAscii;
    std::int16_t key = 0;
    // Lower-case letters are shifted by the distance between the alphabets: 'c' is 99, and 99 - 97
    // + 65 gives 67, 'C'. A key that matches neither range leaves 0, which discards it.
    if ((keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 'A' && keyAscii <= 'F'))
        key = keyAscii;
    else if (keyAscii >= 'a' && keyAscii <= 'f')
        key = std::int16_t(keyAscii - 'a' + 'A');
    // A typed key replaces the selection, so a full box still accepts one when something is
    // selected. With "1F" and no selection, 'A' is discarded.
    if (key != 0 && textLength >= 2 && !hasSelection)
        return 0;
    return key;
}

QString marqueeAddressLeft(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("00");
    // "7" becomes "07". Texts of two or more characters are returned as they are; nothing is cut
    // or checked for being hexadecimal here.
    if (text.size() == 1)
        return QLatin1Char('0') + text;
    return text;
}

std::int16_t networkPortKey(std::int16_t keyAscii)
{
    // The point passes too, so "80.5" can be typed; the rounding in wholeNumber makes a whole
    // number of it when the port is written.
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == KeyBackspace;
    return passes ? keyAscii : 0;
}

QString networkPortLeft(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    // "40000" becomes "32767", the largest value letFromText accepts for NetworkPort, so leaving
    // the box prevents that overflow error.
    if (Numbers::leadingNumber(text) > 32767)
        return QStringLiteral("32767");
    return text;
}

QStringList marqueeTypeEntries()
{
    return { QStringLiteral("0 - Nimbrel") };
}

QStringList comPortEntries()
{
    QStringList entries;
    // The list starts at port 1, so row i stands for COM i + 1.
    for (int port = 1; port <= 16; ++port)
        entries << QStringLiteral("COM %1").arg(port);
    return entries;
}

QStringList baudRateEntries()
{
    return { QStringLiteral("110"), QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
        QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400"),
        QStringLiteral("19200"), QStringLiteral("28800"), QStringLiteral("38400"), QStringLiteral("56000"),
        QStringLiteral("57600"), QStringLiteral("115200"), QStringLiteral("128000"), QStringLiteral("256000") };
}

QStringList parityEntries()
{
    return { QStringLiteral("None"), QStringLiteral("Even"), QStringLiteral("Odd"), QStringLiteral("Mark"),
        QStringLiteral("Space") };
}

QStringList dataBitsEntries()
{
    // Listed downwards, so row i stands for 8 - i data bits.
    return { QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4") };
}

QStringList stopBitsEntries()
{
    return { QStringLiteral("1"), QStringLiteral("2") };
}

QString versionText()
{
    return QStringLiteral("Version: %1.%2.%3")
        .arg(LumarollVersion::Major)
        .arg(LumarollVersion::Minor)
        .arg(LumarollVersion::Revision);
}

bool usableStartingName(const QString& name)
{
    // The system's limits count encoded bytes, not characters. PATH_MAX includes the terminating
    // null, so a name of exactly that many bytes is already too long. An embedded null would end
    // the name early in a system call.
    if (name.contains(QChar(0)) || name.toLocal8Bit().size() >= PATH_MAX)
        return false;
    const QString fileName = QFileInfo(name).fileName();
    // NAME_MAX leaves out the terminating null, hence <= here against >= above. Only the last path
    // component is measured.
    return QFile::encodeName(fileName).size() <= NAME_MAX;
}

// Text properties go to their setters unconverted; numeric ones are converted to the setter's own
// type first. The names are compared with case, so "networkport" falls through to error 438.
PropertyLet letFromText(Marquee& control, const QString& property, const QString& text)
{
    const auto byte = [&](auto set) { return letNumber(text, 0, 255, set); };
    if (property == QLatin1String("MessageFile"))
        return control.setMessageFile(text);
    if (property == QLatin1String("MarqueeAddress"))
        return control.setMarqueeAddress(text);
    if (property == QLatin1String("MarqueeLogFile"))
        return control.setMarqueeLogFile(text);
    if (property == QLatin1String("NetworkAddress"))
        return control.setNetworkAddress(text);
    if (property == QLatin1String("SerialParity"))
        return control.setSerialParity(text);
    if (property == QLatin1String("MarqueeType"))
        return byte([&](qint64 v) { return control.setMarqueeType(std::uint8_t(v)); });
    if (property == QLatin1String("MarqueeConnectMode"))
        return byte([&](qint64 v) { return control.setMarqueeConnectMode(std::uint8_t(v)); });
    if (property == QLatin1String("SerialComPort"))
        return byte([&](qint64 v) { return control.setSerialComPort(std::uint8_t(v)); });
    if (property == QLatin1String("SerialDataBits"))
        return byte([&](qint64 v) { return control.setSerialDataBits(std::uint8_t(v)); });
    if (property == QLatin1String("SerialStopBits"))
        return byte([&](qint64 v) { return control.setSerialStopBits(std::uint8_t(v)); });
    if (property == QLatin1String("SerialBaudRate"))
        return letNumber(
            text, INT32_MIN, INT32_MAX, [&](qint64 v) { return control.setSerialBaudRate(std::int32_t(v)); });
    // The range is that of a signed 16-bit number, so "-1" converts and it is the setter that
    // judges it, while "40000" fails with overflow before the setter is called.
    if (property == QLatin1String("NetworkPort"))
        return letNumber(text, INT16_MIN, INT16_MAX, [&](qint64 v) { return control.setNetworkPort(std::int16_t(v)); });
    return MarqueeError { 438, QStringLiteral("Object doesn't support this property or method"),
        QStringLiteral("QWBMarqueeControl") };
}

} // namespace PropertyPageRules
