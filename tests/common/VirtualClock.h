#pragma once
// Time for the window timers without the event loop: while a VirtualClock lives, every
// VbTimer's count runs on it. Time moves only when the test says so; each tick then
// falls due at its real interval, and ticks due at the same moment run in the order
// their timers were started, as Qt's own timers do.
#include <cstdint>
#include <map>

#include "platform/ui/VbTimer.h"

class VirtualClock final : public VbTimerClock {
public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    std::int64_t now() const { return m_now; }
    // Time passes by ms; every tick due meanwhile, at its end included, runs in turn.
    void advance(std::int64_t ms);
    // Milliseconds from now until timer's next tick; -1 while it does not run.
    std::int64_t untilTick(const VbTimer* timer) const;
    // Milliseconds from now until the next tick of any timer; -1 while none runs.
    std::int64_t untilNextTick() const;
    // Milliseconds the timer had run, from its start or its tick before, when it last
    // ticked; -1 when it never did.
    std::int64_t lastRun(const VbTimer* timer) const;
    // When the timer's running count began (its start or its last tick); -1 while it does
    // not run.
    std::int64_t countStart(const VbTimer* timer) const;
    // Forgets every count, and time starts again at 0.
    void reset();

    void start(VbTimer* timer, int interval) override;
    void stop(VbTimer* timer) override;

private:
    struct Count {
        std::int64_t due = 0;
        std::uint64_t started = 0; // order among ticks due together
        int interval = 0;
        std::int64_t from = 0; // when the count began
    };
    std::map<VbTimer*, Count> m_counts;
    std::map<const VbTimer*, std::int64_t> m_lastRuns;
    std::int64_t m_now = 0;
    std::uint64_t m_starts = 0;
};
