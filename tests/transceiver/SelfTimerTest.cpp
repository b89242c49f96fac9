// The window-less periodic timer: its properties, the seconds it reports, and its ticks.
#include "transceiver/SelfTimer.h"
#include "tests/transceiver/TransceiverTestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using TransceiverTest::RunEventsFor;
using TransceiverTest::RunEventsUntil;

// Pins down when the timer runs and what its ticks report. It runs only while it is enabled and
// its interval is above 0, so the effect of SetEnabled and SetInterval depends on the value the
// other one left. A tick goes through TimerProc and raises the Timer signal with the seconds since
// the first tick after creation or Reset. The later tests use the real event loop and change the
// timer from inside its own handler.
TEST(SelfTimer, Properties)
{
    // Each step applies to the timer left by the steps before it.
    enum class Step { None, Enable, Disable, Interval };
    struct Row {
        const char* what;
        Step step;
        // Read only by Interval steps; the other rows leave it at 0.
        int value;
        bool enabled;
        int interval;
        bool running;
    };
    // Row order matters, since each script is one timer's life. The second script disables the
    // timer before it has an interval, to show that SetInterval then stores the value without
    // starting anything.
    const std::vector<std::vector<Row>> scripts = {
        {
            { "new timer", Step::None, 0, true, 0, false },
            { "interval starts an enabled timer", Step::Interval, 30, true, 30, true },
            { "negative interval is ignored", Step::Interval, -5, true, 30, true },
            { "interval 0 stops, Enabled stays", Step::Interval, 0, true, 0, false },
            { "enabling with interval 0 starts nothing", Step::Enable, 0, true, 0, false },
            { "interval again", Step::Interval, 40, true, 40, true },
            { "disable stops, interval stays", Step::Disable, 0, false, 40, false },
        },
        {
            { "disabled first", Step::Disable, 0, false, 0, false },
            { "interval starts nothing while disabled", Step::Interval, 30, false, 30, false },
            { "negative interval leaves it stopped", Step::Interval, -5, false, 30, false },
            { "enabling starts it", Step::Enable, 0, true, 30, true },
            { "enabling a running timer keeps it running", Step::Enable, 0, true, 30, true },
        },
    };
    for (const auto& script : scripts) {
        SelfTimer timer;
        for (const Row& row : script) {
            SCOPED_TRACE(row.what);
            switch (row.step) {
            case Step::None:
                break;
            case Step::Enable:
                timer.SetEnabled(true);
                break;
            case Step::Disable:
                timer.SetEnabled(false);
                break;
            case Step::Interval:
                timer.SetInterval(row.value);
                break;
            }
            EXPECT_EQ(timer.Enabled(), row.enabled);
            EXPECT_EQ(timer.Interval(), row.interval);
            EXPECT_EQ(timer.IsRunning(), row.running);
        }
    }
}

TEST(SelfTimer, SecondsCountFromTheFirstTickAfterCreationOrReset)
{
    // If 0 were taken to mean that counting had not begun, the tick at 1500 would become the start
    // and report 0 instead of 1.5.
    qint64 nowMs = 0; // a clock at 0 is a time like any other
    // With its own clock the test can call TimerProc directly at chosen times, without waiting or
    // running events.
    SelfTimer timer([&] { return nowMs; });
    std::vector<double> reported;
    QObject::connect(&timer, &SelfTimer::Timer, [&](double Seconds) { reported.push_back(Seconds); });

    // Times in milliseconds, each with whether Reset comes first. Reset itself does not read the
    // clock: the tick at 9000 becomes the new zero, so 70001 gives (70001 - 9000) / 1000 = 61.001.
    const std::pair<qint64, bool> ticks[] = {
        { 0, false }, // first tick: 0
        { 1500, false }, // 1.5
        { 1530, false }, // 1.53
        { 9000, true }, // Reset before it: 0
        { 9250, false }, // 0.25
        { 70001, false }, // 61.001
    };
    for (const auto& [at, resetFirst] : ticks) {
        if (resetFirst)
            timer.Reset();
        nowMs = at;
        timer.TimerProc();
    }
    const std::vector<double> expected { 0.0, 1.5, 1.53, 0.0, 0.25, 61.001 };
    // Has to stop the test on a mismatch, because the loop below indexes reported by the size of
    // expected.
    ASSERT_EQ(reported.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(reported[i], expected[i]) << "tick " << i;
}

TEST(SelfTimer, TicksArriveThroughTheEventLoop)
{
    SelfTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &SelfTimer::Timer, [&] { ++ticks; });
    timer.SetInterval(5);
    // Waiting for three ticks shows that the timer repeats without being set again.
    EXPECT_TRUE(RunEventsUntil([&] { return ticks >= 3; }));
}

TEST(SelfTimer, StoppingInsideItsOwnTickEndsTheTicks)
{
    SelfTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &SelfTimer::Timer, [&] {
        ++ticks;
        timer.SetEnabled(false);
    });
    timer.SetInterval(5);
    ASSERT_TRUE(RunEventsUntil([&] { return ticks == 1; }));
    // Leaves room for about eight more 5 ms ticks, should stopping from the handler not hold.
    RunEventsFor(40);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(SelfTimer, ReEnablingInsideATickRestartsThePeriod)
{
    constexpr int kIntervalMs = 40;
    SelfTimer timer;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> tickAt;
    qint64 reEnabledAt = -1;
    QObject::connect(&timer, &SelfTimer::Timer, [&] {
        tickAt.push_back(clock.elapsed());
        // Only the first tick restarts the timer; the second is just recorded.
        if (tickAt.size() == 1) {
            timer.SetEnabled(false);
            // The pause keeps the two possible starting points apart: counted from the start of
            // the tick, the next one would come about 25 ms after re-enabling instead of 40. The
            // check below allows 1 ms because the times are whole milliseconds.
            QThread::msleep(15); // a handler that takes a while
            timer.SetEnabled(true);
            reEnabledAt = clock.elapsed();
        }
    });
    timer.SetInterval(kIntervalMs);
    ASSERT_TRUE(RunEventsUntil([&] { return tickAt.size() >= 2; }));
    // The next tick is a full period after re-enabling, not after the tick began.
    EXPECT_GE(tickAt[1] - reEnabledAt, kIntervalMs - 1);
}
