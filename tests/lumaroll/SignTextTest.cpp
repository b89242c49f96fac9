// Text on its way into a packet: frame bytes blanked, Windows-1252 bytes, "?" for the rest.
#include "signctl/SignText.h"
#include "signctl/SignPackets.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <gtest/gtest.h>

using LumarollTest::hex;

namespace {

TEST(SignText, FramingBytesBecomeBlanksAndCodesPass)
{
    struct Case {
        QString text;
        const char* expected;
    };
    const Case cases[] = {
        { QStringLiteral("AB"), "41 42" },
        { QString(QChar(0x00)) + QStringLiteral("A"), "20 41" },
        { QStringLiteral("\x01\x02\x04"), "20 20 20" },
        { QStringLiteral("\x03"), "03" }, // not a frame byte on this protocol
        { QStringLiteral("\x1C"
                         "1Red"),
            "1C 31 52 65 64" },
        { QStringLiteral("\x0D\x1A\x1B\x10\x7F"), "0D 1A 1B 10 7F" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(SignText::toSignBytes(c.text)), QString::fromLatin1(c.expected))
            << qPrintable(c.text.toUtf8().toHex());
}

TEST(SignText, CharactersAreWindows1252WithQuestionMarkForTheRest)
{
    struct Case {
        QString text;
        const char* expected;
    };
    const Case cases[] = {
        { QString::fromUtf8("Ren\xC3\xA9"), "52 65 6E E9" }, // é
        { QString::fromUtf8("\xE2\x82\xAC"
                            "5"),
            "80 35" }, // euro sign
        { QString::fromUtf8("\xE2\x80\x9C"
                            "x"
                            "\xE2\x80\x9D"),
            "93 78 94" }, // curly quotes
        { QString::fromUtf8("\xE4\xB8\xAD"
                            "A"),
            "3F 41" }, // no byte for it
        { QString::fromUtf8("\xF0\x9F\x98\x80"), "3F" }, // one "?" for a surrogate pair
        { QString(QChar(0x1A)), "1A" }, // the substitute code itself passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(SignText::toSignBytes(c.text)), QString::fromLatin1(c.expected)) << qPrintable(c.text);
}

TEST(SignText, AnEotInAPlayerNameCannotEndThePacketEarly)
{
    const QByteArray packet = SignPackets::quickDisplay(0, QStringLiteral("00"),
        { QStringLiteral("AL\x04X  5"), QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"), QString(),
            QStringLiteral("Fill") });
    EXPECT_EQ(packet.count('\x04'), 1);
    EXPECT_TRUE(packet.endsWith("AL X  5\x04"));
}

} // namespace
