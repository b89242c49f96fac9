#pragma once
// The question editor's reading and writing of whole sets on its own table
// (Module1.gudtEditorQuestions, or any table a caller passes). The editor window
// shows the boxes for the errors these answer.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "game/gamesets/FileError.h"
#include "game/gamesets/QuestionRecord.h"

namespace EditorSetFile {

// Moves every question up over the records whose question is blank, keeping their
// order, and clears the records left over at the end; answers the number of
// questions. A record with a blank question is a gap whatever its answer holds, since
// no reader could ever reach what follows it.
int CompactQuestions(QuestionTable& table);

// The file SaveFile writes for name: name itself when it ends in ".txt" (any case),
// else name + ".txt".
QString SaveTarget(const QString& name);

// Compacts table and writes all 101 records (303 lines) to SaveTarget(name).
FileError SaveFile(const QString& name, QuestionTable& table);

// Clears table, sets count to 0 and reads the set at path into it; onCounted hears
// the count first as 0, then after each question read. On an error the table stays
// cleared and the count 0.
FileError OpenFile(
    const QString& path, QuestionTable& table, std::int16_t& count, const std::function<void(int)>& onCounted = {});

// The box for a failed SaveFile of path: error 75 (no right to write there) has a box
// of its own that tells the operator what to do; any other error the untrapped-error box.
void ShowSaveError(const FileError& error, const QString& path, QWidget* owner = nullptr);
// The untrapped-error box for a failed OpenFile of path.
void ShowOpenError(const FileError& error, const QString& path, QWidget* owner = nullptr);

} // namespace EditorSetFile
