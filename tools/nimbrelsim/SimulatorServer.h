#pragma once
// The simulator's end of the control's local socket: accepts connections of this user
// only, takes whole messages off each, hands data on, answers each one, and reports the
// close message.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>

class QLocalServer;
class QLocalSocket;

class SimulatorServer : public QObject {
    Q_OBJECT
public:
    explicit SimulatorServer(QObject* parent = nullptr);
    ~SimulatorServer() override;
    // Listens at the class's endpoint; false with a reason when another simulator of this
    // class already runs or the endpoint cannot be made.
    bool listen(const QString& className, QString* reason);

signals:
    void packetReceived(std::uint32_t word, const QByteArray& data);
    void closeRequested(std::uint32_t word);

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    int m_lock = -1;
    QHash<QLocalSocket*, QByteArray> m_pending;
};
