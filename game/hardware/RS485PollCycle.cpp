/*
 * Runs a three-step cycle in which start() writes the first frame and slotEnded() does the rest,
 * restarting the timer for the next unit. m_unit is both the position and the busy flag.
 */
#include "game/hardware/RS485PollCycle.h"

RS485PollCycle::RS485PollCycle(Bus bus)
    : m_bus(std::move(bus))
{
    m_slot.setSingleShot(true);
    m_slot.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_slot, &QTimer::timeout, [this] { slotEnded(); });
}

void RS485PollCycle::start(const std::array<ConsoleFrame::Elements, 3>& frames)
{
    m_frames = frames;
    m_unit = 0;
    m_bus.write(m_frames[0]);
    m_slotClock.start();
    m_slot.start(UnitSlotMs + 1);
}

void RS485PollCycle::abandon()
{
    m_slot.stop();
    m_unit = -1;
}

void RS485PollCycle::slotEnded()
{
    if (m_unit < 0) {
        return;
    }
    if (!m_bus.stillPolling()) {
        abandon();
        return;
    }
    // A timer may fire a little early; the unit gets more than its whole slot.
    const qint64 elapsed = m_slotClock.elapsed();
    // At 24 ms elapsed the timer runs 2 ms more, since 25 itself is not enough.
    if (elapsed <= UnitSlotMs) {
        m_slot.start(int(UnitSlotMs + 1 - elapsed));
        return;
    }
    // A copy is kept because the readUnit callback may call abandon(), which sets m_unit to -1;
    // the test below then ends the cycle.
    const int unit = m_unit;
    m_bus.readUnit(unit + 1);
    if (unit > 0) {
        m_bus.write({ QByteArray(1, ConsoleFrame::ETX) });
    }
    if (unit == 2 || m_unit < 0) {
        m_unit = -1;
        return;
    }
    m_unit = unit + 1;
    m_bus.write(m_frames[std::size_t(m_unit)]);
    m_slotClock.start();
    m_slot.start(UnitSlotMs + 1);
}
