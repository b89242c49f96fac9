#pragma once
// For tests that go through the window system: what it does arrives as events, some time after
// the call that asked for it. Needs Qt6::Test.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

// How long the window system may take to do what it was asked: on a busy machine the window
// manager may not run for seconds. Every wait ends as soon as what it waits for is done.
inline constexpr int WindowSystemWaitMs = 10000;

// Runs the event loop until done() or the window system's wait has passed.
inline bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < WindowSystemWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return done();
}
