// The LED output reports of both transceiver models, as bytes on the wire.
#include "transceiver/LedReports.h"
#include "tests/transceiver/TransceiverTestSupport.h"

#include <gtest/gtest.h>

using TransceiverTest::Hex;
using TransceiverTest::ToHex;

namespace {
// Labels the SCOPED_TRACE lines, so a failure in a table-driven test names its command and buzzer.
// The switch has no default, which lets a compiler warn when a new LedCommand is not handled.
const char* NameOf(LedCommand command)
{
    switch (command) {
    case LedCommand::Off:
        return "LEDOff";
    case LedCommand::On:
        return "LEDOn";
    case LedCommand::OnShort:
        return "LEDOnShort";
    case LedCommand::Flash:
        return "LEDFlash";
    }
    return "?";
}
} // namespace

// Pins the code byte for each command. Buzzers 1 to 20 add a base of 0, 40, 80 or 120 for OnShort,
// On, Flash and Off; from 21 to 30 the code is 6 higher, so On gives 60 for buzzer 20 but 67 for
// 21. Zero and below give 201, 202 and 203 for On, Flash and Off, whereas OnShort sends 0 for
// buzzer 0 and nothing for -1. Numbers above 30 produce no report.
TEST(ShortLedReport, CodesPerMethodAndBuzzer)
{
    // Marks the cases without a report. It is negative because 0 is a real code, the one OnShort
    // sends for buzzer 0.
    constexpr int kNothing = -1;
    const struct {
        LedCommand command;
        int remote;
        int code;
    } cases[] = {
        { LedCommand::OnShort, 5, 5 },
        { LedCommand::OnShort, 1, 1 },
        { LedCommand::OnShort, 20, 20 },
        { LedCommand::OnShort, 21, 0x1B },
        { LedCommand::OnShort, 30, 36 },
        { LedCommand::OnShort, 0, 0 },
        { LedCommand::OnShort, -1, kNothing },
        { LedCommand::OnShort, 31, kNothing },
        { LedCommand::On, -3, 201 },
        { LedCommand::On, 0, 201 },
        { LedCommand::On, 1, 41 },
        { LedCommand::On, 20, 60 },
        { LedCommand::On, 21, 67 },
        { LedCommand::On, 30, 76 },
        { LedCommand::On, 31, kNothing },
        { LedCommand::Flash, 0, 202 },
        { LedCommand::Flash, 20, 100 },
        { LedCommand::Flash, 21, 107 },
        { LedCommand::Flash, 30, 116 },
        { LedCommand::Flash, 80, kNothing },
        { LedCommand::Off, 0, 203 },
        { LedCommand::Off, -32768, 203 },
        { LedCommand::Off, 1, 121 },
        { LedCommand::Off, 20, 140 },
        { LedCommand::Off, 21, 147 },
        { LedCommand::Off, 30, 156 },
        { LedCommand::Off, 130, kNothing },
        { LedCommand::Off, 32767, kNothing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.command)) + " " + std::to_string(c.remote));
        const auto report = BuildShortLedReport(c.command, c.remote, 9);
        if (c.code == kNothing) {
            EXPECT_FALSE(report.has_value());
            continue;
        }
        ASSERT_TRUE(report.has_value());
        // 0, "cmd", the code, 0, then zeros up to the output report length.
        std::vector<std::uint8_t> expected { 0, 0x63, 0x6D, 0x64, static_cast<std::uint8_t>(c.code), 0, 0, 0, 0 };
        EXPECT_EQ(ToHex(*report), ToHex(expected));
    }
}

// The length argument decides the size of the result: 6 pads after the code, 4 cuts the code off,
// and 0 gives a report that is present but empty, which is not the same as no report.
TEST(ShortLedReport, GoldenBytesAndOutputLength)
{
    EXPECT_EQ(ToHex(*BuildShortLedReport(LedCommand::OnShort, 5, 6)), "00 63 6D 64 05 00");
    EXPECT_EQ(ToHex(*BuildShortLedReport(LedCommand::OnShort, 21, 6)), "00 63 6D 64 1B 00");
    EXPECT_EQ(ToHex(*BuildShortLedReport(LedCommand::OnShort, 0, 6)), "00 63 6D 64 00 00");
    EXPECT_EQ(ToHex(*BuildShortLedReport(LedCommand::On, 7, 4)), "00 63 6D 64");
    EXPECT_TRUE(BuildShortLedReport(LedCommand::On, 7, 0)->empty());
}

