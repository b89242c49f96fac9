#pragma once
// The serial-port control: one port, opened and closed by its owner, with the
// properties the game and the sign control use (CommPort, Settings, Handshaking,
// InputLen, PortOpen, Output, InBufferCount, Input, OutBufferCount).
//
// Port n is mapped to a device by Paths::portDevice. The line runs raw, without flow
// control; the open is exclusive (TIOCEXCL plus an advisory flock, since root passes
// TIOCEXCL). InBufferCount and Input answer at any moment without an event loop and
// never block. A device that vanishes reads as closed. Nothing here throws or shows a
// message: failures come back as a status the caller reports.
#include <QByteArray>
#include <QString>

class SerialLine {
public:
    enum class Status {
        Ok,
        InvalidPort, // CommPort outside 1..16
        BadSettings, // Settings text not "baud,parity,data,stop"
        AlreadyOpen, // this object has the port open already
        NoDevice, // the mapped device does not exist or cannot be opened
        Busy, // another process (or object) holds the port
        NotOpen, // a transfer on a closed port
        WriteFailed,
    };

    SerialLine() = default;
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // 1..16; changing it on an open port is refused (AlreadyOpen).
    Status setCommPort(int port);
    int commPort() const { return m_commPort; }
    // "9600,N,8,1" (parity letter in either case: N, E, O, M, S). Applied at once when open.
    Status setSettings(const QString& settings);
    QString settings() const { return m_settings; }
    // 0 none (the only mode the suite uses); kept for the callers that set it.
    void setHandshaking(int mode) { m_handshaking = mode; }
    int handshaking() const { return m_handshaking; }
    // Characters one Input call returns at most; 0 means all waiting.
    void setInputLen(int count) { m_inputLen = count < 0 ? 0 : count; }
    int inputLen() const { return m_inputLen; }
    // OutBufferSize, kept for the callers that size it per packet. The kernel's queue is
    // not sized by it: Output takes any length and writes it whole.
    void setOutBufferSize(int bytes) { m_outBufferSize = bytes; }
    int outBufferSize() const { return m_outBufferSize; }

    // PortOpen = True / False.
    Status open();
    void close();
    bool portOpen() const;
    // The device path the port was (or would be) opened on.
    QString devicePath() const;
    // Text of the last failure, for logs.
    QString lastError() const { return m_lastError; }

    // Characters waiting to be read; 0 on a closed or vanished port.
    int inBufferCount();
    // Up to InputLen waiting characters (never waits); empty when none.
    QByteArray input();
    // Writes every byte (retrying short writes); WriteFailed when the device refused.
    Status output(const QByteArray& bytes);
    // Bytes written but not yet sent by the device.
    int outBufferCount();
    // Waits until the out-queue is empty, at most timeoutMs; true when it emptied
    // (false on a closed or vanished port).
    bool drain(int timeoutMs);
    // Milliseconds the line needs to send count bytes at the current settings.
    int transmitMillis(int count) const;

private:
    Status applySettings();
    // Closes the port when the device has gone (hang-up, error); true then.
    bool checkVanished() const;
    void markVanished() const;
    Status fail(Status status, const QString& text) const;
    void closeDescriptor() const;

    int m_commPort = 1;
    QString m_settings = QStringLiteral("9600,N,8,1");
    int m_handshaking = 0;
    int m_inputLen = 0;
    int m_outBufferSize = 512;
    // A vanished device is noticed by whichever call looks first, PortOpen included.
    mutable int m_fd = -1;
    QString m_device;
    mutable QString m_lastError;
};
