#pragma once
// What the command line asks of the applet. The tail (the arguments without the
// program's own path) is lower-cased and searched for substrings, so "-UnRegister"
// removes the registration and "/register" or "xregisterx" register.
#include <QString>
#include <QStringList>

enum class AppletMode { SettingsSheet, Register, Unregister };

AppletMode ChooseAppletMode(const QString& commandTail);
// The tail as the program's arguments give it: joined with one blank.
QString CommandTail(const QStringList& argumentsAfterProgram);
