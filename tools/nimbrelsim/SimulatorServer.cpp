/*
 * Receives framed messages from local clients and passes their content on as signals. Listening
 * takes a lock per class name, probes the endpoint and only then replaces the socket file. Each
 * accepted connection has its own buffer in m_pending, which lives from accept until the socket
 * disconnects or sends something broken. Data messages are answered one by one; a close message is
 * only reported.
 */
#include "tools/nimbrelsim/SimulatorServer.h"

#include "signctl/SimulatorWire.h"
#include "platform/core/LocalEndpoint.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SimulatorServer::SimulatorServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &SimulatorServer::accept);
}

SimulatorServer::~SimulatorServer()
{
    m_server->close(); // takes the socket file away before the lock goes
    if (m_lock >= 0)
        ::close(m_lock);
}

bool SimulatorServer::listen(const QString& className, QString* reason)
{
    const QString path = LocalEndpoint::path(className);
    if (path.isEmpty()) {
        *reason = QStringLiteral("no private folder for the endpoint, or a class name that is not a plain name");
        return false;
    }
    // One simulator per class: the lock is held for the process's life, so two started at
    // the same moment cannot both take the endpoint.
    m_lock = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        *reason = QStringLiteral("a simulator of class %1 already runs").arg(className);
        return false;
    }
    {
        // Finds a simulator that answers at the endpoint although the lock was free. It has to run
        // before removeServer, which would pull the socket file from under it. The block ends the
        // probe's connection before this server starts listening.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500) && LocalEndpoint::peerIsSameUser(probe.socketDescriptor())) {
            *reason = QStringLiteral("a simulator of class %1 already runs").arg(className);
            return false;
        }
    }
    QLocalServer::removeServer(path); // what is left of a simulator that died
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        *reason = m_server->errorString();
        return false;
    }
    return true;
}

void SimulatorServer::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!LocalEndpoint::peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Registered before readyRead is connected, so a buffer exists for the first bytes.
        m_pending.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void SimulatorServer::readFrom(QLocalSocket* socket)
{
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    // One read can bring several messages or part of one; an incomplete message stays in the
    // buffer until more bytes arrive.
    for (;;) {
        bool broken = false;
        const auto message = SimulatorWire::take(buffer, &broken);
        if (broken) {
            // This destroys the entry that buffer refers to, so the function must return without
            // touching buffer again.
            m_pending.remove(socket);
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (!message)
            return;
        if (message->kind == SimulatorWire::Kind::Close) {
            emit closeRequested(message->word);
            // No answer is written for a close, and messages behind it are left unread for now.
            return;
        }
        // Directly connected slots finish before the answer is written, so the sender hears back
        // after the packet has been handled.
        emit packetReceived(message->word, message->data);
        socket->write(QByteArray(1, SimulatorWire::Answer));
        socket->flush();
    }
}
