#pragma once
// One poll of the three consoles on an RS-485 bus, spread over the event loop. Each unit
// answers within its slot after its own frame, so the cycle writes a unit's frame, lets
// more than 25 ms pass on a single-shot timer (the thread meanwhile runs every other event),
// reads that unit's answer, closes the frame of B and C with their second ETX and goes on
// with the next unit. The cycle is owned by the main window's hardware state; its caller
// starts one per tick of the polling timer and skips the ticks that come while one runs.
#include "game/hardware/ConsoleFrame.h"
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>

class RS485PollCycle {
public:
    static constexpr int UnitSlotMs = 25;

    struct Bus {
        // False once the polling has stopped, the port closed or the interface type
        // changed: the rest of the cycle is then dropped.
        std::function<bool()> stillPolling;
        std::function<void(const ConsoleFrame::Elements&)> write;
        // Reads everything the unit (1..3) answered.
        std::function<void(int unit)> readUnit;
    };

    explicit RS485PollCycle(Bus bus);
    RS485PollCycle(const RS485PollCycle&) = delete;
    RS485PollCycle& operator=(const RS485PollCycle&) = delete;

    bool busy() const { return m_unit >= 0; }
    // Writes unit A's frame and waits for its slot; the rest follows on the timer.
    void start(const std::array<ConsoleFrame::Elements, 3>& frames);
    void abandon();

private:
    void slotEnded();

    Bus m_bus;
    std::array<ConsoleFrame::Elements, 3> m_frames;
    int m_unit = -1; // 0..2 while a cycle runs
    QElapsedTimer m_slotClock;
    QTimer m_slot;
};
