// The one main of every test binary: one QApplication on the offscreen platform,
// and a fresh set of folders for the whole run (fixtures make their own per test).
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/common/TestEnv.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnv::pointAtFreshFolders();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quadrivo"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
