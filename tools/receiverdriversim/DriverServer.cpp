/*
 * Serves receiver requests over a local socket and pushes events to connections that asked for
 * them. After listen() has the per-user lock and the socket, accept() gives a connection an entry
 * in m_clients, readFrom() cuts its bytes into messages, and answer() turns a request into a reply
 * from the settings. An entry's cookie is 0 until an Advise gives it a number, and raise() goes by
 * that cookie when it picks who gets an event. Everything runs from Qt signals, so drop() has to
 * unhook a socket before its entry's absence could matter.
 */
#include "tools/receiverdriversim/DriverServer.h"

#include "platform/core/LocalEndpoint.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DriverServer::DriverServer(ReceiverSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &DriverServer::accept);
}

DriverServer::~DriverServer()
{
    m_server->close(); // the socket file goes before the lock does
    if (m_lock >= 0)
        ::close(m_lock);
}

bool DriverServer::listen(QString* reason)
{
    m_path = LocalEndpoint::path(ReceiverWire::EndpointName);
    if (m_path.isEmpty()) {
        *reason = QStringLiteral("no private folder for the driver's socket");
        return false;
    }
    // One driver per user: the lock is held for the process's life, so two started at
    // the same moment cannot both take the endpoint.
    m_lock
        = ::open(QFile::encodeName(m_path + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a second driver fail here at once instead of waiting for the first to end. A
    // lock file that cannot be opened is reported with the same reason.
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        *reason = QStringLiteral("a receiver driver already runs");
        return false;
    }
    // Done only once the lock is held: without it, this would remove the socket of a driver that
    // is still running.
    QLocalServer::removeServer(m_path); // what is left of a driver that died
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        *reason = m_server->errorString();
        return false;
    }
    return true;
}

int DriverServer::raise(const ReceiverWire::Event& event)
{
    const QByteArray bytes = ReceiverWire::encode(event);
    // An event that encodes to nothing is sent to nobody and counts as reaching 0 connections.
    if (bytes.isEmpty())
        return 0;
    int reached = 0;
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        if (it.value().cookie == 0)
            continue;
        it.key()->write(bytes);
        it.key()->flush();
        ++reached;
    }
    return reached;
}

void DriverServer::accept()
{
    // Several connections may be waiting behind one signal, so the queue is emptied here.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!LocalEndpoint::peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_clients.insert(socket, Client());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

void DriverServer::readFrom(QLocalSocket* socket)
{
    for (;;) {
        // Looked up each time: a write to a peer that has gone drops the connection.
        const auto found = m_clients.find(socket);
        if (found == m_clients.end())
            return;
        Client& client = found.value();
        client.buffer += socket->readAll();
        bool broken = false;
        const auto message = ReceiverWire::take(client.buffer, &broken);
        if (broken) {
            // drop() goes first because it cuts the socket's signals to this object; the abort()
            // after it then cannot lead back into drop().
            drop(socket);
            socket->abort();
            return;
        }
        // What remains in the buffer is an unfinished message, kept until the next readyRead
        // brings more.
        if (!message)
            return;
        // Only requests mean something from an applet; anything else is passed over.
        if (const auto* request = std::get_if<ReceiverWire::Request>(&*message)) {
            socket->write(ReceiverWire::encode(answer(client, *request)));
            socket->flush();
        }
    }
}

ReceiverWire::Answer DriverServer::answer(Client& client, const ReceiverWire::Request& request)
{
    ReceiverWire::Answer result;
    switch (request.kind) {
    case ReceiverWire::Kind::GetProperty:
        result = m_settings.get(request.propertyId);
        break;
    case ReceiverWire::Kind::SetProperty:
        result.status = m_settings.set(request.propertyId, request.values);
        if (result.status == ReceiverWire::StatusOk)
            emit settingsWritten(m_settings.channelMask());
        break;
    case ReceiverWire::Kind::Advise:
        // A connection holds at most one advise; a second one fails and leaves the first cookie in
        // force.
        if (client.cookie != 0) {
            result.status = ReceiverWire::StatusFailed;
            break;
        }
        client.cookie = m_nextCookie++;
        result.values = { client.cookie };
        emit advisedCountChanged(advisedCount());
        break;
    case ReceiverWire::Kind::Unadvise:
        // The test for 0 is needed because a connection that has not advised has cookie 0 itself,
        // and a request with 0 would otherwise match it.
        if (request.cookie == 0 || request.cookie != client.cookie) {
            result.status = ReceiverWire::StatusInvalidArgument;
            break;
        }
        client.cookie = 0;
        emit advisedCountChanged(advisedCount());
        break;
    default:
        result.status = ReceiverWire::StatusInvalidArgument;
        break;
    }
    // Filled in after the switch, since the GetProperty case replaces the whole result and would
    // wipe out a sequence set earlier.
    result.sequence = request.sequence;
    return result;
}

void DriverServer::drop(QLocalSocket* socket)
{
    const auto found = m_clients.find(socket);
    if (found == m_clients.end())
        return;
    // Read before the erase, which ends the life of the entry.
    const bool wasAdvised = found.value().cookie != 0;
    m_clients.erase(found);
    socket->disconnect(this);
    // Deletion waits for the event loop because this can run inside one of the socket's own
    // signals.
    socket->deleteLater();
    if (wasAdvised)
        emit advisedCountChanged(advisedCount());
}

int DriverServer::advisedCount() const
{
    int count = 0;
    for (const Client& client : m_clients)
        count += client.cookie != 0 ? 1 : 0;
    return count;
}
