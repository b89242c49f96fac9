// Decoding of the transceiver's input reports into buzzer and button, for both models.
#include "tests/transceiver/TransceiverTestSupport.h"
#include "transceiver/ReportChecksum.h"
#include "transceiver/TransceiverData.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using TransceiverTest::Hex;
using TransceiverTest::InputFrame;

namespace {
// Checks how raw report bytes become a buzzer number and a button name. ParseBytes decodes with a
// new TransceiverData for each call, so cases cannot influence one another; one test reuses an
// object on purpose to show what a second report leaves behind. Short reports are four bytes
// around a 16-bit code, and framed reports carry a marker, a length, a direction, an id, a button
// and an exclusive-or check byte. A buzzer of -1 means that the bytes decoded to nothing.
struct Decoded {
    int remote;
    QString button;
};

Decoded ParseBytes(const std::vector<std::uint8_t>& bytes)
{
    TransceiverData data;
    data.Parse(bytes);
    return { data.Remote(), data.Button() };
}

// The code goes in high byte first, between two zero bytes: 419 becomes 00 01 A3 00.
std::vector<std::uint8_t> ShortReport(int code)
{
    return { 0, static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF), 0 };
}

// The code table as the device documents it, written out independently of the decoder.
std::map<int, std::pair<int, QString>> ExpectedShortCodes()
{
    // Each pair is a decade's first buzzer and its base code. The blocks do not follow buzzer
    // order: 71 to 80 start at 37, below 1 to 10 at 97, and 31 to 40 come before 21 to 30.
    const std::pair<int, int> decades[]
        = { { 1, 97 }, { 11, 157 }, { 21, 277 }, { 31, 217 }, { 41, 337 }, { 51, 397 }, { 61, 457 }, { 71, 37 } };
    const std::pair<const char*, int> offsets[] = { { "D", 0 }, { "C", 10 }, { "B", 20 }, { "A", 30 } };
    std::map<int, std::pair<int, QString>> codes;
    for (const auto& [first, block] : decades) {
        for (int remote = first; remote < first + 10; ++remote) {
            // remote % 10 puts the tenth buzzer first in its block: button A of buzzer 10 is 97 +
            // 30 + 0 = 127, and button A of buzzer 1 is 97 + 30 + 1 = 128.
            for (const auto& [button, offset] : offsets)
                codes[block + offset + remote % 10] = { remote, QString::fromLatin1(button) };
        }
    }
    // BUZZ codes equal the buzzer number up to 20 and then skip 21 to 26, so buzzer 21 has code 27
    // and buzzer 30 has 36, just below the first button code, 37.
    for (int remote = 1; remote <= 30; ++remote)
        codes[remote <= 20 ? remote : remote + 6] = { remote, QStringLiteral("BUZZ") };
    return codes;
}
} // namespace

TEST(ShortReport, WorkedExamples)
{
    const struct {
        const char* bytes;
        int remote;
        const char* button;
    } cases[] = {
        { "00 00 80 00", 1, "A" }, // 128
        { "00 00 7F 00", 10, "A" }, // 127
        { "00 01 98 00", 51, "C" }, // 408
        { "00 01 8E 00", 51, "D" }, // 398
        { "00 01 A3 00", 52, "B" }, // 419
        { "00 00 0B 00", 11, "BUZZ" }, { "00 00 25 00", 80, "D" }, // 37
        { "00 00 1B 00", 21, "BUZZ" }, // 27
        { "00 00 24 00", 30, "BUZZ" }, // 36
        { "00 00 15 00", -1, "" }, // 21: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Decoded decoded = ParseBytes(Hex(c.bytes));
        EXPECT_EQ(decoded.remote, c.remote);
        EXPECT_EQ(decoded.button, QString::fromLatin1(c.button));
    }
}

