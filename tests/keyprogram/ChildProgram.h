#pragma once
// A program of the build run for a test, its standard output gathered line by line while
// the test's event loop runs. Ended at the latest with the object: terminated, then
// killed when it does not go.
#include <QProcess>
#include <QString>
#include <QStringList>

class ChildProgram {
public:
    // A program in the folder of the test binary.
    explicit ChildProgram(const QString& name);
    ~ChildProgram();

    QProcess& process() { return m_process; }
    bool start(const QStringList& arguments = {});
    // Waits, running the event loop, until a line that starts with `prefix` has come.
    bool waitForLine(const QString& prefix, int timeoutMs = 5000);
    // Ends input and waits for the program to finish by itself.
    bool finish(int timeoutMs = 5000);
    QStringList lines() const { return m_lines; }
    QString errorOutput() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
};
