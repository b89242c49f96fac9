/*
 * Joins the program's arguments into one tail and picks the mode by substring search; a tail
 * matching neither word opens the settings sheet.
 */
#include "remotecpl/AppletMode.h"

#include <QStringList>

AppletMode ChooseAppletMode(const QString& commandTail)
{
    if (commandTail.isEmpty())
        return AppletMode::SettingsSheet;
    const QString tail = commandTail.toLower();
    // "-unregister" also contains "register", so it is looked for first.
    if (tail.contains(QLatin1String("-unregister")))
        return AppletMode::Unregister;
    if (tail.contains(QLatin1String("register")))
        return AppletMode::Register;
    return AppletMode::SettingsSheet;
}

QString CommandTail(const QStringList& argumentsAfterProgram)
{
    // No arguments give an empty tail, hence the settings sheet.
    return argumentsAfterProgram.join(QLatin1Char(' '));
}
