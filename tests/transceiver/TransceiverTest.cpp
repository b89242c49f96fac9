// Finding the transceiver, polling it, raising OnButtonPressed and sending LED reports,
// against scripted devices.
#include "transceiver/Transceiver.h"
#include "tests/transceiver/TransceiverTestSupport.h"
#include "tests/common/ScriptedHidDevices.h"
#include "transceiver/TransceiverEngine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace TransceiverTest;

namespace {
// Drives the transceiver against scripted HID nodes that queue input reports, count opens and
// reads, and record what is written. Some tests create a TransceiverEngine and call Timer_Timer by
// hand, one poll per call, so that timing plays no part; others create a Transceiver and let the
// event loop fire the 30 ms poll. A poll takes one report, decodes it and, if it names a buzzer,
// passes a new TransceiverData to the handler.
constexpr std::uint16_t kVendor = 0x0003;
constexpr std::uint16_t kShortModel = 0x1001;
constexpr std::uint16_t kFramedModel = 0x1003;

// The short-report model's input report is 2 data bytes; the framed model's is longer.
constexpr int kShortInputLength = 3;
// LED reports are filled with zeros up to the device's output length, so these two constants set
// the size of the written reports expected below: 9 and 12 bytes.
constexpr int kShortOutputLength = 9;
// One byte more than the frame that InputFrame builds, whose check byte is at index 6. Tests put
// values of their own into the free index 7.
constexpr int kFramedInputLength = 8;
constexpr int kFramedOutputLength = 12;

// One call of the handler. The data is kept after the call, so a test can see whether later polls
// change it. readsSoFar is the node's read count at that moment, which ties the event to the poll
// that raised it.
struct Event {
    std::shared_ptr<TransceiverData> data;
    int readsSoFar;
    QThread* thread;
};

// Tests hold their engine or Transceiver in a local variable, so it is gone before m_devices and
// m_events, which it and its handler refer to.
class TransceiverFixture : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedHidNode> AddShortModel(const std::string& path = "/dev/hidraw1")
    {
        return m_devices.Add(path, kVendor, kShortModel, kShortInputLength, kShortOutputLength);
    }
    std::shared_ptr<ScriptedHidNode> AddFramedModel(const std::string& path = "/dev/hidraw2")
    {
        return m_devices.Add(path, kVendor, kFramedModel, kFramedInputLength, kFramedOutputLength);
    }

    // The handler captures this, so the engine must not outlive the fixture. Without a watched
    // node, readsSoFar is always 0 and tells nothing.
    std::shared_ptr<TransceiverEngine> CreateEngine(const std::shared_ptr<ScriptedHidNode>& watched = nullptr)
    {
        auto engine = TransceiverEngine::Create(m_devices);
        engine->SetOnButtonPressed([this, watched](const std::shared_ptr<TransceiverData>& TRData) {
            m_events.push_back({ TRData, watched ? watched->ReadCount() : 0, QThread::currentThread() });
        });
        return engine;
    }

    ScriptedHidDevices m_devices;
    std::vector<Event> m_events;
};
} // namespace

