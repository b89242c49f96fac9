#pragma once
// The language of the applet's texts, asked anew each time it is needed (registration,
// building the sheet, every button display): German texts for a German user interface,
// English ones for every other language.
//
// The user-interface language is the locale messages are shown in (LC_ALL, else
// LC_MESSAGES, else LANG), refined by the first language of LANGUAGE the way gettext
// does. When that names no language (C, POSIX, nothing), the user's default language
// (LANG) decides.
#include <QString>

namespace UiLanguage {

struct Environment {
    QString language; // LANGUAGE
    QString lcAll; // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang; // LANG
    static Environment current();
};

// "de_DE.UTF-8" -> "de"; empty for C, POSIX and nothing.
QString primaryLanguage(const QString& localeName);
bool isGerman(const Environment& environment);
bool isGerman();

} // namespace UiLanguage
