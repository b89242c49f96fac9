#pragma once
// The applet's peers as tests play them: the companion program's listener and the
// receiver driver stand-in run as a real process.
#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Listens as the companion's window class and keeps every notice it receives.
class CompanionListener : public QObject {
public:
    CompanionListener();
    ~CompanionListener() override;
    bool isListening() const { return m_server.isListening(); }
    // Every byte received, per connection, in order.
    const QList<QByteArray>& notices() const { return m_notices; }

private:
    QLocalServer m_server;
    QList<QByteArray> m_notices;
};

class DriverSimProcess {
public:
    ~DriverSimProcess();
    // Starts receiverdriversim and waits for it to listen; false (with its output in
    // output()) when it did not.
    bool start(const QStringList& arguments = {});
    void send(const QString& line);
    // Waits for the next output line starting with prefix; the line, or empty.
    QString waitForLine(const QString& prefix, int timeoutMs = 5000);
    // Ends the process (kill) and waits for it.
    void stop();
    QProcess& process() { return m_process; }
    QString output() const { return m_seen.join(QLatin1Char('\n')); }

private:
    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
    QStringList m_seen;
};
