#pragma once
// The one way the sign control waits: it runs the thread's pending events (socket and
// timer events, calls into other controls) but never user input, until a condition
// holds, a bound passes, or the control that waits is destroyed. After Destroyed the
// caller must return at once without touching the control again.
#include <QObject>
#include <functional>

namespace EventWait {

enum class Outcome { Done, TimedOut, Destroyed };

// `done` is only called while `guard` is alive.
Outcome until(const QObject* guard, const std::function<bool()>& done, int timeoutMs, int wakeEveryMs = 0);

} // namespace EventWait
