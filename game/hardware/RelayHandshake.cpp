/*
 * Scans the waiting characters one by one and tells an echoed command from a bare "1" by the
 * character before it.
 */
#include "game/hardware/RelayHandshake.h"
#include "game/hardware/IOCCommand.h"

RelayHandshake::Step RelayHandshake::tick(bool portOpen, const QByteArray& waiting)
{
    Step step;
    if (!portOpen) {
        m_asked = false;
        step.stopTimer = true;
        return step;
    }
    if (waiting.isEmpty()) {
        m_asked = true;
        step.stopPolling = true;
        step.sends << IOC::IOCCommand("S1");
        return step;
    }
    bool done = false;
    for (char c : waiting) {
        if (c == '1') {
            // In "S11" the first "1" follows "S" and is skipped as an echo; the second follows "1"
            // and ends the handshake.
            if (m_previous == 'N') {
                step.sends << IOC::IOCCommand("S1");
            } else if (m_previous != 'S' && m_previous != 'F') {
                done = true;
            }
        }
        // Kept between ticks, so a command split over two reads is still recognised.
        m_previous = c;
    }
    if (done) {
        m_previous = 0;
        m_asked = false;
        step.stopTimer = true;
        // An "S1" asked in the tick that ends the handshake would be answered after it, to
        // the readers alone.
        step.sends.clear();
    } else {
        // Evaluated before "N1" is added, which must not count as a question.
        m_asked = m_asked || !step.sends.isEmpty();
        step.sends << IOC::IOCCommand("N1");
    }
    return step;
}
