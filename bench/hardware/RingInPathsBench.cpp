// A ring-in from the wire to the end of SelectPlayer, with both boards and the devices of
// the interface type: a console's reply read by the polling timer (Serial232), and a HID
// report of the wireless transceiver (through its poll, the routing, the second sound and
// the LED report). Each iteration is timed from the moment the game takes the press.
#include "bench/hardware/HardwareBenchFixture.h"
#include "tests/common/ScriptedHidDevices.h"
#include "transceiver/Transceiver.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Plays the console at the far end of the pseudo-terminal: the reply is put in the port's buffer
// first, then one tick of the polling timer is fired by hand and timed.
void BM_RingInFromConsoleReply(benchmark::State& state)
{
    PtyPeer peer;
    TestEnv::mapPort(3, peer.slavePath());
    frmMain& main = HardwareBench::LoadMain(Serial232, [] { return std::unique_ptr<Transceiver>(); });
    // With the timer off, the reply is read by the fire() below, inside the measured span.
    main.tmrMainTimer->setEnabled(false);
    main.tmrRotate->setEnabled(false);
    int player = 0;
    for (auto _ : state) {
        MainWindowBench::OpenFloor(main);
        // The players take turns: 0, 1 and 2 give the characters '1', '2' and '4', then '1' again.
        const char status = char('0' + (1 << (player % 3))); // one player's bit
        peer.write(QByteArray("\x03", 1) + status);
        QDeadlineTimer deadline(1000);
        // Both bytes of the reply must have arrived before the clock starts, or the tick could
        // find half of it. After a second the tick is fired anyway, and the check on
        // gintCurrentPlayer tells whether it rang anybody in.
        while (main.MSComm1.inBufferCount() < 2 && !deadline.hasExpired())
            QThread::usleep(50);
        const auto start = Clock::now();
        main.tmrMainTimer->fire();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (Module1.gintCurrentPlayer == 0)
            state.SkipWithError("the reply rang nobody in");
        // Discards what the game sent to the port, so its output does not pile up in the terminal
        // from press to press.
        while (!peer.readAvailable(0).isEmpty()) { }
        ++player;
    }
    HardwareBench::Unload();
}
BENCHMARK(BM_RingInFromConsoleReply)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The device's reads, with the moment the one carrying a press was taken.
class TimedDevices final : public HidDevices {
public:
    explicit TimedDevices(HidDevices& inner)
        : m_inner(inner)
    {
    }
    std::vector<HidDeviceInfo> Enumerate() override { return m_inner.Enumerate(); }
    std::unique_ptr<HidDevice> Open(const std::string& path) override
    {
        class Timed final : public HidDevice {
        public:
            // readAt points into the TimedDevices that opened this device, which must outlive it.
            Timed(std::unique_ptr<HidDevice> d, Clock::time_point* readAt)
                : m_d(std::move(d))
                , m_readAt(readAt)
            {
            }
            int InputReportLength() const override { return m_d->InputReportLength(); }
            int OutputReportLength() const override { return m_d->OutputReportLength(); }
            int ReadNoWait(std::span<std::uint8_t> report) override
            {
                const int n = m_d->ReadNoWait(report);
                // An empty poll leaves the time alone, so it stays that of the last read that
                // brought data.
                if (n > 0)
                    *m_readAt = Clock::now();
                return n;
            }
            int Write(std::span<const std::uint8_t> report) override { return m_d->Write(report); }

        private:
            std::unique_ptr<HidDevice> m_d;
            Clock::time_point* m_readAt;
        };
        auto device = m_inner.Open(path);
        // A failed open passes through as null instead of being wrapped.
        return device ? std::make_unique<Timed>(std::move(device), &readAt) : nullptr;
    }
    Clock::time_point readAt;

private:
    HidDevices& m_inner;
};

// Queues a report on a scripted device and lets the event loop find it; the time runs from the
// read stamped by TimedDevices to the return of the button handler.
void BM_RingInFromHidReport(benchmark::State& state)
{
    ScriptedHidDevices scripted;
    const auto node = scripted.Add("/dev/hidraw1", 0x0003, 0x1003, 8, 12);
    TimedDevices devices(scripted);
    frmMain& main = HardwareBench::LoadMain(RFTransceiver, [&] { return std::make_unique<Transceiver>(devices); });
    Clock::time_point handled;
    // Takes the place of the button callback, runs the game's own handler and then notes the time,
    // so the span ends after all the handler's work.
    main.kvTransceiver->SetOnButtonPressed([&handled](const std::shared_ptr<TransceiverData>& TRData) {
        kvTransceiver_OnButtonPressed(TRData);
        handled = Clock::now();
    });
    int player = 0;
    for (auto _ : state) {
        MainWindowBench::OpenFloor(main);
        const std::uint8_t id = std::uint8_t(player % 3 + 1);
        std::vector<std::uint8_t> frame { 0, 0xFA, 7, 0, id, 4, 0, 0 };
        // Byte 6 is the XOR of bytes 1 to 5: for id 1, FA ^ 07 ^ 00 ^ 01 ^ 04 = F8. It has to be
        // worked out again for each id.
        frame[6] = frame[1] ^ frame[2] ^ frame[3] ^ frame[4] ^ frame[5];
        node->QueueReport(frame);
        QDeadlineTimer deadline(1000);
        // The poll needs a running event loop, so events are processed until someone holds the
        // floor or a second has passed. This wait is not in the reported time.
        while (Module1.gintCurrentPlayer == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (Module1.gintCurrentPlayer == 0) {
            state.SkipWithError("the report rang nobody in");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(handled - devices.readAt).count());
        ++player;
    }
    // Reached after the break too, so the factory, which refers to the local devices, is cleared
    // before they go.
    HardwareBench::Unload();
}
// The count is fixed because the library would otherwise choose it from the short manual times,
// blind to the wait for each poll; 300 gives each player 100 presses.
BENCHMARK(BM_RingInFromHidReport)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
