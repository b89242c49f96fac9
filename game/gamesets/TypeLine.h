#pragma once
// The third line of every question in a game-set file: "P", "S", or for a text
// question "T" with up to five "#"-closed fields (font name, size, bold, italic,
// colour), or "T#<colour>#". The parsers take the trimmed line; a parser that
// cannot convert its field answers nothing, and the reader then keeps the
// cleared value of that field.
#include <QString>
#include <cstdint>
#include <optional>

#include "game/gamesets/QuestionRecord.h"

// Field k is the text between the k-th and the (k + 1)-th "#"; a field counts only
// when it is not empty (so a one-digit size or colour is a value like any other).
std::optional<QString> TypeLineField(const QString& line, int k);

std::optional<QString> GetLineFontName(const QString& line);
std::optional<std::int16_t> GetLineFontSize(const QString& line);
std::optional<bool> GetLineFontBold(const QString& line);
std::optional<bool> GetLineFontItalic(const QString& line);
QString GetLineColor(const QString& line);

// True for a line the reader parses as a text question's type line.
bool IsTextTypeLine(const QString& line);

// Fills the type and font fields of record from one type line as read from a file.
void ApplyTypeLine(QuestionRecord& record, const QString& line);

// A font name as a type line can hold it: each "#" (the field separator) and each line
// break becomes a blank, so the name can never split or shift the fields after it.
QString TypeLineFontName(const QString& name);

// The type line a writer puts after a record's answer.
QString BuildTypeLine(const QuestionRecord& record);
