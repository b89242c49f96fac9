/*
 * Broadcasts radio commands to the programs connected to a local socket. Listening first takes a
 * lock file, then replaces any stale socket; new connections are checked for their user before
 * they join the client list that sending walks through. The same lock descriptor stays open until
 * the destructor, which is what keeps a second receiver out.
 */
#include "tools/domovoxsim/ReceiverServer.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "keyprogram/DomovoxWire.h"
#include "platform/core/LocalEndpoint.h"

ReceiverServer::ReceiverServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &ReceiverServer::accept);
}

ReceiverServer::~ReceiverServer()
{
    m_server->close(); // the socket file goes before the lock does
    if (m_lock >= 0)
        ::close(m_lock);
}

bool ReceiverServer::listen(QString* reason)
{
    const QString path = DomovoxWire::endpointPath();
    if (path.isEmpty()) {
        *reason = QStringLiteral("no private folder for the receiver's socket");
        return false;
    }
    // Held for the process's life, so two receivers started together cannot both listen.
    m_lock = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The lock attempt does not wait, so a second receiver fails at once. This must come before
    // removeServer below, which would otherwise take the socket file from a running receiver.
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        *reason = QStringLiteral("another receiver already runs");
        return false;
    }
    QLocalServer::removeServer(path); // what a receiver that died left behind
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        *reason = m_server->errorString();
        return false;
    }
    return true;
}

QString ReceiverServer::path() const
{
    return m_server->fullServerName();
}

int ReceiverServer::send(const Tappenly::RadioEvent& event)
{
    const QByteArray line = DomovoxWire::encode(event);
    // An event that cannot be encoded reaches no client at all.
    if (line.isEmpty())
        return -1;
    for (QLocalSocket* client : std::as_const(m_clients)) {
        client->write(line);
        client->flush();
    }
    // Counts the connected clients written to, not confirmed deliveries; with none connected it is
    // 0.
    return int(m_clients.size());
}

void ReceiverServer::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!LocalEndpoint::peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_clients.append(socket);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // Leaves the list before the socket is deleted, so send() never meets a dead pointer.
            m_clients.removeAll(socket);
            socket->deleteLater();
        });
        // The program only listens; anything it writes is dropped.
        connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
        emit clientConnected();
    }
}
