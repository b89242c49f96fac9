#pragma once
// The question editor's table work that needs no window: its question cursor and
// count under the navigation buttons, opening and closing a gap for Insert and Delete
// Question, the kind a question shows as, and the copies between the editor's table
// and the game's. The editor window calls these and then shows what they left.
#include <QString>
#include <cstdint>

#include "game/gamesets/QuestionRecord.h"

// The editor's cursor (question number, 1 to 101) and its question count.
struct EditorPosition {
    int cursor = 1;
    int count = 0;
};

// What a navigation button did besides moving the cursor.
struct EditorMove {
    bool show = true; // the current question is to be shown again
    bool countChanged = false; // the count label is to be refreshed
    bool enableBack = false; // Next enables Back on its own
};

// A question counts as empty when its text, trimmed, is empty; the answer does not count.
bool IsEmptyQuestion(const QuestionRecord& record);

EditorMove EditorNext(const QuestionTable& table, EditorPosition& position);
EditorMove EditorBack(const QuestionTable& table, EditorPosition& position);
EditorMove EditorForward(const QuestionTable& table, EditorPosition& position);
EditorMove EditorBack10(const QuestionTable& table, EditorPosition& position);
EditorMove EditorForward10(const QuestionTable& table, EditorPosition& position);

// How the editor shows a question: by the last four characters of its trimmed text
// alone, whatever its QuestionType says.
enum class EditorQuestionKind { Text, Picture, Sound };
EditorQuestionKind EditorKindOf(const QString& question);

// A text question with the default font: what Insert Question puts in the gap.
QuestionRecord EmptyTextQuestion();

// Insert Question at question n: records n-1 to count-1 move up one place, the last
// first, and record n-1 becomes an empty text question. False (nothing done) when the
// count is above 99 or n is above the count.
bool InsertQuestionSlot(QuestionTable& table, int n, int count);
// Delete Question at question n: each record from n-1 on takes the one after it, up
// to the last counted one; a full table's last record becomes a cleared one. False
// (nothing done) when n is above the count.
bool DeleteQuestionSlot(QuestionTable& table, int n, int count);

// The editor's saved table into the game's, every record, their media paths then
// resolved as the game's load resolves them; gameCount becomes the number of questions,
// so the game holds what its own load of the saved file would give.
void CopyQuestionsToGame(const QuestionTable& editor, QuestionTable& game, std::int16_t& gameCount);
// Whether the file the editor saved is the set loaded for play (gstrGameSetFile): the
// same file, however each path is spelled. No set loaded is never the saved one.
bool IsLoadedGameSet(const QString& savedFile, const QString& loadedFile);

// Where the editor's cursor and count belong once a save has compacted the table
// (before is the table as it was before). The cursor follows the question it was on;
// on an empty question it goes to the first free record after the set, so typing
// there never overwrites a question, and that empty question stays counted when it
// was. The count becomes the questions kept, with that empty one.
EditorPosition PositionAfterCompacting(const QuestionTable& before, EditorPosition position);
// Records 0 to gameCount (the record after the last question comes along, empty), but
// never past record 100, from the game's table into the editor's.
void LoadCurrentGameSet(const QuestionTable& game, int gameCount, QuestionTable& editor);
