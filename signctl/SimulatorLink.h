#pragma once
// The sign control's side of the sign simulator: finds the simulator of this user,
// starts it from the library's own folder when none is reachable, hands it packets and
// asks it to close.
//
// Owned by one control. A connection, once made, is kept; close() ends only the
// simulator this link is connected to. Sends block for at most AnswerWaitMs waiting for
// the simulator's answer, delivering no events at all, so nothing re-enters the control.
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

class QLocalSocket;

class LUMAROLL_EXPORT SimulatorLink : public QObject {
    Q_OBJECT
public:
    static constexpr int AnswerWaitMs = 2000;

    explicit SimulatorLink(QObject* parent = nullptr);
    ~SimulatorLink() override;

    // Connects to the simulator of this class when one of this user is reachable.
    bool connectToRunning(const QString& className);
    bool isConnected() const;

    enum class SendResult { Sent, NotRunning, NoAnswer };
    // Hands one message to the simulator and waits for its answer.
    SendResult send(std::uint32_t dataWord, const QByteArray& data);
    // Tells the connected simulator to exit (the word travels with the message) and drops
    // the connection; does nothing when not connected.
    void close(std::uint32_t word);

    // The simulator program beside this library (the host's program folder when the
    // library's own file cannot be told).
    static QString programPath();
    // Starts the program with "-class <className>", its folder as working folder, no shell.
    // False with a reason when the program is missing or would not start.
    static bool start(const QString& className, QString* reason);
    // The private folder the simulators of this user listen in; empty when none can be had.
    static QString endpointFolder();

private:
    void drop();

    QLocalSocket* m_socket = nullptr;
};
