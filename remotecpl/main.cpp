// Cellwick: the wireless remote receiver's settings sheet, and its registration as a
// settings item of the desktop ("register", "-unregister").
#include "remotecpl/AppletMain.h"
#include "remotecpl/AppletMode.h"
#include "remotecpl/LocalReceiverDriver.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString tail = CommandTail(arguments);

    // Registration needs no display, so it works from a plain shell or an installer.
    std::unique_ptr<QCoreApplication> app;
    if (ChooseAppletMode(tail) == AppletMode::SettingsSheet) {
        const bool displayNamed = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
            || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (!displayNamed) {
            std::fputs("cellwick: no display to show the settings on\n", stderr);
            return 0;
        }
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    app->setApplicationName(QStringLiteral("Cellwick"));
    return AppletMain(tail, LocalReceiverDriver::factory());
}
