/*
 * Lets tests play the applet's peers from the thread the applet runs in. Waiting therefore means
 * running Qt's event loop in short turns until a condition holds or a line arrives.
 * CompanionListener collects what each connection sends; DriverSimProcess writes commands to the
 * simulator's input and cuts its output into lines.
 */
#include "tests/remotecpl/PeerHelpers.h"

#include "remotecpl/CompanionNotice.h"
#include "platform/core/LocalEndpoint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it is tried once even with a timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

CompanionListener::CompanionListener()
{
    const QString path = LocalEndpoint::path(CompanionNotice::ClassName);
    // A socket file left by a run that crashed would make listen() fail.
    QLocalServer::removeServer(path);
    m_server.listen(path);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            // The position is kept, not a reference, because a later append may move the list's
            // elements.
            const qsizetype index = m_notices.size();
            m_notices.append(QByteArray());
            auto read = [this, socket, index] { m_notices[index] += socket->readAll(); };
            connect(socket, &QLocalSocket::readyRead, this, read);
            connect(socket, &QLocalSocket::disconnected, this, read);
            // Bytes may have come in before readyRead was connected.
            read();
        }
    });
}

// The server's sockets would go after the list they write into, and a socket still connected
// reports its end as it goes: they go first, unheard.
CompanionListener::~CompanionListener()
{
    for (QLocalSocket* socket : m_server.findChildren<QLocalSocket*>()) {
        socket->disconnect(this);
        delete socket;
    }
}

DriverSimProcess::~DriverSimProcess()
{
    stop();
}

bool DriverSimProcess::start(const QStringList& arguments)
{
    m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/receiverdriversim"));
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;
    return !waitForLine(QStringLiteral("ready "), 10000).isEmpty();
}

void DriverSimProcess::send(const QString& line)
{
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(1000);
}

QString DriverSimProcess::waitForLine(const QString& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        m_pending += m_process.readAll();
        // Only whole lines are decoded, so a UTF-8 character split between two reads stays intact
        // in m_pending.
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            m_lines.append(line);
            m_seen.append(line);
        }
        while (!m_lines.isEmpty()) {
            // Lines that don't match are dropped for later waits too and stay only in m_seen, for
            // output().
            const QString line = m_lines.takeFirst();
            if (line.startsWith(prefix))
                return line;
        }
        // Checked after reading, so the last lines of a process that has ended are still searched.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return QString();
        // The applet under test runs in this process too and needs its event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_process.waitForReadyRead(5);
    }
}

void DriverSimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}
