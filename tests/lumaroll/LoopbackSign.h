#pragma once
// A sign on loopback TCP for the tests: listens on a port the control accepts (32767 or
// below), keeps every connection, and collects what arrives on each.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "signctl/Marquee.h"

class LoopbackSign : public QObject {
public:
    LoopbackSign()
    {
        // The kernel hands out ports above 32767; pick one in the control's range.
        for (int attempt = 0; attempt < 200 && !m_server.isListening(); ++attempt)
            m_server.listen(QHostAddress::LocalHost, quint16(20000 + QRandomGenerator::global()->bounded(12000)));
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_connections.append(socket);
                m_received.append(QByteArray());
                const qsizetype index = m_received.size() - 1;
                QObject::connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket, index] { m_received[index] += socket->readAll(); });
            }
        });
    }

    // The server's sockets would go after the list they write into: they go first, unheard.
    ~LoopbackSign() override
    {
        for (const QPointer<QTcpSocket>& socket : m_connections) {
            if (socket) {
                socket->disconnect(this);
                delete socket;
            }
        }
    }

    bool listening() const { return m_server.isListening(); }
    std::int16_t port() const { return std::int16_t(m_server.serverPort()); }
    int connectionCount() const { return int(m_received.size()); }
    QByteArray received(int connection) const { return m_received.value(connection); }
    QByteArray allReceived() const
    {
        QByteArray all;
        for (const QByteArray& bytes : m_received)
            all += bytes;
        return all;
    }
    // Drops every connection from the sign's side.
    void dropConnections()
    {
        for (const QPointer<QTcpSocket>& socket : m_connections)
            if (socket)
                socket->disconnectFromHost();
    }
    void stopListening() { m_server.close(); }
    // The sign writes to the control on one connection.
    bool talkBack(int connection, const QByteArray& bytes)
    {
        QTcpSocket* socket = m_connections.value(connection);
        return socket && socket->write(bytes) == bytes.size() && socket->flush();
    }

private:
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_connections;
    QList<QByteArray> m_received;
};

// Ends the sign's memory pause at once by calling the pause timer's handler, so tests
// do not wait the two seconds a real sign needs.
class PauseSkipper {
public:
    explicit PauseSkipper(std::initializer_list<Marquee*> controls)
    {
        for (Marquee* m : controls)
            m_controls.append(m);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (const QPointer<Marquee>& m : m_controls)
                if (m)
                    m->tmrTimer_Timer();
        });
        m_timer.start(5);
    }

private:
    QList<QPointer<Marquee>> m_controls;
    QTimer m_timer;
};

// Runs the thread's events until the condition holds or the time is up.
template <typename Condition> bool pumpUntil(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // the dispatcher blocks until some event comes; this one always does
    wake.start(10);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