TEST(TransceiverIds, OnlyTheTransceiversVendorAndProducts)
{
    // Includes a right vendor with a wrong product and the reverse, so matching on one of the two
    // ids alone would fail.
    const struct {
        unsigned short vendor;
        unsigned short product;
        bool accepted;
    } cases[] = {
        { 0x0003, 0x1001, true },
        { 0x0003, 0x1003, true },
        { 0x0003, 0x1002, false },
        { 0x0003, 0x0000, false },
        { 0x0004, 0x1001, false },
        { 0x04FE, 0x1001, false },
        { 0x04FE, 0x1003, false },
        { 0x0000, 0x0000, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTransceiverDevice(c.vendor, c.product), c.accepted) << std::hex << c.vendor << ":" << c.product;
}

// Compares the udev rules with IsTransceiverDevice in both directions: a rule for a foreign device
// fails inside the loop, and a missing rule fails the comparison of the sets at the end.
TEST(TransceiverIds, TheUdevRuleGrantsExactlyTheTransceiversIds)
{
    QFile rules(QStringLiteral(TRANSCEIVER_SOURCE_DIR "/70-quadrivo-transceiver.rules"));
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly | QIODevice::Text));
    // Expects the vendor before the product on the same line, each as four lowercase hex digits. A
    // rule written differently fails here even if udev would accept it.
    const QRegularExpression ids(
        QStringLiteral(R"re(ATTRS\{idVendor\}=="([0-9a-f]{4})".*ATTRS\{idProduct\}=="([0-9a-f]{4})")re"));
    std::set<std::pair<unsigned, unsigned>> granted;
    for (const QString& line : QString::fromUtf8(rules.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        SCOPED_TRACE(line.toStdString());
        const auto match = ids.match(line);
        // Without a match the captures below would be empty, so the test stops here.
        ASSERT_TRUE(match.hasMatch());
        EXPECT_TRUE(line.contains(QStringLiteral(R"(SUBSYSTEM=="hidraw")")));
        EXPECT_TRUE(line.contains(QStringLiteral(R"(TAG+="uaccess")")));
        const unsigned vendor = match.captured(1).toUInt(nullptr, 16);
        const unsigned product = match.captured(2).toUInt(nullptr, 16);
        EXPECT_TRUE(IsTransceiverDevice(vendor, product));
        granted.insert({ vendor, product });
    }
    const std::set<std::pair<unsigned, unsigned>> expected { { kVendor, kShortModel }, { kVendor, kFramedModel } };
    EXPECT_EQ(granted, expected);
}

TEST_F(TransceiverFixture, DevicesWithOtherIdsAreNeitherOpenedNorUsed)
{
    const auto otherVendor = m_devices.Add("/dev/hidraw0", 0x0004, kShortModel, 3, 9);
    const auto otherProduct = m_devices.Add("/dev/hidraw1", kVendor, 0x1002, 3, 9);
    // Both nodes hold a valid press, so polling either of them by mistake would raise an event.
    otherVendor->QueueReport(ShortInput(128));
    otherProduct->QueueReport(ShortInput(128));

    EXPECT_FALSE(IsTransceiverPresent(m_devices));
    auto engine = CreateEngine();
    EXPECT_FALSE(engine->IsOpened());
    // There is no poll timer without an opened device, so PollTimer must be checked before use. A
    // poll called directly then simply does nothing.
    EXPECT_EQ(engine->PollTimer(), nullptr);
    engine->Timer_Timer();
    EXPECT_TRUE(m_events.empty());
    // The ids are compared before anything is opened, so a foreign device is not touched even by
    // the presence check.
    EXPECT_EQ(otherVendor->OpenCount() + otherProduct->OpenCount(), 0);
}

TEST_F(TransceiverFixture, TheFirstOfTwoTransceiversIsUsed)
{
    m_devices.Add("/dev/hidraw0", 0x046D, 0xC077, 5, 0); // someone's mouse
    const auto first = AddFramedModel("/dev/hidraw3");
    const auto second = AddShortModel("/dev/hidraw4");

    EXPECT_TRUE(IsTransceiverPresent(m_devices));
    EXPECT_EQ(first->OpenHandles(), 0); // the presence check closes what it opened

    auto engine = CreateEngine();
    ASSERT_TRUE(engine->IsOpened());
    EXPECT_FALSE(engine->IsShortReportModel());
    EXPECT_EQ(first->OpenHandles(), 1);
    // The search ends at the first transceiver that opens, in the presence check and in the engine
    // alike.
    EXPECT_EQ(second->OpenCount(), 0);
}

