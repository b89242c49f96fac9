#include "keyprogram/DomovoxLink.h"

#include <QLocalSocket>
#include <QTimer>
#include <cstdio>

#include "keyprogram/DomovoxWire.h"
#include "platform/core/LocalEndpoint.h"

namespace Tappenly {

DomovoxLink::DomovoxLink(QObject* parent)
    : RadioEventSource(parent)
    , m_socket(new QLocalSocket(this))
    , m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &DomovoxLink::tryConnect);
    connect(m_socket, &QLocalSocket::connected, this, &DomovoxLink::onConnected);
    // A refused connect ends in the unconnected state without "disconnected"; a lost
    // connection passes through it too.
    connect(m_socket, &QLocalSocket::stateChanged, this, [this](QLocalSocket::LocalSocketState state) {
        if (state == QLocalSocket::UnconnectedState)
            onLost();
    });
    connect(m_socket, &QLocalSocket::readyRead, this, &DomovoxLink::readCommands);
}

void DomovoxLink::start(std::chrono::milliseconds retryInterval)
{
    m_retry->setInterval(retryInterval);
    tryConnect();
}

void DomovoxLink::tryConnect()
{
    if (m_socket->state() != QLocalSocket::UnconnectedState)
        return;
    const QString path = DomovoxWire::endpointPath();
    if (path.isEmpty()) {
        if (!m_reportedAway)
            std::fprintf(stderr, "tappenly: no private folder for the receiver's socket\n");
        m_reportedAway = true;
        m_retry->start();
        return;
    }
    m_socket->connectToServer(path);
}

void DomovoxLink::onConnected()
{
    if (!LocalEndpoint::peerIsSameUser(m_socket->socketDescriptor())) {
        std::fprintf(stderr, "tappenly: the receiver's socket belongs to another user; not used\n");
        m_socket->abort();
        return;
    }
    m_pending.clear();
    m_reportedAway = false;
    std::fprintf(stderr, "tappenly: connected to the receiver\n");
    setConnected(true);
}

void DomovoxLink::onLost()
{
    if (m_connected)
        std::fprintf(stderr, "tappenly: lost the receiver; trying again\n");
    else if (!m_reportedAway)
        std::fprintf(stderr, "tappenly: the receiver is not there yet; trying again\n");
    m_reportedAway = true;
    setConnected(false);
    if (!m_retry->isActive())
        m_retry->start();
}

void DomovoxLink::readCommands()
{
    if (!m_connected)
        return;
    for (;;) {
        // Read on every round: data that came while a handler let the loop run raises no
        // second readyRead, since the socket does not signal into its own handler.
        m_pending += m_socket->readAll();
        bool broken = false;
        const std::optional<RadioEvent> event = DomovoxWire::take(m_pending, &broken);
        if (broken) {
            std::fprintf(stderr, "tappenly: the receiver sent something that is not a command; reconnecting\n");
            m_pending.clear();
            m_socket->abort();
            return;
        }
        if (!event)
            return;
        emit CommandReceived(*event);
        // A handler may type keys and let the loop run meanwhile; the link may be gone.
        if (!m_connected)
            return;
    }
}

void DomovoxLink::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}

} // namespace Tappenly
