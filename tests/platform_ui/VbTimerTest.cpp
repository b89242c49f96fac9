/*
 * Checks when a VbTimer runs, what restarts its count and in which order several timers tick. The
 * earlier tests read the timer's state or let the real event loop run for a while, with intervals
 * far from the limits they are compared to. The last test puts a VirtualClock in place of waiting:
 * time moves only through advance(), so each tick can be checked to the millisecond.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/VbTimer.h"
#include "tests/common/VirtualClock.h"

TEST(VbTimer, RunsOnlyWhileEnabledWithAnInterval)
{
    VbTimer timer(nullptr, 500, false);
    EXPECT_FALSE(timer.isRunning());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isRunning());
    timer.setInterval(0);
    EXPECT_FALSE(timer.isRunning()) << "Interval 0 stops the timer";
    EXPECT_TRUE(timer.Enabled()) << "and leaves Enabled as it was";
    timer.setInterval(100);
    EXPECT_TRUE(timer.isRunning());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.Interval(), 100);
}

TEST(VbTimer, EnablingARunningTimerDoesNotRestartItsCount)
{
    int ticks = 0;
    VbTimer timer(nullptr, 60, true);
    QObject::connect(&timer, &VbTimer::Timer, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    // Keep setting Enabled = True faster than the interval: a timer that restarted
    // on each set would never tick.
    while (ticks == 0 && clock.elapsed() < 2000) {
        // At about 10 ms a pass, several sets fall into one 60 ms interval.
        timer.setEnabled(true);
        QTest::qWait(10);
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(VbTimer, OffAndOnOrANewIntervalStartsTheCountAfresh)
{
    int ticks = 0;
    VbTimer timer(nullptr, 80, true);
    QObject::connect(&timer, &VbTimer::Timer, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 250) {
        // Each pass restarts the 80 ms count after about 20 ms, so it never runs out, although 250
        // ms would hold three ticks.
        timer.setEnabled(false);
        timer.setEnabled(true);
        QTest::qWait(20);
    }
    EXPECT_EQ(ticks, 0);
    while (clock.elapsed() < 500) {
        // Setting the value it already has restarts the count as well, with Enabled left alone.
        timer.setInterval(80);
        QTest::qWait(20);
    }
    EXPECT_EQ(ticks, 0);
}

TEST(VbTimer, FireRunsTheHandlerWithoutTouchingTheCount)
{
    VbTimer timer(nullptr, 1000, false);
    QSignalSpy spy(&timer, &VbTimer::Timer);
    timer.fire();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(timer.isRunning());
}

TEST(VbTimer, OnAVirtualClockTicksFallDueAtTheirIntervalsAndTiesRunInStartOrder)
{
    VirtualClock clock;
    QStringList ticks;
    VbTimer later(nullptr, 3000, false);
    VbTimer first(nullptr, 3000, false);
    // Enabled from the constructor, so its count starts at 0, before the other two are switched
    // on.
    VbTimer poll(nullptr, 1000, true);
    QObject::connect(&later, &VbTimer::Timer, [&] { ticks << QStringLiteral("later@%1").arg(clock.now()); });
    QObject::connect(&first, &VbTimer::Timer, [&] {
        ticks << QStringLiteral("first@%1").arg(clock.now());
        first.setEnabled(false);
    });
    QObject::connect(&poll, &VbTimer::Timer, [&] { ticks << QStringLiteral("poll@%1").arg(clock.now()); });
    // Started in this order at the same moment, with equal intervals: first ticks first.
    first.setEnabled(true);
    later.setEnabled(true);
    EXPECT_EQ(clock.untilTick(&first), 3000);
    EXPECT_EQ(clock.untilNextTick(), 1000);
    clock.advance(2999);
    EXPECT_EQ(ticks, QStringList({ "poll@1000", "poll@2000" }));
    EXPECT_EQ(clock.untilTick(&first), 1);
    clock.advance(1);
    // Each tick counts as a new start: the poll's current count began at 2000, those of the other
    // two at 0, so at 3000 the poll comes last.
    EXPECT_EQ(ticks.mid(2), QStringList({ "first@3000", "later@3000", "poll@3000" }))
        << "the poll, started earlier, re-armed after its last tick";
    EXPECT_EQ(clock.untilTick(&first), -1) << "its handler stopped it";
    EXPECT_EQ(clock.untilTick(&later), 3000) << "a running timer ticks again an interval later";
    later.setInterval(500);
    EXPECT_EQ(clock.untilTick(&later), 500) << "a new interval starts the count afresh";
    poll.setEnabled(false);
    ticks.clear();
    clock.advance(10000);
    // Only "later" still runs, restarted at 3000 with 500: it ticks at 3500, 4000 and so on up to
    // 13000, 20 times.
    EXPECT_EQ(ticks.size(), 20);
    EXPECT_EQ(clock.now(), 13000);
}