TEST_F(TransceiverFixture, ATransceiverThatWillNotOpenIsPassedOver)
{
    const auto locked = AddFramedModel("/dev/hidraw3");
    // Matching ids are not enough: a transceiver counts as present only if it can be opened.
    locked->SetOpenable(false);
    EXPECT_FALSE(IsTransceiverPresent(m_devices));
    EXPECT_FALSE(CreateEngine()->IsOpened());

    // The locked node stays in the list, so finding this one shows that the search went on after
    // the failed open.
    const auto usable = AddShortModel("/dev/hidraw4");
    EXPECT_TRUE(IsTransceiverPresent(m_devices));
    auto engine = CreateEngine();
    ASSERT_TRUE(engine->IsOpened());
    EXPECT_TRUE(engine->IsShortReportModel());
    EXPECT_EQ(usable->OpenHandles(), 1);
}

TEST_F(TransceiverFixture, WithoutATransceiverNothingIsRaisedAndNothingSent)
{
    // The product id is right and only the vendor differs.
    const auto other = m_devices.Add("/dev/hidraw0", 0x0004, kFramedModel, 8, 12);
    Transceiver transceiver(m_devices);
    int events = 0;
    transceiver.SetOnButtonPressed([&](const auto&) { ++events; });
    // Takes both ends of the 16-bit range, both sides of the short model's limit of 30, and 260,
    // the highest buzzer a framed id can name. Numbers that are valid with a device must also
    // return false here.
    for (std::int16_t remote : { -32768, -1, 0, 1, 30, 31, 260, 32767 }) {
        EXPECT_FALSE(transceiver.LEDOff(remote));
        EXPECT_FALSE(transceiver.LEDOn(remote));
        EXPECT_FALSE(transceiver.LEDOnShort(remote));
        EXPECT_FALSE(transceiver.LEDFlash(remote));
    }
    // Longer than two poll periods of 30 ms.
    RunEventsFor(70);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(other->WrittenReports().empty());
}

TEST_F(TransceiverFixture, EachPollTakesOneReportInOrder)
{
    const auto node = AddShortModel();
    node->QueueReport(ShortInput(128)); // buzzer 1 "A"
    node->QueueReport(ShortInput(21)); // nothing: dropped
    node->QueueReport(ShortInput(398)); // buzzer 51 "D"
    node->QueueReport(ShortInput(11)); // buzzer 11 "BUZZ"
    auto engine = CreateEngine(node);
    ASSERT_NE(engine->PollTimer(), nullptr);
    EXPECT_EQ(engine->PollTimer()->Interval(), TransceiverEngine::kPollIntervalMs);
    EXPECT_EQ(engine->PollTimer()->Interval(), 30);
    EXPECT_TRUE(engine->PollTimer()->IsRunning());

    // Total events after each poll. Code 21 uses up the second poll without raising anything, and
    // the fifth poll finds the queue empty.
    const std::size_t eventsAfterPoll[] = { 1, 1, 2, 3, 3 };
    for (std::size_t expected : eventsAfterPoll) {
        // The event loop does not run in this test, so the timer cannot add polls between these
        // calls.
        engine->Timer_Timer();
        EXPECT_EQ(m_events.size(), expected);
        EXPECT_TRUE(engine->PollTimer()->IsRunning()); // re-armed after every poll
    }
    // A read that finds nothing still counts, so four reports and five polls make five reads.
    EXPECT_EQ(node->ReadCount(), 5);
    ASSERT_EQ(m_events.size(), 3u);
    EXPECT_EQ(m_events[0].data->Remote(), 1);
    EXPECT_EQ(m_events[0].data->Button(), QStringLiteral("A"));
    EXPECT_EQ(m_events[1].data->Remote(), 51);
    EXPECT_EQ(m_events[1].data->Button(), QStringLiteral("D"));
    EXPECT_EQ(m_events[2].data->Remote(), 11);
    EXPECT_EQ(m_events[2].data->Button(), QStringLiteral("BUZZ"));
}

