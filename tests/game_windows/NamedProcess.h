#pragma once
// A real process under a chosen program name (a copy of sleep), for the tests of what
// the start-up and the exit end by name. The constructor returns once a scan of the
// running processes sees it, so a loaded machine cannot make the test look too early.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/core/Processes.h"

class NamedProcess {
public:
    // A copy of source under that name, run with arguments (by default a sleep of 30 s).
    explicit NamedProcess(
        const QString& name, const QString& source = "/bin/sleep", const QStringList& arguments = { "30" })
    {
        const QString program = m_dir.path() + "/" + name;
        QFile::copy(source, program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        // A fork elsewhere in this process while the copy was open for writing makes the
        // first exec fail with "text file busy"; a second try finds the file closed.
        m_process.setWorkingDirectory(m_dir.path());
        for (int attempt = 0; attempt < 5 && m_process.state() != QProcess::Running; ++attempt) {
            m_process.start(program, arguments);
            if (!m_process.waitForStarted())
                QThread::msleep(50);
        }
        QDeadlineTimer deadline(5000);
        while (m_process.state() == QProcess::Running && !Processes::isRunning(name) && !deadline.hasExpired())
            QThread::msleep(10);
    }
    ~NamedProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Still running after waiting up to waitMs for it to end.
    bool running(int waitMs = 1500)
    {
        return !m_process.waitForFinished(waitMs) && m_process.state() == QProcess::Running;
    }
    bool endsWithin(int ms) { return m_process.waitForFinished(ms); }
    // The folder the program lives in (and runs in), for files it leaves as signs.
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
