#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/VbTimer.h"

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
        timer.setEnabled(false);
        timer.setEnabled(true);
        QTest::qWait(20);
    }
    EXPECT_EQ(ticks, 0);
    while (clock.elapsed() < 500) {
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