TEST_F(TransceiverFixture, QueuedReportsArriveOnePerThirtyMillisecondPoll)
{
    const auto node = AddFramedModel();
    constexpr int kReports = 10;
    for (int i = 1; i <= kReports; ++i)
        node->QueueReport(InputFrame(static_cast<std::uint8_t>(110 + i), 5, kFramedInputLength));

    QElapsedTimer clock;
    // Started before the Transceiver exists, so the first poll period lies fully inside the
    // measured time.
    clock.start();
    Transceiver transceiver(m_devices);
    transceiver.SetOnButtonPressed([&](const std::shared_ptr<TransceiverData>& TRData) {
        m_events.push_back({ TRData, node->ReadCount(), QThread::currentThread() });
    });
    ASSERT_TRUE(RunEventsUntil([&] { return m_events.size() == kReports; }, 3000));
    const qint64 elapsed = clock.elapsed();

    for (int i = 0; i < kReports; ++i) {
        // Ids 111..119 are those buzzers; id 120 is its decade's tenth, buzzer 130.
        EXPECT_EQ(m_events[i].data->Remote(), i < kReports - 1 ? 111 + i : 130);
        EXPECT_EQ(m_events[i].readsSoFar, i + 1); // one report per poll
    }
    // Ten polls, each 30 ms after the one before ended.
    EXPECT_GE(elapsed, (kReports - 1) * 30);
}

TEST_F(TransceiverFixture, EveryEventCarriesAnObjectOfItsOwn)
{
    const auto node = AddFramedModel();
    node->QueueReport(InputFrame(7, 4, kFramedInputLength));
    node->QueueReport(InputFrame(0, 1, kFramedInputLength));
    auto engine = CreateEngine();
    engine->Timer_Timer();
    ASSERT_EQ(m_events.size(), 1u);
    // Held across the second poll: if the engine filled one object again and again, this one would
    // change to buzzer 10, button D.
    const std::shared_ptr<TransceiverData> kept = m_events[0].data;
    engine->Timer_Timer();
    ASSERT_EQ(m_events.size(), 2u);
    EXPECT_NE(m_events[1].data.get(), kept.get());
    EXPECT_EQ(kept->Remote(), 7);
    EXPECT_EQ(kept->Button(), QStringLiteral("A"));
    EXPECT_EQ(m_events[1].data->Remote(), 10);
    EXPECT_EQ(m_events[1].data->Button(), QStringLiteral("D"));
}

TEST_F(TransceiverFixture, ShortModelReportsReachParseWithTheExtraByte)
{
    const auto node = AddShortModel();
    // Short reports reach Parse as four bytes ending in zero, so the engine has to add a zero byte
    // to the three it reads. Code 37 is 37 + 0 + 0: button D of buzzer 80.
    node->QueueReport(ShortInput(37)); // three bytes on the wire
    auto engine = CreateEngine();
    engine->Timer_Timer();
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].data->Remote(), 80);
    EXPECT_EQ(m_events[0].data->Button(), QStringLiteral("D"));
}

TEST_F(TransceiverFixture, AShortReadLeavesNoBytesOfTheReportBefore)
{
    const auto node = AddFramedModel();
    // Frame of length 8: its check byte is index 7. The first report fills index 7 with the
    // value that would make the second one's check right if it stayed in the buffer.
    auto second = Hex("00 FA 08 00 04 03 00");
    // Works out to F5. The second report brings only seven of its eight bytes, so with F5 left at
    // index 7 it would pass as buzzer 4, button B.
    const std::uint8_t staleCheck = 0xFA ^ 0x08 ^ 0x00 ^ 0x04 ^ 0x03 ^ 0x00;
    auto first = InputFrame(9, 4, kFramedInputLength);
    // The first frame stays valid, since its own check byte is at index 6 and nothing after that
    // is looked at.
    first[7] = staleCheck;
    node->QueueReport(first);
    node->QueueReport(second);
    auto engine = CreateEngine();
    engine->Timer_Timer();
    engine->Timer_Timer();
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].data->Remote(), 9);
}

