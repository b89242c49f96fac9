// Golden bytes of every code builder and every packet the control composes.
#include "signctl/MarqueeEnums.h"
#include "signctl/NimbrelProtocol.h"
#include "signctl/SignPackets.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QSet>
#include <gtest/gtest.h>
#include <span>

using namespace mNimbrelProtocolRoutines;
using LumarollTest::bytes;
using LumarollTest::hex;

namespace {

// An empty expected text stands for no bytes at all, which is how the speed table describes an
// unknown value.
struct CodeCase {
    const char* argument;
    const char* expected; // hex
};

// Expected texts are turned into bytes and back, so both sides have the same spacing and a failure
// shows readable hex. Only builders with a single text argument fit here; mode and special codes
// also need a position and have their own tables.
void expectTable(const char* builder, QByteArray (*build)(const QString&), std::initializer_list<CodeCase> cases)
{
    for (const CodeCase& c : cases)
        EXPECT_EQ(hex(build(QString::fromLatin1(c.argument))), hex(bytes(c.expected)))
            << builder << "(\"" << c.argument << "\")";
}

TEST(SignProtocol, FrameBuildersExistOnlyForTypeZero)
{
    EXPECT_EQ(hex(GetPacketHeader(0)), "01 01 01 01 01 01 5A");
    EXPECT_EQ(hex(GetEndOfTransmission(0)), "04");
    EXPECT_EQ(hex(GetSinglePageStart(0)), "1B 30 62 09 1D 34 31");
    EXPECT_EQ(hex(GetPageStart(0)), "1B 22 62 1E 31");
    // For other types these builders give nothing, so a packet for type 1 has neither header nor
    // end byte, as the soft reset test shows.
    for (std::uint8_t type : { 1, 2, 255 }) {
        EXPECT_TRUE(GetPacketHeader(type).isEmpty());
        EXPECT_TRUE(GetEndOfTransmission(type).isEmpty());
        EXPECT_TRUE(GetSinglePageStart(type).isEmpty());
        EXPECT_TRUE(GetPageStart(type).isEmpty());
    }
    // The command takes no type. Its last byte is the file label, here "A" as 41.
    EXPECT_EQ(hex(GetTextFileCommand(QStringLiteral("A"))), "02 41 41");
}

TEST(SignProtocol, ColourTableByNameNumberAndFallback)
{
    // Names match in any case and numbers by value, so "01" is Red, but a space, a sign or a
    // decimal point makes the text unknown. Unknown texts get the code of AutoColor. The second
    // byte is a character: number 9 gives 39 ("9") and number 10 gives 41 ("A"), so it cannot be
    // had by adding the number to 30 throughout.
    expectTable("GetColorCode", GetColorCode,
        { { "red", "1C 31" }, { "Red", "1C 31" }, { "RED", "1C 31" }, { "1", "1C 31" }, { "01", "1C 31" },
            { "Green", "1C 32" }, { "amber", "1C 33" }, { "DimRed", "1C 34" }, { "DIMGREEN", "1C 35" },
            { "Brown", "1C 36" }, { "Orange", "1C 37" }, { "Yellow", "1C 38" }, { "8", "1C 38" },
            { "Rainbow1", "1C 39" }, { "Rainbow2", "1C 41" }, { "10", "1C 41" }, { "Mix", "1C 42" }, { "11", "1C 42" },
            { "AutoColor", "1C 43" }, { "0", "1C 43" }, { "", "1C 43" }, { "12", "1C 43" }, { "Purple", "1C 43" },
            { " Red", "1C 43" }, { "+1", "1C 43" }, { "1.0", "1C 43" } });
}

TEST(SignProtocol, FontTableFallsBackToS7)
{
    // The numbers do not run along with the codes: 0 gives 31, 3 gives 36 and 5 gives 39, so the
    // code has to come from a table. Number 6 is past the end and gets 1A 33, the code of S7, as
    // an empty text does.
    expectTable("GetFontCode", GetFontCode,
        { { "S5", "1A 31" }, { "0", "1A 31" }, { "S7", "1A 33" }, { "", "1A 33" }, { "F7", "1A 35" }, { "f7", "1A 35" },
            { "s10", "1A 36" }, { "3", "1A 36" }, { "FFull", "1A 38" }, { "SFULL", "1A 39" }, { "5", "1A 39" },
            { "6", "1A 33" }, { "Huge", "1A 33" } });
}

TEST(SignProtocol, PositionTableFallsBackToFill)
{
    // Numbers 0 to 3 give 30, 22, 20 and 26, so here too the code follows no order.
    expectTable("GetPositionCode", GetPositionCode,
        { { "Top", "1B 22" }, { "1", "1B 22" }, { "middle", "1B 20" }, { "BOTTOM", "1B 26" }, { "3", "1B 26" },
            { "Fill", "1B 30" }, { "0", "1B 30" }, { "", "1B 30" }, { "Left", "1B 30" } });
}

// The code is 1B, the position byte and the mode byte. Each part falls back on its own: "Dance" at
// Middle keeps the position byte 20 and only the mode becomes the automatic 6F. The mode bytes
// pass over 6E, which introduces the special codes.
TEST(SignProtocol, ModeCodeFollowsThePosition)
{
    struct Case {
        const char* mode;
        const char* position;
        const char* expected;
    };
    const Case cases[] = {
        { "Hold", "Fill", "1B 30 62" },
        { "", "", "1B 30 6F" },
        { "hold", "top", "1B 22 62" },
        { "2", "1", "1B 22 62" },
        { "Rotate", "", "1B 30 61" },
        { "Flash", "", "1B 30 63" },
        { "RollUp", "", "1B 30 65" },
        { "RollDown", "", "1B 30 66" },
        { "RollLeft", "", "1B 30 67" },
        { "RollRight", "", "1B 30 68" },
        { "WipeUp", "", "1B 30 69" },
        { "WipeDown", "", "1B 30 6A" },
        { "WipeLeft", "", "1B 30 6B" },
        { "WipeRight", "", "1B 30 6C" },
        { "Scroll", "", "1B 30 6D" },
        { "AutoMode", "", "1B 30 6F" },
        { "0", "", "1B 30 6F" },
        { "RollIn", "", "1B 30 70" },
        { "13", "", "1B 30 70" },
        { "RollOut", "", "1B 30 71" },
        { "WipeIn", "", "1B 30 72" },
        { "WipeOut", "", "1B 30 73" },
        { "CompressedRotate", "Bottom", "1B 26 74" },
        { "17", "", "1B 30 74" },
        { "18", "", "1B 30 6F" },
        { "Dance", "Middle", "1B 20 6F" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            hex(GetModeCode(QString::fromLatin1(c.mode), QString::fromLatin1(c.position))), hex(bytes(c.expected)))
            << c.mode << " at " << c.position;
}

// A known special code has four bytes, with 6E and a digit from 30 to 37 at the end. An unknown
// one shrinks to the three bytes of the automatic mode, so the length of a packet depends on it.
TEST(SignProtocol, SpecialCodeFallsBackToAutomaticMode)
{
    struct Case {
        const char* special;
        const char* expected;
    };
    const Case cases[] = {
        { "Twinkle", "1B 30 6E 30" },
        { "0", "1B 30 6E 30" },
        { "sparkle", "1B 30 6E 31" },
        { "SNOW", "1B 30 6E 32" },
        { "Interlock", "1B 30 6E 33" },
        { "Switch", "1B 30 6E 34" },
        { "Slide", "1B 30 6E 35" },
        { "Spray", "1B 30 6E 36" },
        { "Starburst", "1B 30 6E 37" },
        { "7", "1B 30 6E 37" },
        { "8", "1B 30 6F" },
        { " ", "1B 30 6F" },
        { "Fireworks", "1B 30 6F" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(GetSpecialCode(QString::fromLatin1(c.special), QStringLiteral("Fill"))), hex(bytes(c.expected)))
            << c.special;
    // The position byte is set for special codes just as it is for modes.
    EXPECT_EQ(hex(GetSpecialCode(QStringLiteral("Twinkle"), QStringLiteral("Top"))), "1B 22 6E 30");
}

TEST(SignProtocol, SpeedMatchesOnlyTheFiveDigitsExactly)
{
    // The text is compared as it stands and not as a number: "03" is unknown here, although "01"
    // is accepted as a colour. There is no fallback either, and an unknown speed adds no bytes.
    expectTable("GetSpeedCode", GetSpeedCode,
        { { "1", "15" }, { "2", "16" }, { "3", "17" }, { "4", "18" }, { "5", "19" }, { "6", "" }, { "03", "" },
            { "", "" }, { " 3", "" }, { "3.0", "" }, { "0", "" } });
}

TEST(SignProtocol, FlashCodeIsOnOnlyForOne)
{
    EXPECT_EQ(hex(GetFlashCode(1)), "07 31");
    // Other values that are not zero, such as 2 and -1, count as off as well.
    for (std::int16_t flag : { 0, 2, -1 })
        EXPECT_EQ(hex(GetFlashCode(flag)), "07 30") << flag;
}

TEST(SignPackets, MemoryConfigurationIsTheGolden750Bytes)
{
    const QByteArray golden = LumarollTest::readHexFixture(QStringLiteral("memory-configuration-00-0020.hex"));
    // The length of the fixture is checked first, so that a damaged fixture is not taken for a
    // wrong packet.
    ASSERT_EQ(golden.size(), 750);
    const QByteArray packet = SignPackets::memoryConfiguration(0, QStringLiteral("00"), QByteArray("0020"));
    EXPECT_EQ(packet.size(), 750);
    EXPECT_EQ(hex(packet), hex(golden));
    // The STRING size reaches every one of the 65 STRING entries and nothing else.
    const QByteArray other = SignPackets::memoryConfiguration(0, QStringLiteral("00"), QByteArray("7FFE"));
    // The size is written with four characters whatever its value, so the packet keeps its length.
    EXPECT_EQ(other.size(), 750);
    EXPECT_EQ(other.count("BL7FFE0000"), 65);
    // No entry may be left with the size of the first packet.
    EXPECT_EQ(other.count("BL0020"), 0);
}

TEST(SignPackets, StringSizeTextKeepsOneTo32766)
{
    struct Case {
        int size;
        const char* text;
    };
    // The size becomes four hex digits with leading zeros, so 255 is "00FF" and 32766 is "7FFE".
    // Outside 1 to 32766 the text is that of 32, "0020"; this covers 0, negative sizes and 32767.
    const Case cases[] = { { 32, "0020" }, { 255, "00FF" }, { 1, "0001" }, { 32766, "7FFE" }, { 0, "0020" },
        { -1, "0020" }, { 32767, "0020" } };
    for (const Case& c : cases)
        EXPECT_EQ(SignPackets::stringSizeText(c.size), QByteArray(c.text)) << c.size;
}

TEST(SignPackets, CommandPacketsForAddressZeroZero)
{
    const QString all = QStringLiteral("00");
    // The order is header, address, 02, command and the end byte 04. The address goes out as two
    // characters, so "00" is 30 30 and not a single zero byte.
    EXPECT_EQ(hex(SignPackets::runSequence(0, all)), "01 01 01 01 01 01 5A 30 30 02 45 2E 53 4C 41 04");
    EXPECT_EQ(hex(SignPackets::softReset(0, all)), "01 01 01 01 01 01 5A 30 30 02 45 2C 04");
    // Type 1 has no header and no end byte, and only the address and the command remain.
    EXPECT_EQ(hex(SignPackets::softReset(1, all)), "30 30 02 45 2C");
    EXPECT_EQ(hex(SignPackets::blankTextFile(0, all)), "01 01 01 01 01 01 5A 30 30 02 41 41 20 04");
    EXPECT_EQ(hex(SignPackets::blankStringFile(0, all, 0)), "01 01 01 01 01 01 5A 30 30 02 47 20 20 04");
    // The file number is added to 20, the label of file 0, so file 2 has the label 22.
    EXPECT_EQ(hex(SignPackets::blankStringFile(0, all, 2)), "01 01 01 01 01 01 5A 30 30 02 47 22 20 04");
    // The address "7F" is sent as the characters 37 and 46.
    EXPECT_EQ(hex(SignPackets::softReset(0, QStringLiteral("7F"))), "01 01 01 01 01 01 5A 37 46 02 45 2C 04");
}

TEST(SignPackets, QuickDisplayWorkedExamples)
{
    const QString all = QStringLiteral("00");
    const QString player = QStringLiteral("PLAYER 1  120");
    struct Case {
        const char* what;
        SignPackets::QuickDisplayArgs args;
        const char* expected;
    };
    // The arguments are text, colour, font, mode, special and position. A special code takes the
    // place of the mode, so "ring-in" has 6E 30 where "player line" has 62. A special of one space
    // is not empty and therefore also displaces Hold; being unknown, it ends as the automatic 6F.
    const Case cases[] = {
        { "player line", { player, "Red", "S7", "Hold", "", "Fill" },
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 1C 31 1A 33 50 4C 41 59 45 52 20 31 20 20 31 32 30 04" },
        { "ring-in", { player, "Yellow", "S7", "Hold", "Twinkle", "Fill" },
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 6E 30 1C 38 1A 33 50 4C 41 59 45 52 20 31 20 20 31 32 30 04" },
        { "blank", {}, "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 6F 1C 43 1A 33 04" },
        { "title", { "Quad", "Rainbow1", "F7", "Hold", "", "Fill" },
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 1C 39 1A 35 51 75 61 64 04" },
        { "unknown colour", { "X", "Purple", "", "", "", "" },
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 6F 1C 43 1A 33 58 04" },
        { "blank special", { "X", "", "", "Hold", " ", "" },
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 6F 1C 43 1A 33 58 04" },
    };
    for (const Case& c : cases) {
        const QByteArray packet = SignPackets::quickDisplay(0, all, c.args);
        EXPECT_EQ(hex(packet), hex(bytes(c.expected))) << c.what;
    }
    // 7 bytes of header, 2 of address, 3 of command, 3 of mode, 2 of colour, 2 of font, 13 of text
    // and the end byte make 33. A special code is one byte longer than a mode, and without the
    // text 20 remain.
    EXPECT_EQ(SignPackets::quickDisplay(0, all, cases[0].args).size(), 33);
    EXPECT_EQ(SignPackets::quickDisplay(0, all, cases[1].args).size(), 34);
    EXPECT_EQ(SignPackets::quickDisplay(0, all, cases[2].args).size(), 20);
    // Colour names in any case and by number give one and the same packet.
    for (const char* red : { "red", "RED", "Red", "1" }) {
        // Only the colour of the copy is changed, so a difference between the packets can come
        // from nothing else.
        SignPackets::QuickDisplayArgs args = cases[0].args;
        args.color = QString::fromLatin1(red);
        EXPECT_EQ(SignPackets::quickDisplay(0, all, args), SignPackets::quickDisplay(0, all, cases[0].args)) << red;
    }
}

TEST(SignPackets, StringFileWritesAreToldApart)
{
    // The two writes differ in the byte after 02, which is 47 for a string file and 41 for a text
    // file. Searching the whole packet for 47 would not do, since the text can contain it.
    EXPECT_TRUE(SignPackets::writesStringFile(SignPackets::blankStringFile(0, QStringLiteral("00"), 0)));
    EXPECT_FALSE(SignPackets::writesStringFile(SignPackets::blankTextFile(0, QStringLiteral("00"))));
    // A "G" in the text of a text file is not a STRING write.
    EXPECT_FALSE(SignPackets::writesStringFile(
        SignPackets::quickDisplay(0, QStringLiteral("00"), { "GG", "", "", "", "", "" })));
}

TEST(SignPackets, SerialBufferAndSettings)
{
    struct Case {
        qsizetype length;
        std::optional<int> buffer;
    };
    // Up to 510 bytes the buffer is 512; from 511 on it is the length plus 16, so 511 gives 527.
    // The largest result is 32767, from 32751 bytes. One byte more would need 32768, and no size
    // is returned.
    const Case cases[]
        = { { 13, 512 }, { 510, 512 }, { 511, 527 }, { 750, 766 }, { 32751, 32767 }, { 32752, std::nullopt } };
    for (const Case& c : cases)
        EXPECT_EQ(SignPackets::serialOutputBufferSize(c.length), c.buffer) << c.length;
    // The parity is shortened to its first letter and placed between the baud rate and the data
    // bits.
    EXPECT_EQ(SignPackets::serialSettingsText(9600, QStringLiteral("None"), 8, 1), QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(SignPackets::serialSettingsText(19200, QStringLiteral("Space"), 7, 2), QStringLiteral("19200,S,7,2"));
    EXPECT_EQ(SignPackets::serialSettingsText(115200, QStringLiteral("Even"), 8, 1), QStringLiteral("115200,E,8,1"));
}

} // namespace

namespace {

// Every published member, by its name without the prefix and by its number, selects the
// same code: the enumerations and the protocol tables agree.
TEST(SignProtocol, EnumerationNamesAndNumbersSelectTheSameCode)
{
    // The number comes from the enumeration and the name is written out by hand, so a change on
    // either side alone shows up as a difference.
    struct Member {
        const char* name;
        int number;
    };
    const Member colors[] = { { "AutoColor", qwbColorAutoColor }, { "Red", qwbColorRed }, { "Green", qwbColorGreen },
        { "Amber", qwbColorAmber }, { "DimRed", qwbColorDimRed }, { "DimGreen", qwbColorDimGreen },
        { "Brown", qwbColorBrown }, { "Orange", qwbColorOrange }, { "Yellow", qwbColorYellow },
        { "Rainbow1", qwbColorRainbow1 }, { "Rainbow2", qwbColorRainbow2 }, { "Mix", qwbColorMix } };
    const Member fonts[] = { { "S5", qwbFontS5 }, { "S7", qwbFontS7 }, { "F7", qwbFontF7 }, { "S10", qwbFontS10 },
        { "FFull", qwbFontFFull }, { "SFull", qwbFontSFull } };
    const Member positions[] = { { "Fill", qwbPositionFill }, { "Top", qwbPositionTop },
        { "Middle", qwbPositionMiddle }, { "Bottom", qwbPositionBottom } };
    const Member modes[] = { { "AutoMode", qwbModeAutoMode }, { "Rotate", qwbModeRotate }, { "Hold", qwbModeHold },
        { "Flash", qwbModeFlash }, { "RollUp", qwbModeRollUp }, { "RollDown", qwbModeRollDown },
        { "RollLeft", qwbModeRollLeft }, { "RollRight", qwbModeRollRight }, { "WipeUp", qwbModeWipeUp },
        { "WipeDown", qwbModeWipeDown }, { "WipeLeft", qwbModeWipeLeft }, { "WipeRight", qwbModeWipeRight },
        { "Scroll", qwbModeScroll }, { "RollIn", qwbModeRollIn }, { "RollOut", qwbModeRollOut },
        { "WipeIn", qwbModeWipeIn }, { "WipeOut", qwbModeWipeOut }, { "CompressedRotate", qwbModeCompressedRotate } };
    const Member specials[] = { { "Twinkle", qwbSpecialTwinkle }, { "Sparkle", qwbSpecialSparkle },
        { "Snow", qwbSpecialSnow }, { "Interlock", qwbSpecialInterlock }, { "Switch", qwbSpecialSwitch },
        { "Slide", qwbSpecialSlide }, { "Spray", qwbSpecialSpray }, { "Starburst", qwbSpecialStarburst } };

    // Each member is built twice, from its name and from its number as text, and the codes by name
    // are gathered to be counted. The builder is passed in, so that those needing a position can
    // be wrapped to take one argument.
    const auto check = [](const char* kind, std::span<const Member> members, auto build) {
        QSet<QByteArray> codes;
        for (const Member& m : members) {
            const QByteArray byName = build(QString::fromLatin1(m.name));
            EXPECT_EQ(byName, build(QString::number(m.number))) << kind << ' ' << m.name;
            codes.insert(byName);
        }
        // Equality alone is not enough: if a name and its number were both unknown, both would get
        // the fallback code and still agree. A second member with the code of the fallback makes
        // the set smaller than the list, and the count reveals it.
        EXPECT_EQ(codes.size(), qsizetype(members.size())) << kind << ": every member has its own code";
    };
    check("colour", colors, [](const QString& v) { return GetColorCode(v); });
    check("font", fonts, [](const QString& v) { return GetFontCode(v); });
    check("position", positions, [](const QString& v) { return GetPositionCode(v); });
    // The empty position gives the same byte for every mode, so the codes can differ only in the
    // mode itself. The special codes below are treated alike.
    check("mode", modes, [](const QString& v) { return GetModeCode(v, QString()); });
    check("special", specials, [](const QString& v) { return GetSpecialCode(v, QString()); });
    // These values are checked as plain numbers. The speeds must match the digits "1" to "5" that
    // the speed builder accepts, and the flash value must be 1, as any other tested value switches
    // flashing off.
    EXPECT_EQ(qwbSpeed1, 1);
    EXPECT_EQ(qwbSpeed5, 5);
    EXPECT_EQ(qwbFlashOn, 1);
    EXPECT_EQ(qwbStateAlarm, 2);
}

} // namespace
