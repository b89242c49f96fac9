#pragma once
// The stand-in driver's end of the applet's local socket "ReceiverDriver": accepts
// connections of this user only, answers each request, and sends events to every
// connection that has advised a sink.
#include "remotecpl/ReceiverWire.h"
#include "tools/receiverdriversim/ReceiverSettings.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

class QLocalServer;
class QLocalSocket;

class DriverServer : public QObject {
    Q_OBJECT
public:
    explicit DriverServer(ReceiverSettings& settings, QObject* parent = nullptr);
    ~DriverServer() override;

    // False with a reason when another driver of this user already listens or the
    // endpoint cannot be made.
    bool listen(QString* reason);
    QString endpointPath() const { return m_path; }

    // Sends the event to every advised connection; how many it went to.
    int raise(const ReceiverWire::Event& event);

signals:
    void settingsWritten(std::uint32_t channelMask);
    void advisedCountChanged(int count);

private:
    struct Client {
        QByteArray buffer;
        std::uint32_t cookie = 0;
    };

    void accept();
    void readFrom(QLocalSocket* socket);
    void drop(QLocalSocket* socket);
    ReceiverWire::Answer answer(Client& client, const ReceiverWire::Request& request);
    int advisedCount() const;

    ReceiverSettings& m_settings;
    QLocalServer* m_server = nullptr;
    QString m_path;
    int m_lock = -1;
    QHash<QLocalSocket*, Client> m_clients;
    std::uint32_t m_nextCookie = 1;
};
