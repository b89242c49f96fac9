// Report lengths learned from HID report descriptors.
#include "transceiver/ReportDescriptor.h"
#include "tests/transceiver/TransceiverTestSupport.h"

#include <gtest/gtest.h>

using TransceiverTest::Hex;

namespace {
// Vendor page, one application collection around the given items.
std::vector<std::uint8_t> Collection(const std::string& items)
{
    return Hex("06 00 FF 09 01 A1 01 " + items + " C0");
}
} // namespace

TEST(ReportDescriptor, LengthsOfCommonLayouts)
{
    const struct {
        const char* name;
        std::vector<std::uint8_t> descriptor;
        int input;
        int output;
        bool numbered;
    } cases[] = {
        // Two input bytes, five output bytes, no report ids: the id byte (0) still counts.
        { "unnumbered", Collection("75 08 95 02 09 01 81 02 95 05 09 02 91 02"), 3, 6, false },
        // Report 1 has 8 input bytes, report 2 has 16: the longest counts, plus its id.
        { "numbered", Collection("85 01 75 08 95 08 81 02 85 02 95 10 81 02 85 03 95 04 91 02"), 17, 5, true },
        { "input only", Collection("75 08 95 08 81 02"), 9, 0, false },
        // 3 one-bit fields and a 5-bit pad make one byte.
        { "bit fields", Collection("75 01 95 03 81 02 75 05 95 01 81 03"), 2, 0, false },
        // Feature reports take no part.
        { "feature", Collection("75 08 95 03 81 02 95 40 B1 02"), 4, 0, false },
        // Push keeps the 8-bit size; the 16-bit one in between is dropped by Pop.
        { "push and pop", Collection("75 08 95 01 A4 75 10 95 02 81 02 B4 81 02"), 6, 0, false },
        // A long item is stepped over whole.
        { "long item", Collection("FE 02 10 AA BB 75 08 95 02 81 02"), 3, 0, false },
        // Two-byte and four-byte item data.
        { "wide data", Collection("75 08 96 00 01 81 02 97 02 00 00 00 91 02"), 257, 3, false },
        { "empty", {}, 0, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lengths = ParseReportDescriptor(c.descriptor);
        ASSERT_TRUE(lengths.has_value());
        EXPECT_EQ(lengths->input, c.input);
        EXPECT_EQ(lengths->output, c.output);
        EXPECT_EQ(lengths->numbered, c.numbered);
    }
}

TEST(ReportDescriptor, MalformedDescriptorsGiveNothing)
{
    EXPECT_FALSE(ParseReportDescriptor(Hex("06 00")).has_value()); // ends inside an item
    EXPECT_FALSE(ParseReportDescriptor(Hex("75 08 95")).has_value());
    EXPECT_FALSE(ParseReportDescriptor(Hex("FE 05 10 AA")).has_value()); // long item cut short
    EXPECT_FALSE(ParseReportDescriptor(Hex("FE 05")).has_value());
    EXPECT_FALSE(ParseReportDescriptor(Hex("B4")).has_value()); // pop without push
}