TEST(ShortReport, EveryCodeDecodesAsTheTableSaysAndNoOtherCodeMeansAnything)
{
    const auto expected = ExpectedShortCodes();
    // Assigning to the map would silently overwrite a repeated code, so the size has to be
    // checked: 8 decades of 10 buzzers with 4 buttons, plus 30 BUZZ codes, make 350.
    ASSERT_EQ(expected.size(), 350u); // the table's codes are all different
    int matches = 0;
    // Goes through every value two bytes can hold. The asserts stop at the first wrong code
    // instead of printing thousands of failures.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const Decoded decoded = ParseBytes(ShortReport(code));
        const auto it = expected.find(code);
        if (it == expected.end()) {
            ASSERT_EQ(decoded.remote, -1) << "code " << code;
            ASSERT_TRUE(decoded.button.isEmpty()) << "code " << code;
            continue;
        }
        ++matches;
        ASSERT_EQ(decoded.remote, it->second.first) << "code " << code;
        ASSERT_EQ(decoded.button, it->second.second) << "code " << code;
    }
    // Shows that the loop met every table entry, so none lies outside 16 bits.
    EXPECT_EQ(matches, 350);
}

TEST(ShortReport, UnassignedRangesDecodeToNothing)
{
    // Both ends of each gap between blocks. For example, 77 follows the block ending at 37 + 39 =
    // 76, 96 precedes the one starting at 97, and 497 follows the last code, 496.
    for (int code : { 0, 21, 26, 77, 96, 137, 156, 197, 216, 257, 276, 317, 336, 377, 396, 437, 456, 497, 0xFFFF }) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ParseBytes(ShortReport(code)).remote, -1);
    }
}

TEST(ShortReport, ReportIdOrTrailingByteNotZeroMatchesNothing)
{
    // Apart from the changed byte, both are the valid report 128 for buzzer 1, button A.
    EXPECT_EQ(ParseBytes(Hex("01 00 80 00")).remote, -1);
    EXPECT_EQ(ParseBytes(Hex("00 00 80 01")).remote, -1);
    // Five bytes are not a short report, whatever they hold.
    EXPECT_EQ(ParseBytes(Hex("00 00 80 00 00")).remote, -1);
}

// Parse sets Remote back to -1 on failure but leaves Button alone, so Remote is what tells whether
// the latest report decoded.
TEST(Parse, ASecondReportThatDecodesToNothingKeepsTheButton)
{
    TransceiverData data;
    data.Parse(Hex("00 00 80 00"));
    data.Parse(Hex("00 00 15 00"));
    EXPECT_EQ(data.Remote(), -1);
    EXPECT_EQ(data.Button(), QStringLiteral("A"));
    data.Parse(InputFrame(3, 9, 5)); // too short for a frame
    EXPECT_EQ(data.Remote(), -1);
    EXPECT_EQ(data.Button(), QStringLiteral("A"));
}

TEST(Parse, ANewObjectHasNoBuzzerAndNoButton)
{
    const TransceiverData data;
    EXPECT_EQ(data.Remote(), -1);
    EXPECT_TRUE(data.Button().isEmpty());
}

TEST(FramedReport, IdsMapToBuzzers)
{
    // An id ending in 0 is the tenth buzzer of its decade and gains 10: 0 gives 10 and 250 gives
    // 260. Other ids stay as they are, so 255 is still 255.
    const std::pair<int, int> cases[] = { { 1, 1 }, { 9, 9 }, { 0, 10 }, { 11, 11 }, { 10, 20 }, { 20, 30 }, { 30, 40 },
        { 40, 50 }, { 50, 60 }, { 60, 70 }, { 70, 80 }, { 80, 90 }, { 90, 100 }, { 255, 255 }, { 250, 260 } };
    for (const auto& [id, remote] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ParseBytes(InputFrame(static_cast<std::uint8_t>(id), 4)).remote, remote);
    }
}

