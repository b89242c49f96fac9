#pragma once
// How a question of the loaded set is shown: its kind by the suffix of its text, its
// font and colour from the record.
#include <QString>
#include <cstdint>

enum class QuestionKind { Text, Picture, Sound };

// The last four characters, lower-cased: ".jpg"/".bmp" a picture, ".wav"/".mp3"/".wma"
// a sound, anything else (also a text shorter than four characters) text.
QuestionKind QuestionKindOf(const QString& questionText);

// The record's colour (decimal text of a Windows colour value, red in the low byte);
// empty, one blank, or anything that is not a whole 32-bit number shows white.
std::int32_t QuestionFontColour(const QString& fontColor);

// The record names a font unless its font name is empty or one blank.
bool QuestionNamesFont(const QString& fontName);
