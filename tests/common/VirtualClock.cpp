/*
 * Runs VbTimers on a time that only advance and reset change. The timers' start and stop keep a
 * map of running counts, whose due and start times are points on that time, and advance fires them
 * in order of due time. The queries read the same maps and change nothing.
 */
#include "tests/common/VirtualClock.h"

VirtualClock::VirtualClock()
{
    VbTimer::setClock(this);
}

VirtualClock::~VirtualClock()
{
    // No earlier clock is put back, so two of these must not overlap.
    VbTimer::setClock(nullptr);
}

void VirtualClock::reset()
{
    m_counts.clear();
    m_lastRuns.clear();
    m_now = 0;
    m_starts = 0;
}

void VirtualClock::start(VbTimer* timer, int interval)
{
    // Starting a running timer replaces its count: the interval begins anew and the timer goes
    // behind others due at the same moment.
    m_counts[timer] = { m_now + interval, ++m_starts, interval, m_now };
}

void VirtualClock::stop(VbTimer* timer)
{
    m_counts.erase(timer);
}

std::int64_t VirtualClock::untilTick(const VbTimer* timer) const
{
    const auto found = m_counts.find(const_cast<VbTimer*>(timer));
    return found == m_counts.end() ? -1 : found->second.due - m_now;
}

std::int64_t VirtualClock::lastRun(const VbTimer* timer) const
{
    const auto found = m_lastRuns.find(timer);
    return found == m_lastRuns.end() ? -1 : found->second;
}

std::int64_t VirtualClock::countStart(const VbTimer* timer) const
{
    const auto found = m_counts.find(const_cast<VbTimer*>(timer));
    return found == m_counts.end() ? -1 : found->second.from;
}

std::int64_t VirtualClock::untilNextTick() const
{
    std::int64_t next = -1;
    for (const auto& [timer, count] : m_counts)
        if (next < 0 || count.due - m_now < next)
            next = count.due - m_now;
    return next;
}

// With timers of 100 and 250 started at 0, advance(250) fires at 100, 200 and 250. Intervals must
// be above 0, since each tick moves its due time by that much.
void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t end = m_now + ms;
    for (;;) {
        // Searched afresh each round, because a handler may start or stop timers and so erase the
        // entry just used.
        auto next = m_counts.end();
        for (auto it = m_counts.begin(); it != m_counts.end(); ++it)
            if (next == m_counts.end() || it->second.due < next->second.due
                || (it->second.due == next->second.due && it->second.started < next->second.started))
                next = it;
        if (next == m_counts.end() || next->second.due > end)
            break;
        VbTimer* timer = next->first;
        m_now = next->second.due;
        // As Qt does, the next count is set before the tick runs; the handler may stop
        // or restart it.
        next->second.due += next->second.interval;
        // A new number at each tick: with A at 100 and B at 200, A takes number 3 at its first
        // tick, so at 200 B, number 2, runs first.
        next->second.started = ++m_starts;
        // Must come before from is overwritten, as it measures the count that just ended.
        m_lastRuns[timer] = m_now - next->second.from;
        next->second.from = m_now;
        timer->fire();
    }
    m_now = end;
}
