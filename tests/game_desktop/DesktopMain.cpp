// The main of the desktop tests: a private X server for the whole run, the xcb platform on
// it, then one QApplication as in every test binary. Without Xvfb the tests skip.
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/common/TestEnv.h"
#include "tests/game_desktop/DesktopServer.h"
#include "tests/keyprogram/XvfbServer.h"

namespace {
XvfbServer* s_server = nullptr;
QString s_reason;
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
    if (!listing && server.start(&s_reason, QStringLiteral("1280x1024x24"))) {
        s_server = &server;
        qputenv("DISPLAY", server.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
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
    return result;
}
