/*
 * Pure decisions on a question's text fields; input that cannot be used falls back to plain text
 * or white.
 */
#include "game/engine/ShowQuestionRules.h"

#include <limits>

QuestionKind QuestionKindOf(const QString& questionText)
{
    if (questionText.size() < 4)
        return QuestionKind::Text;
    // Lower-casing makes "Clip.MP3" a sound.
    const QString suffix = questionText.right(4).toLower();
    if (suffix == QLatin1String(".jpg") || suffix == QLatin1String(".bmp"))
        return QuestionKind::Picture;
    if (suffix == QLatin1String(".wav") || suffix == QLatin1String(".mp3") || suffix == QLatin1String(".wma"))
        return QuestionKind::Sound;
    return QuestionKind::Text;
}

std::int32_t QuestionFontColour(const QString& fontColor)
{
    constexpr std::int32_t white = 16777215;
    bool ok = false;
    // Parsed in 64 bits so that values beyond 32 bits can be detected; "255" gives 255, "12.5"
    // gives white.
    const qlonglong value = fontColor.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return white;
    return static_cast<std::int32_t>(value);
}

bool QuestionNamesFont(const QString& fontName)
{
    // Two blanks still count as a name.
    return !fontName.isEmpty() && fontName != QLatin1String(" ");
}
