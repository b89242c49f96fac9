/*
 * Runs each timer's count on Qt's event loop or, while one is installed, on a clock shared by all
 * timers. Changes of state go through restart().
 */
#include "platform/ui/VbTimer.h"

#include <algorithm>

namespace {
VbTimerClock* g_clock = nullptr;
}

void VbTimer::setClock(VbTimerClock* clock)
{
    g_clock = clock;
}

VbTimer::VbTimer(QObject* parent, int interval, bool enabled)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::Timer);
    m_interval = std::clamp(interval, 0, 65535);
    m_enabled = enabled;
    restart();
}

VbTimer::~VbTimer()
{
    // The clock was handed this object's address, so it must let go before the address dies.
    if (g_clock)
        g_clock->stop(this);
}

void VbTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return; // a running timer keeps its count
    m_enabled = enabled;
    restart();
}

void VbTimer::setInterval(int milliseconds)
{
    m_interval = std::clamp(milliseconds, 0, 65535);
    restart();
}

void VbTimer::restart()
{
    // Stopped even under a clock: a count begun before the clock was installed would otherwise run
    // on.
    m_timer.stop();
    if (g_clock)
        g_clock->stop(this);
    if (!isRunning())
        return;
    if (g_clock)
        g_clock->start(this, m_interval);
    else
        m_timer.start(m_interval);
}
