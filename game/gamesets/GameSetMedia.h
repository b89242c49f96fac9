#pragma once
// Picture and sound questions name their files by path. A path that begins with "."
// is relative to the program's "Trivia Sets" folder; paths written on Windows use "\"
// and any letter case. These routines make such paths usable here and find the files
// that are missing, for the repair dialog.
#include <QString>
#include <QStringList>

#include "game/gamesets/QuestionRecord.h"

// ".jpg" or ".bmp" (the question is shown as a picture) — last four characters, any case.
bool HasPictureSuffix(const QString& text);
// ".mp3", ".wav" or ".wma".
bool HasSoundSuffix(const QString& text);

// A question whose text names a media file: its type is "P" or "S", or its text ends
// in a picture or sound suffix (whatever its type says, the game shows it as one).
bool IsMediaQuestion(const QuestionRecord& record);

// The path a media question's text stands for: "." paths under the "Trivia Sets"
// folder, "\" as "/", letter case as on disk where the file exists.
QString ResolveMediaPath(const QString& text);

// A chosen media path longer than the question field is refused, never cut: the
// editor and the repair show this message and keep the question as it was.
inline const QString PathTooLongMessage = QStringLiteral("File path exceeds 256 characters in length");
inline bool FitsQuestionField(const QString& path)
{
    return path.size() <= QuestionRecord::QuestionLength;
}

// A readable ordinary file (a folder is not a media file).
bool MediaFileExists(const QString& path);

// The form a path is written back to a set file in: a path under the "Trivia Sets"
// folder as ".\" and the rest with "\", so the set still works when the program
// folder moves; any other path as it stands.
QString StoredMediaPath(const QString& path);

// Resolves the paths of every media question among the first count records (in
// memory only) and answers the number (1-based) of the first one whose file is
// missing, 0 when none is.
int ResolveGameSetMedia(QuestionTable& table, int count);

// The next media question after question number `after` (1-based) up to question
// count whose file is missing, resolving its path on the way; 0 when none is left.
int NextMissingMedia(QuestionTable& table, int count, int after);

// The lines the repair dialog writes back: the questions up to the first blank one
// (at most 101), media paths in their stored form.
QStringList RepairedSetLines(const QuestionTable& table);
