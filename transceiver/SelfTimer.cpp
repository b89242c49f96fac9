/*
 * Runs a periodic Qt timer and reports the seconds elapsed since a starting tick. The setters kill
 * and re-register the Qt timer, whose events pass through timerEvent to TimerProc, which emits the
 * signal. Reset clears only the starting time and leaves the schedule alone.
 */
#include "transceiver/SelfTimer.h"

#include <QElapsedTimer>
#include <QTimerEvent>

namespace {
qint64 SteadyMilliseconds()
{
    static const QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return origin.elapsed();
}
} // namespace

SelfTimer::SelfTimer(Clock clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock(&SteadyMilliseconds))
{
}

SelfTimer::~SelfTimer()
{
    StopTimer();
}

void SelfTimer::SetEnabled(bool NewValue)
{
    m_enabled = NewValue;
    StopTimer();
    StartTimer();
}

void SelfTimer::SetInterval(int NewValue)
{
    if (NewValue < 0)
        return;
    StopTimer();
    m_interval = NewValue;
    StartTimer();
}

void SelfTimer::Reset()
{
    m_startMs.reset();
}

void SelfTimer::StartTimer()
{
    if (IsRunning() || !m_enabled || m_interval == 0)
        return;
    m_timerId = startTimer(m_interval, Qt::PreciseTimer);
    // startTimer returns 0 on failure; clearing the flag keeps Enabled from claiming a timer that
    // does not run.
    if (m_timerId == 0)
        m_enabled = false;
}

void SelfTimer::StopTimer()
{
    if (!IsRunning())
        return;
    killTimer(m_timerId);
    m_timerId = 0;
}

void SelfTimer::timerEvent(QTimerEvent* event)
{
    // A registration killed during this dispatch may still have one event on its way.
    if (event->timerId() == m_timerId && m_timerId != 0)
        TimerProc();
}

void SelfTimer::TimerProc()
{
    const qint64 now = m_clock();
    // With ticks at 5000 and 5030 ms, the first reports 0 and the second 0.03 seconds.
    if (!m_startMs)
        m_startMs = now;
    const double seconds = static_cast<double>(now - *m_startMs) / 1000.0;
    ++m_tickDepth;
    emit Timer(seconds);
    --m_tickDepth;
}
