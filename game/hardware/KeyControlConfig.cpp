#include "game/hardware/KeyControlConfig.h"

bool KeyBoxMustEmpty(const QString& text, const QString& otherText)
{
    // Only an empty box is left alone: a blank is no key, like a digit or a sign.
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0).toLower();
    if (first < QLatin1Char('a') || first > QLatin1Char('z'))
        return true;
    return text.trimmed().toLower() == otherText.trimmed().toLower();
}

QString KeyOrDefault(const QString& text, const QString& defaultKey)
{
    return text.trimmed().isEmpty() ? defaultKey : text;
}
