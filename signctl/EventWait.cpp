#include "signctl/EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

namespace EventWait {

Outcome until(const QObject* guard, const std::function<bool()>& done, int timeoutMs, int wakeEveryMs)
{
    QPointer<const QObject> alive(guard);
    QDeadlineTimer deadline(timeoutMs);
    // Something must wake the blocked dispatcher at the bound, and on every tick when the
    // condition is not announced by an event of its own (a file appearing, say).
    QTimer wake;
    wake.setSingleShot(wakeEveryMs <= 0);
    wake.start(wakeEveryMs > 0 ? wakeEveryMs : timeoutMs);
    for (;;) {
        if (!alive)
            return Outcome::Destroyed;
        if (done())
            return Outcome::Done;
        if (deadline.hasExpired())
            return Outcome::TimedOut;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace EventWait