TEST_F(TransceiverFixture, AFailedReadStopsPollingForGood)
{
    const auto node = AddShortModel();
    node->FailReads();
    auto engine = CreateEngine();
    engine->Timer_Timer();
    // Enabled is false as well, so the failed poll has switched the timer off and not just left it
    // waiting to be armed again.
    EXPECT_FALSE(engine->PollTimer()->IsRunning());
    EXPECT_FALSE(engine->PollTimer()->Enabled());

    // With the real timer: one read, then nothing more, whatever arrives.
    ScriptedHidDevices onlyOne;
    // Uses a list of its own, so that the Transceiver finds this node and not the one the engine
    // above holds open.
    const auto failing = onlyOne.Add("/dev/hidraw1", kVendor, kShortModel, 3, 9);
    failing->FailReads();
    Transceiver transceiver(onlyOne);
    int events = 0;
    transceiver.SetOnButtonPressed([&](const auto&) { ++events; });
    ASSERT_TRUE(RunEventsUntil([&] { return failing->ReadCount() == 1; }));
    // A valid press that must stay unread: the 120 ms that follow are four poll periods, and the
    // read count still has to be 1.
    failing->QueueReport(ShortInput(128));
    RunEventsFor(120);
    EXPECT_EQ(failing->ReadCount(), 1);
    EXPECT_EQ(events, 0);
    // The device stays open, so the LEDs still answer.
    EXPECT_TRUE(transceiver.LEDOnShort(3));
    EXPECT_EQ(failing->WrittenReports().size(), 1u);
}

TEST_F(TransceiverFixture, AHandlerThatThrowsDoesNotStopPolling)
{
    const auto node = AddFramedModel();
    for (std::uint8_t id : { 1, 2, 3 })
        node->QueueReport(InputFrame(id, 4, kFramedInputLength));
    Transceiver transceiver(m_devices);
    std::vector<int> seen;
    // Throws a standard exception first and then a plain int, so catching std::exception alone
    // would not be enough. Qt does not support exceptions that pass through its event loop, so
    // they have to be caught before they get there.
    transceiver.SetOnButtonPressed([&](const std::shared_ptr<TransceiverData>& TRData) {
        seen.push_back(TRData->Remote());
        if (TRData->Remote() == 1)
            throw std::runtime_error("handler failed");
        if (TRData->Remote() == 2)
            throw 42;
    });
    // Buzzer 3 can only be seen if polling went on after both throws.
    ASSERT_TRUE(RunEventsUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 3 }));
}

TEST_F(TransceiverFixture, TheEventArrivesOnTheThreadThatCreatedTheObject)
{
    const auto node = AddShortModel();
    node->QueueReport(ShortInput(128));
    QThread* eventThread = nullptr;
    QThread* creatingThread = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        creatingThread = QThread::currentThread();
        Transceiver transceiver(m_devices);
        // The poll timer needs a running event loop in the thread it lives in, and this function
        // has to provide one itself.
        QEventLoop loop;
        transceiver.SetOnButtonPressed([&](const auto&) {
            eventThread = QThread::currentThread();
            loop.quit();
        });
        // Ends the loop if no press arrives, so a failure shows as a null eventThread instead of a
        // hang. The wait below is longer than these 2 seconds.
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    }));
    worker->start();
    // The test's own thread blocks here and handles no events, so a press sent to it would never
    // be recorded. Once wait returns true, the worker has finished writing both pointers.
    ASSERT_TRUE(worker->wait(5000));
    ASSERT_NE(eventThread, nullptr);
    EXPECT_EQ(eventThread, creatingThread);
    EXPECT_NE(eventThread, QThread::currentThread());
}

TEST_F(TransceiverFixture, TheHandlerMayReleaseTheTransceiver)
{
    const auto node = AddShortModel();
    node->QueueReport(ShortInput(128));
    // Would raise a second event if polling went on after the release.
    node->QueueReport(ShortInput(127));
    auto transceiver = std::make_unique<Transceiver>(m_devices);
    int events = 0;
    // Destroys the Transceiver in the middle of its own poll. Whatever runs after the handler
    // returns must not use the released object or arm the timer again.
    transceiver->SetOnButtonPressed([&](const auto&) {
        ++events;
        transceiver.reset();
    });
    ASSERT_TRUE(RunEventsUntil([&] { return events == 1; }));
    EXPECT_EQ(node->OpenHandles(), 0);
    const int reads = node->ReadCount();
    // More than three poll periods, in which the read count must not move.
    RunEventsFor(100);
    EXPECT_EQ(node->ReadCount(), reads);
    EXPECT_EQ(events, 1);
}

