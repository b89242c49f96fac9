#include "platform/ui/VbTimer.h"

#include <algorithm>

VbTimer::VbTimer(QObject* parent, int interval, bool enabled)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::Timer);
    m_interval = std::clamp(interval, 0, 65535);
    m_enabled = enabled;
    restart();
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
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