TEST(FramedReport, ButtonCodes)
{
    // ERROR is tried at 6, the first code after BUZZ, and at 255, the largest a byte can hold.
    const std::pair<int, const char*> cases[] = { { 0, "POWERED" }, { 1, "D" }, { 2, "C" }, { 3, "B" }, { 4, "A" },
        { 5, "BUZZ" }, { 6, "ERROR" }, { 255, "ERROR" } };
    for (const auto& [code, button] : cases) {
        SCOPED_TRACE(code);
        const Decoded decoded = ParseBytes(InputFrame(5, static_cast<std::uint8_t>(code)));
        EXPECT_EQ(decoded.remote, 5); // a valid frame always names a buzzer
        EXPECT_EQ(decoded.button, QString::fromLatin1(button));
    }
}

TEST(FramedReport, InvalidFramesDecodeToNothing)
{
    // The check byte of this 9-byte array is at index 6, one below the frame's length.
    auto badChecksum = InputFrame(5, 4);
    badChecksum[6] ^= 0x01;
    auto toDevice = InputFrame(5, 4);
    toDevice[3] = 1;
    toDevice[6] ^= 1; // checksum still right, so only the direction is wrong
    auto badMarker = InputFrame(5, 4);
    // FA to FB flips the lowest bit, and the next line flips the same bit in the check byte, so
    // only the marker can be the reason for refusal.
    badMarker[1] = 0xFB;
    badMarker[6] ^= 0x01;
    auto checkOutside = InputFrame(5, 4);
    checkOutside[2] = 10; // check byte at index 9 of a 9-byte array
    // The check byte would be at index -1.
    auto lengthZero = InputFrame(5, 4);
    lengthZero[2] = 0;
    // With length 2 the checksum covers no bytes and is 0, which the marker FA does not equal.
    auto lengthTwo = InputFrame(5, 4); // check byte would be the marker itself
    lengthTwo[2] = 2;

    // The arrays in the last four entries end before index 5, where the button is, so they must be
    // refused without reading it.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        { "bad checksum", badChecksum },
        { "frame to the device", toDevice },
        { "bad marker", badMarker },
        { "check byte outside", checkOutside },
        { "length 0", lengthZero },
        { "length 2", lengthTwo },
        { "empty", {} },
        { "one byte", Hex("00") },
        { "three bytes", Hex("00 FA 01") },
        { "five bytes", Hex("00 FA 01 00 05") },
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParseBytes(bytes).remote, -1);
    }
}

TEST(FramedReport, LengthOneChecksNothingAndIsValid)
{
    // The check byte is index 0 and covers no bytes: valid when index 0 is 0.
    EXPECT_EQ(ParseBytes(Hex("00 FA 01 00 07 03")).remote, 7);
    EXPECT_EQ(ParseBytes(Hex("00 FA 01 00 07 03")).button, QStringLiteral("B"));
    // The checksum over no bytes is 0, but index 0 holds 1.
    EXPECT_EQ(ParseBytes(Hex("01 FA 01 00 07 03")).remote, -1);
}

TEST(FramedReport, NothingAfterTheCheckByteIsLookedAt)
{
    // A longer array does not move the check byte, which stays at index 6.
    auto frame = InputFrame(42, 2, 20);
    for (std::size_t i = 7; i < frame.size(); ++i)
        frame[i] = 0xEE;
    const Decoded decoded = ParseBytes(frame);
    EXPECT_EQ(decoded.remote, 42);
    EXPECT_EQ(decoded.button, QStringLiteral("C"));
}

TEST(ReportChecksum, ExclusiveOrOfIndicesOneToCount)
{
    const auto bytes = Hex("FF 01 02 04 08");
    // Counts below 1 cover no bytes, and the result is then 0.
    EXPECT_EQ(ReportChecksum(0, bytes), 0);
    EXPECT_EQ(ReportChecksum(-3, bytes), 0);
    EXPECT_EQ(ReportChecksum(1, bytes), 0x01);
    EXPECT_EQ(ReportChecksum(3, bytes), 0x07); // index 0 never counts
    EXPECT_EQ(ReportChecksum(4, bytes), 0x0F);
    // The count is limited to the last index, 4, so the result equals the one before.
    EXPECT_EQ(ReportChecksum(40, bytes), 0x0F); // never reads past the end
}