TEST_F(TransceiverFixture, ReleaseClosesTheDevice)
{
    const auto node = AddFramedModel();
    {
        Transceiver transceiver(m_devices);
        // The constructor already opens the device; no poll is needed for that.
        EXPECT_EQ(node->OpenHandles(), 1);
    }
    EXPECT_EQ(node->OpenHandles(), 0);
    RunEventsFor(40); // no poll of a released object
    EXPECT_EQ(node->ReadCount(), 0);
}

TEST_F(TransceiverFixture, ShortModelLedReports)
{
    const auto node = AddShortModel();
    Transceiver transceiver(m_devices);
    EXPECT_TRUE(transceiver.LEDOnShort(5));
    EXPECT_TRUE(transceiver.LEDOn(21));
    EXPECT_TRUE(transceiver.LEDOff(0));
    // Numbers outside the range are refused before anything is written, so five calls leave only
    // three reports. LEDOff accepts 0, while -1 and 31 lie just outside.
    EXPECT_FALSE(transceiver.LEDOnShort(-1));
    EXPECT_FALSE(transceiver.LEDFlash(31));
    const auto written = node->WrittenReports();
    ASSERT_EQ(written.size(), 3u);
    // The byte at index 4 carries command and buzzer together: short-on for buzzer 5 is 05, but On
    // for buzzer 21 is 43, not its number.
    EXPECT_EQ(ToHex(written[0]), "00 63 6D 64 05 00 00 00 00");
    EXPECT_EQ(ToHex(written[1]), "00 63 6D 64 43 00 00 00 00");
    EXPECT_EQ(ToHex(written[2]), "00 63 6D 64 CB 00 00 00 00");
}

TEST_F(TransceiverFixture, FramedLedReportsAreBuiltInTheirOwnBuffer)
{
    const auto node = AddFramedModel();
    auto input = InputFrame(33, 4, kFramedInputLength);
    // Index 7 comes after the input frame's check byte, so the press still decodes. In an outgoing
    // frame the same index holds the check byte, where a leftover 5A would show.
    input[7] = 0x5A; // left in the report buffer by the read
    node->QueueReport(input);
    auto engine = CreateEngine();
    // The poll has to come before the LED calls, so that the input has already been through the
    // engine when the frames are built.
    engine->Timer_Timer();
    ASSERT_EQ(m_events.size(), 1u);

    EXPECT_TRUE(engine->SendLed(LedCommand::On, 7));
    EXPECT_TRUE(engine->SendLed(LedCommand::Off, 0));
    // No one-byte id stands for buzzer 256: 255 is buzzer 255, and 250 is buzzer 260.
    EXPECT_FALSE(engine->SendLed(LedCommand::Flash, 256));
    const auto written = node->WrittenReports();
    ASSERT_EQ(written.size(), 2u);
    // The check byte at index 7 is the exclusive-or of indices 1 to 6: FA ^ 08 ^ 01 ^ 07 ^ 00 ^ 01
    // = F5. Index 3 is 1 for a frame to the device, where input frames have 0.
    EXPECT_EQ(ToHex(written[0]), "00 FA 08 01 07 00 01 F5 AF 00 00 00");
    // Here FA ^ 08 ^ 01 ^ 50 = A3, since the two bytes after 50 are zero.
    EXPECT_EQ(ToHex(written[1]), "00 FA 08 01 50 00 00 A3 AF 00 00 00");
}

TEST_F(TransceiverFixture, AFailedWriteIsReported)
{
    const auto node = AddFramedModel();
    // The device still opens and 7 is a valid buzzer, so the false below can only come from the
    // write.
    node->FailWrites();
    Transceiver transceiver(m_devices);
    EXPECT_FALSE(transceiver.LEDOn(7));
}
