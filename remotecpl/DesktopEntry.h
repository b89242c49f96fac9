#pragma once
// The desktop entry through which the desktop's settings menu offers the applet, the way
// a Control Panel item does elsewhere: its name, tip, category and the command that
// opens the settings sheet.
#include <QByteArray>
#include <QString>

namespace DesktopEntry {

struct Entry {
    QString name;
    QString comment;
    QString program; // run with no arguments
    QString icon;
    QString categories; // "Settings;HardwareSettings;"
};

// $XDG_DATA_HOME/applications, else ~/.local/share/applications.
QString folder();
// A value with the escapes of the format (\s for a leading blank, \n, \t, \r, \\).
QString escapeValue(const QString& value);
// One argument of Exec: quoted when it holds a reserved character, "%" doubled, so a
// path with blanks, quotes or "$" runs as that one program and nothing else.
QString execArgument(const QString& argument);
QByteArray text(const Entry& entry);

} // namespace DesktopEntry
