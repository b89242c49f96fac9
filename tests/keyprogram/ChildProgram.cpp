/*
 * Runs a helper program beside the test binary and turns its output into lines. The handler
 * connected in the constructor fills the line list while the event loop runs; the waiting methods
 * poll that list or the process state until their time is up.
 */
#include "tests/keyprogram/ChildProgram.h"

#include <QCoreApplication>
#include <QTest>

ChildProgram::ChildProgram(const QString& name)
{
    m_process.setProgram(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
        m_partial += m_process.readAllStandardOutput();
        // One read may bring several lines or half of one: "a\nb" lists "a" and keeps "b" until
        // its newline comes.
        for (qsizetype end = m_partial.indexOf('\n'); end >= 0; end = m_partial.indexOf('\n')) {
            m_lines.append(QString::fromUtf8(m_partial.left(end)));
            m_partial.remove(0, end + 1);
        }
    });
}

ChildProgram::~ChildProgram()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool ChildProgram::start(const QStringList& arguments)
{
    m_process.setArguments(arguments);
    m_process.start();
    return m_process.waitForStarted(5000);
}

bool ChildProgram::waitForLine(const QString& prefix, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            for (const QString& line : std::as_const(m_lines)) {
                if (line.startsWith(prefix))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool ChildProgram::finish(int timeoutMs)
{
    // The child sees the end of its input only after data already written has gone out.
    m_process.closeWriteChannel();
    return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
}
