#pragma once
// A pseudo-terminal pair whose far end the test plays: the code under test opens
// slavePath() as its serial device, the test reads and writes the device's bytes here,
// looks at the line settings the code applied, and closes the pair to pull the device out.
#include <QByteArray>
#include <QString>
#include <optional>

class PtyPeer {
public:
    // What the code under test set on the line, as the device side sees it. A pty keeps
    // the speed, stop bits and the odd/stick parity flags, but always reports eight data
    // bits without parity, so those two cannot be seen here.
    struct Line {
        unsigned baud = 0;
        bool twoStopBits = false;
        bool parityOdd = false; // PARODD (odd, or mark with stick parity)
        bool stickParity = false; // CMSPAR (mark or space)
        bool canonical = false; // ICANON: line editing
        bool echo = false;
        bool interruptKeys = false; // ISIG
        bool outputProcessing = false; // OPOST
        bool softwareFlow = false; // IXON or IXOFF
        bool hardwareFlow = false; // CRTSCTS
        bool ignoresModemLines = false; // CLOCAL
    };

    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // Sends bytes to the code under test, as the device would.
    bool write(const QByteArray& bytes);
    // Waits up to timeoutMs for count bytes from the code under test; returns what came.
    QByteArray read(int count, int timeoutMs);
    // Whatever has arrived, waiting at most waitMs for the first byte.
    QByteArray readAvailable(int waitMs = 0);
    std::optional<Line> line() const;
    // The device vanishes: the code under test sees a hang-up.
    void close();

private:
    int m_master = -1;
    QString m_slavePath;
};
