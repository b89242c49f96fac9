#pragma once
// The Brumwick-150 relay handshake: after "N1" the game asks "S1" until the box answers
// that relay 1 is on. One tick of the 100 ms timer is one step; the echo of "N1" asks at
// once, an answer "0" (or anything but "on") repeats "N1".
#include <QByteArray>
#include <QList>

class RelayHandshake {
public:
    struct Step {
        bool stopTimer = false; // the handshake is over (port closed, or relay on)
        bool stopPolling = false; // a quiet tick: the handshake alone reads the port now
        QList<QByteArray> sends; // commands to write, in order
    };

    // waiting = every character waiting on the port at this tick.
    Step tick(bool portOpen, const QByteArray& waiting);

    // True from the first "S1" until the handshake ends. The box answers "S1" with a bare
    // "1" (or "0"), which the input/output box readers cannot tell from player 1's press,
    // so no reader may touch the port meanwhile.
    bool awaitingAnswer() const { return m_asked; }

private:
    char m_previous = 0;
    bool m_asked = false;
};
