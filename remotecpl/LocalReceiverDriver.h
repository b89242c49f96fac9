#pragma once
// The receiver driver reached over this user's local socket "ReceiverDriver", where the
// maker's driver (or tools/receiverdriversim) listens.
//
// Calls are synchronous: each sends one request and waits at most CallWaitMs for its
// answer without running the event loop, so nothing re-enters the caller. Events that
// arrive meanwhile are kept and handed to the sink from the event loop afterwards. A
// driver that goes away or answers nothing makes calls fail; the connection is not
// made again.
#include "remotecpl/ReceiverDriver.h"
#include "remotecpl/ReceiverWire.h"

#include <QByteArray>
#include <QObject>
#include <deque>

class QLocalSocket;

class LocalReceiverDriver final : public QObject, public ReceiverDriver {
    Q_OBJECT
public:
    static constexpr int ConnectWaitMs = 1000;
    static constexpr int CallWaitMs = 2000;

    ~LocalReceiverDriver() override;

    // Connects to the driver of this user; null when none listens there (or a peer of
    // another user does).
    static std::shared_ptr<LocalReceiverDriver> connectToDriver();
    // The factory the applet uses.
    static DriverFactory factory();

    DriverPropertyAnswer GetDriverProperty(std::uint32_t propertyId) override;
    bool SetDriverProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values) override;
    std::uint32_t Advise(ReceiverDriverEvents* sink) override;
    bool Unadvise(std::uint32_t cookie) override;

    bool isConnected() const;

private:
    LocalReceiverDriver();

    std::optional<ReceiverWire::Answer> call(ReceiverWire::Request request);
    // Takes whole messages off the socket: answers are returned by call(), events kept.
    void readMessages();
    void deliverEvents();
    void drop();

    QLocalSocket* m_socket = nullptr;
    QByteArray m_buffer;
    std::uint32_t m_nextSequence = 1;
    std::deque<ReceiverWire::Answer> m_answers;
    std::deque<ReceiverWire::Event> m_events;
    bool m_deliveryQueued = false;
    ReceiverDriverEvents* m_sink = nullptr;
    std::uint32_t m_cookie = 0;
};
