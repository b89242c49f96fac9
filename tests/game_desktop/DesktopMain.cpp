// The main of the desktop tests: a private X server for the whole run with a window
// manager on it when one is installed (openbox, as a user's desktop has one), the xcb
// platform on that server, then one QApplication as in every test binary. Without Xvfb
// the tests skip.
#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

#include "tests/common/TestEnv.h"
#include "tests/game_desktop/DesktopServer.h"
#include "tests/game_desktop/X11Desktop.h"
#include "tests/keyprogram/XvfbServer.h"

namespace {
XvfbServer* s_server = nullptr;
QString s_reason;

// The window manager on the server, once it has taken the screen (a few seconds at most).
void startWindowManager(QProcess& manager)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty())
        return;
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test run that crashes leaves no window manager behind.
    manager.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    manager.start(program, { QStringLiteral("--sm-disable") });
    if (!manager.waitForStarted(5000))
        return;
    const QDeadlineTimer deadline(5000);
    while (!X11Desktop::windowManagerRunning() && !deadline.hasExpired())
        QThread::msleep(20);
}
} // namespace

namespace DesktopServer {
bool running()
{
    return s_server != nullptr;
}
QString whyNot()
{
    return s_reason;
}
} // namespace DesktopServer

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || QByteArray(argv[i]).startsWith("--gtest_list_tests");
    XvfbServer server;
    QProcess manager;
    if (!listing && server.start(&s_reason, QStringLiteral("1024x768x24"))) {
        s_server = &server;
        qputenv("DISPLAY", server.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        startWindowManager(manager);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TestEnv::pointAtFreshFolders();
    int result = 0;
    {
        QApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("Quadrivo"));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (manager.state() != QProcess::NotRunning) {
        manager.terminate();
        if (!manager.waitForFinished(3000))
            manager.kill();
        manager.waitForFinished(3000);
    }
    return result;
}
