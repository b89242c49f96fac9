/*
 * Reduces locale names to bare lower-case language codes and compares the outcome with "de". The
 * variables travel in an Environment value, so the decision itself reads nothing from the process
 * and can be run on made-up settings.
 */
#include "remotecpl/UiLanguage.h"

#include <QStringList>

namespace UiLanguage {

Environment Environment::current()
{
    return { qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
        qEnvironmentVariable("LANG") };
}

QString primaryLanguage(const QString& localeName)
{
    // Whichever separator comes first ends the language, so "de-AT" and "de@euro" both give "de";
    // a name without one is taken whole.
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end) != QLatin1Char('_') && localeName.at(end) != QLatin1Char('.')
        && localeName.at(end) != QLatin1Char('@') && localeName.at(end) != QLatin1Char('-'))
        ++end;
    const QString language = localeName.left(end).toLower();
    if (language == QLatin1String("c") || language == QLatin1String("posix"))
        return QString();
    return language;
}

bool isGerman(const Environment& environment)
{
    QString messages = environment.lcAll;
    if (messages.isEmpty())
        messages = environment.lcMessages;
    if (messages.isEmpty())
        messages = environment.lang;
    QString language = primaryLanguage(messages);
    // gettext looks at LANGUAGE only when messages are not in the C locale.
    if (!language.isEmpty()) {
        // Entries that name no language are passed over: "C:de:en" settles on "de".
        for (const QString& entry : environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (const QString preferred = primaryLanguage(entry); !preferred.isEmpty()) {
                language = preferred;
                break;
            }
        }
    }
    // With LC_ALL=C and LANG=de_DE, LANGUAGE is skipped and LANG yields "de".
    if (language.isEmpty())
        language = primaryLanguage(environment.lang);
    return language == QLatin1String("de");
}

bool isGerman()
{
    return isGerman(Environment::current());
}

} // namespace UiLanguage
