#pragma once
// Whole game-set files: Windows-1252 text, three lines per question. Reading takes
// CR LF, CR or LF line ends; writing puts CR LF after every line and replaces the old
// file only once the new one is complete.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "game/gamesets/FileError.h"
#include "game/gamesets/QuestionRecord.h"

// Reads the set at path into table, which the caller has cleared; count holds the
// number of questions read. Nothing after the last line the format holds is read. A
// file that cannot be opened or read gives an error, a cleared table and count 0.
FileError ReadGameSetFile(
    const QString& path, QuestionTable& table, int& count, const std::function<void(int)>& onCounted = {});

// The bytes of a file made of lines.
QByteArray GameSetFileBytes(const QStringList& lines);

// Writes lines as the whole file at path.
FileError WriteGameSetFile(const QString& path, const QStringList& lines);
