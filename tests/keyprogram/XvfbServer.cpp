/*
 * Runs a private X server for tests and learns which display it took. start() launches it and
 * waits up to ten seconds for the number on its standard output. On failure it returns false with
 * a reason written through the caller's pointer, which must not be null, and the display name
 * stays unset. The destructor asks the server to end and kills it after three seconds.
 */
#include "tests/keyprogram/XvfbServer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

XvfbServer::~XvfbServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool XvfbServer::start(QString* reason, const QString& screen)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        *reason = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // -displayfd: the server takes the first free display and writes its number once it
    // accepts connections.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // A test that crashes leaves no server behind (nor holds its runner's output open).
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(program,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), screen });
    if (!m_process.waitForStarted(5000)) {
        *reason = QStringLiteral("Xvfb did not start: %1").arg(m_process.errorString());
        return false;
    }
    QByteArray output;
    const QDeadlineTimer deadline(10000);
    // Ends at the newline, at the deadline or when the server dies, whichever is first. The number
    // may come in pieces, so only the newline proves it whole.
    while (!output.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        output += m_process.readAllStandardOutput();
    }
    if (!output.contains('\n')) {
        *reason = QStringLiteral("Xvfb did not come up: %1")
                      .arg(QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed());
        return false;
    }
    // The output "99\n" becomes the display name ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(output.trimmed());
    return true;
}