// Whole frames written out by hand, independent of the checksum loop in the next test. In the
// first, FA ^ 08 ^ 01 ^ 07 ^ 00 ^ 01 = F5, the byte before the closing AF.
TEST(FramedLedReport, GoldenFrames)
{
    const struct {
        LedCommand command;
        int remote;
        const char* bytes;
    } cases[] = {
        { LedCommand::On, 7, "00 FA 08 01 07 00 01 F5 AF" },
        { LedCommand::OnShort, 10, "00 FA 08 01 00 00 02 F1 AF" }, // buzzer 10 is id 0
        { LedCommand::OnShort, 0, "00 FA 08 01 50 00 02 A1 AF" }, // all buzzers: id 80
        { LedCommand::Off, 260, "00 FA 08 01 FA 00 00 09 AF" }, // buzzer 260 is id 250
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.command)) + " " + std::to_string(c.remote));
        const auto report = BuildFramedLedReport(c.command, c.remote, 9);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(ToHex(*report), c.bytes);
    }
}

// Covers how buzzer numbers become ids. The multiples of ten here go out ten lower, 20 as 10 and
// 80 as 70, which keeps buzzer 80 apart from id 80, the one for all buzzers. Zero and negative
// numbers use that id. 256, 259 and 261 do not fit in a byte and give no report, though 260 does,
// as 250.
TEST(FramedLedReport, IdsCommandsAndPadding)
{
    const struct {
        LedCommand command;
        int remote;
        int id; // -1: nothing is sent
    } cases[] = {
        { LedCommand::Off, 1, 1 },
        { LedCommand::On, 20, 10 },
        { LedCommand::Flash, 80, 70 },
        { LedCommand::OnShort, 11, 11 },
        { LedCommand::On, 255, 255 },
        { LedCommand::Off, 0, 80 },
        { LedCommand::On, -1, 80 },
        { LedCommand::Flash, -32768, 80 },
        { LedCommand::OnShort, -5, 80 },
        { LedCommand::On, 256, -1 },
        { LedCommand::Flash, 259, -1 },
        { LedCommand::OnShort, 261, -1 },
        { LedCommand::Off, 32767, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.command)) + " " + std::to_string(c.remote));
        const auto report = BuildFramedLedReport(c.command, c.remote, 16);
        if (c.id < 0) {
            EXPECT_FALSE(report.has_value());
            continue;
        }
        ASSERT_TRUE(report.has_value());
        // Starting from zeros covers byte 5 and the padding from byte 9 to 15, and gives the
        // checksum its starting value.
        std::vector<std::uint8_t> expected(16, 0);
        expected[1] = 0xFA;
        expected[2] = 0x08;
        expected[3] = 0x01;
        expected[4] = static_cast<std::uint8_t>(c.id);
        // The enum's numeric value is itself the command byte, so renumbering LedCommand would
        // change what is sent.
        expected[6] = static_cast<std::uint8_t>(c.command);
        // The checksum leaves out the leading zero and the closing AF. For Off to buzzer 1 it is
        // FA ^ 08 ^ 01 ^ 01 = F2, as the other two bytes are 0.
        for (int i = 1; i <= 6; ++i)
            expected[7] ^= expected[i];
        expected[8] = 0xAF;
        EXPECT_EQ(ToHex(*report), ToHex(expected));
    }
}

// A full frame takes 9 bytes; a length of 5 ends it after the id, without command, checksum or end
// byte, and still yields a report.
TEST(FramedLedReport, ShorterOutputLengthSendsTheFirstBytes)
{
    EXPECT_EQ(ToHex(*BuildFramedLedReport(LedCommand::On, 7, 5)), "00 FA 08 01 07");
}
