/*
 * Carries out the one action the command line selects; both registration modes return before any
 * window is needed.
 */
#include "remotecpl/AppletMain.h"

#include "remotecpl/AppletMode.h"
#include "remotecpl/AppletRegistration.h"
#include "remotecpl/SettingsSheet.h"

#include <QApplication>

int AppletMain(const QString& commandTail, const DriverFactory& driverFactory)
{
    switch (ChooseAppletMode(commandTail)) {
    case AppletMode::Unregister:
        UnregisterApplet();
        return 0;
    case AppletMode::Register:
        RegisterApplet(AppletRegistration::MakerWord, AppletRegistration::IconId);
        return 0;
    case AppletMode::SettingsSheet:
        break;
    }
    // The cast also gives null for a plain QCoreApplication, which cannot show widgets, so the
    // sheet is not built then.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    auto sheet = BuildSettingsSheet(driverFactory);
    sheet->Run(QApplication::activeWindow());
    return 0;
}
