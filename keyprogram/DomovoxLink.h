#pragma once
// Tappenly's end of the receiver's local socket: it connects to the receiver, checks
// that it runs as this user, and reports each command it sends. While the receiver is
// away (not started yet, ended, restarted) it tries again every retry interval, so the
// order in which the two programs start does not matter.
#include <QByteArray>
#include <chrono>

#include "keyprogram/RadioEventSource.h"

class QLocalSocket;
class QTimer;

namespace Tappenly {

class DomovoxLink final : public RadioEventSource {
    Q_OBJECT
public:
    explicit DomovoxLink(QObject* parent = nullptr);

    void start(std::chrono::milliseconds retryInterval = std::chrono::seconds(1));
    bool isConnected() const { return m_connected; }

signals:
    void connectedChanged(bool connected);

private:
    void tryConnect();
    void onConnected();
    void onLost();
    void readCommands();
    void setConnected(bool connected);

    QLocalSocket* m_socket = nullptr;
    QTimer* m_retry = nullptr;
    QByteArray m_pending;
    bool m_connected = false;
    bool m_reportedAway = false;
};

} // namespace Tappenly
