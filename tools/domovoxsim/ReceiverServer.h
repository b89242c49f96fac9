#pragma once
// The receiver's end of Tappenly's local socket: one receiver per user, connections of
// this user only, every command sent to every connected program.
#include <QList>
#include <QObject>
#include <QString>

#include "keyprogram/RadioEvent.h"

class QLocalServer;
class QLocalSocket;

class ReceiverServer final : public QObject {
    Q_OBJECT
public:
    explicit ReceiverServer(QObject* parent = nullptr);
    ~ReceiverServer() override;

    // False with a reason when another receiver of this user runs or the endpoint cannot
    // be made.
    bool listen(QString* reason);
    QString path() const;
    // How many programs took the command; -1 when it cannot be sent (a tab or line end in
    // a field, or too long).
    int send(const Tappenly::RadioEvent& event);

signals:
    void clientConnected();

private:
    void accept();

    QLocalServer* m_server = nullptr;
    QList<QLocalSocket*> m_clients;
    int m_lock = -1;
};
