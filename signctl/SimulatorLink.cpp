/*
 * Reaches the simulator process over one local socket, using blocking waits instead of signals.
 * connectToRunning has to succeed before send or close has an effect; start only launches the
 * program, so the caller must connect afterwards. A failed connection, a missing answer and a
 * close all end in drop, after which connectToRunning begins with a new socket.
 */
#include "signctl/SimulatorLink.h"

#include "signctl/SimulatorWire.h"
#include "platform/core/LocalEndpoint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>

#include <dlfcn.h>

namespace {

QString libraryFolder()
{
    // Looking up the address of a function in this library yields the file it was loaded from,
    // which can differ from the host program's folder.
    Dl_info info {};
    if (::dladdr(reinterpret_cast<void*>(&libraryFolder), &info) != 0 && info.dli_fname && *info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

} // namespace

SimulatorLink::SimulatorLink(QObject* parent)
    : QObject(parent)
{
}

SimulatorLink::~SimulatorLink() = default;

bool SimulatorLink::connectToRunning(const QString& className)
{
    if (isConnected())
        return true;
    // A socket whose peer has gone is still allocated here, so it is released before the pointer
    // is overwritten.
    drop();
    const QString path = LocalEndpoint::path(className);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_socket = new QLocalSocket(this);
    m_socket->connectToServer(path);
    // The peer's user can only be checked on an open descriptor, so the check follows the wait. A
    // peer of another user is dropped before any packet is written to it.
    if (!m_socket->waitForConnected(500) || !LocalEndpoint::peerIsSameUser(m_socket->socketDescriptor())) {
        drop();
        return false;
    }
    return true;
}

bool SimulatorLink::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

SimulatorLink::SendResult SimulatorLink::send(std::uint32_t dataWord, const QByteArray& data)
{
    if (!isConnected())
        return SendResult::NotRunning;
    m_socket->readAll(); // answers of earlier sends that timed out
    m_socket->write(SimulatorWire::encodeData(dataWord, data));
    // One deadline covers both writing and waiting, so a slow write shortens the time left for the
    // answer.
    QDeadlineTimer deadline(AnswerWaitMs);
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(int(deadline.remainingTime())) || deadline.hasExpired())
            break;
    }
    while (m_socket->bytesAvailable() < 1 && isConnected() && !deadline.hasExpired())
        m_socket->waitForReadyRead(int(deadline.remainingTime()));
    // The received bytes decide, not the connection state: an answer that arrived just before the
    // peer disconnected still counts as Sent.
    if (m_socket->bytesAvailable() < 1) {
        drop();
        return SendResult::NoAnswer;
    }
    m_socket->read(1);
    return SendResult::Sent;
}

void SimulatorLink::close(std::uint32_t word)
{
    if (!isConnected())
        return;
    m_socket->write(SimulatorWire::encodeClose(word));
    // Dropping aborts the socket, which discards unwritten bytes, so the message is given up to
    // 500 ms to leave first.
    m_socket->waitForBytesWritten(500);
    drop();
}

void SimulatorLink::drop()
{
    if (!m_socket)
        return;
    m_socket->abort();
    delete m_socket;
    m_socket = nullptr;
}

QString SimulatorLink::programPath()
{
    return libraryFolder() + QStringLiteral("/nimbrelsim");
}

bool SimulatorLink::start(const QString& className, QString* reason)
{
    const QString program = programPath();
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        *reason = QStringLiteral("Simulator program not found: ") + program;
        return false;
    }
    // The arguments go as a list, so a class name with blanks stays one argument. Success means
    // only that the process was launched; it runs on independently of this link.
    if (!QProcess::startDetached(program, { QStringLiteral("-class"), className }, info.absolutePath())) {
        *reason = QStringLiteral("Simulator program could not be started: ") + program;
        return false;
    }
    return true;
}

QString SimulatorLink::endpointFolder()
{
    return LocalEndpoint::folder();
}
