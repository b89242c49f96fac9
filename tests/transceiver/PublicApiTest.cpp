// The library as the game sees it: only what the shared library exports.
#include "tests/transceiver/TransceiverTestSupport.h"
#include "tests/common/ScriptedHidDevices.h"
#include "transceiver/Transceiver.h"

#include <gtest/gtest.h>

using namespace TransceiverTest;

// Runs the library from end to end through its exported calls: decoding raw reports, asking
// whether a transceiver is there, polling one and lighting its buzzers. Scripted devices replace
// the hardware, and the event loop has to run before a queued press reaches the handler. The last
// test searches the real system instead, so what it checks depends on the machine.
TEST(TransceiverLibrary, DecodesReportsAndTellsTheTransceiversIds)
{
    TransceiverData data;
    data.Parse(Hex("00 01 A3 00"));
    EXPECT_EQ(data.Remote(), 52);
    EXPECT_EQ(data.Button(), QStringLiteral("B"));
    EXPECT_TRUE(IsTransceiverDevice(0x0003, 0x1003));
    EXPECT_FALSE(IsTransceiverDevice(0x04FE, 0x1003));
}

TEST(TransceiverLibrary, PollsAScriptedTransceiverAndLightsItsBuzzers)
{
    ScriptedHidDevices devices;
    const auto node = devices.Add("/dev/hidraw5", 0x0003, 0x1001, 3, 6);
    // Code 419 is 397 + 20 + 2: button B of buzzer 52.
    node->QueueReport(ShortInput(419));
    EXPECT_TRUE(IsTransceiverPresent(devices));

    Transceiver transceiver(devices);
    std::shared_ptr<TransceiverData> pressed;
    transceiver.SetOnButtonPressed([&](const std::shared_ptr<TransceiverData>& TRData) { pressed = TRData; });
    ASSERT_TRUE(RunEventsUntil([&] { return pressed != nullptr; }));
    EXPECT_EQ(pressed->Remote(), 52);
    EXPECT_FALSE(transceiver.LEDOnShort(pressed->Remote())); // beyond the short model's 30 buzzers
    EXPECT_TRUE(transceiver.LEDOnShort(12));
    ASSERT_EQ(node->WrittenReports().size(), 1u);
    // Zeros fill the report up to the output length of 6 given to Add.
    EXPECT_EQ(ToHex(node->WrittenReports()[0]), "00 63 6D 64 0C 00");
}

TEST(TransceiverLibrary, TheSystemSearchAgreesWithTheObject)
{
    // Whatever this machine has: without a transceiver the object sends nothing.
    const bool present = IsTransceiverPresent();
    Transceiver transceiver;
    if (!present) {
        EXPECT_FALSE(transceiver.LEDOff(0));
    }
}
