/*
 * Moves the question editor's cursor through its table and edits that table, without touching a
 * window. The navigation functions change the caller's EditorPosition in place and answer an
 * EditorMove that says what has to be refreshed. Questions count from 1 and records from 0, so
 * question n lies in record n - 1. The count may include an empty question that Next has just
 * opened; Back, Back10 and Forward's wrap to question 1 take it off again when they leave it.
 */
#include "game/gamesets/EditorCommands.h"

#include "game/gamesets/GameSetMedia.h"
#include "game/gamesets/QuestionLoop.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int LastCursorForNext = 100; // the editor's own commands stop at 100 questions

bool currentIsEmpty(const QuestionTable& table, const EditorPosition& position)
{
    const int index = position.cursor - 1;
    return index < 0 || index >= MaxGameQuestions || IsEmptyQuestion(table[index]);
}

// The count never goes below 0, whatever the buttons are pressed on.
void uncount(EditorPosition& position, EditorMove& move)
{
    position.count = std::max(0, position.count - 1);
    move.countChanged = true;
}

} // namespace

bool IsEmptyQuestion(const QuestionRecord& record)
{
    return record.questionText().isEmpty();
}

EditorMove EditorNext(const QuestionTable& table, EditorPosition& position)
{
    EditorMove move;
    // On an empty question Next stays put, so pressing it repeatedly cannot open a row of blank
    // questions.
    if (currentIsEmpty(table, position))
        return move;
    if (position.cursor >= LastCursorForNext) {
        position.cursor = 1;
    } else {
        ++position.cursor;
        // An empty record is counted as soon as the cursor reaches it: from question 5 of 5,
        // cursor and count both become 6. A filled one leaves the count alone.
        if (currentIsEmpty(table, position))
            position.count = position.cursor;
        move.countChanged = true;
    }
    move.enableBack = true;
    return move;
}

EditorMove EditorBack(const QuestionTable& table, EditorPosition& position)
{
    EditorMove move;
    if (position.cursor >= 2) {
        if (currentIsEmpty(table, position))
            uncount(position, move);
        --position.cursor;
        return move;
    }
    if (position.count < 1) {
        position.cursor = 1;
        return move;
    }
    // Back wraps from question 1 to the last counted one, so the count has to be corrected first.
    // If question 1 is empty and the count is 1, the count drops to 0 and the max below keeps the
    // cursor at 1.
    if (currentIsEmpty(table, position))
        uncount(position, move);
    position.cursor = std::max(1, position.count);
    return move;
}

EditorMove EditorForward(const QuestionTable& table, EditorPosition& position)
{
    EditorMove move;
    if (position.cursor < LastCursorForNext && position.cursor < position.count) {
        ++position.cursor;
        return move;
    }
    if (position.count >= 1 && currentIsEmpty(table, position))
        uncount(position, move);
    position.cursor = 1;
    return move;
}

EditorMove EditorBack10(const QuestionTable& table, EditorPosition& position)
{
    EditorMove move;
    if (position.count < 1) {
        move.show = false;
        return move;
    }
    if (currentIsEmpty(table, position))
        uncount(position, move);
    position.cursor = position.cursor < 11 ? 1 : position.cursor - 10;
    return move;
}

EditorMove EditorForward10(const QuestionTable&, EditorPosition& position)
{
    EditorMove move;
    // Jumps ten only when at least ten counted questions lie ahead, else to the last: with 25
    // counted, 14 goes to 24 and 16 goes to 25.
    if (position.count > 0)
        position.cursor = position.count - position.cursor > 9 ? position.cursor + 10 : position.count;
    return move;
}

EditorQuestionKind EditorKindOf(const QString& question)
{
    const QString ending = question.trimmed().right(4).toLower();
    if (ending == QLatin1String(".jpg") || ending == QLatin1String(".bmp"))
        return EditorQuestionKind::Picture;
    if (ending == QLatin1String(".mp3") || ending == QLatin1String(".wav") || ending == QLatin1String(".wma"))
        return EditorQuestionKind::Sound;
    return EditorQuestionKind::Text;
}

QuestionRecord EmptyTextQuestion()
{
    QuestionRecord record;
    record.QuestionType = QStringLiteral("T");
    return record;
}

bool InsertQuestionSlot(QuestionTable& table, int n, int count)
{
    if (count > 99 || n > count || n < 1)
        return false;
    // Runs downwards so that each record is copied before it is overwritten. With n = 2 and count
    // = 4, records 3, 2 and 1 move to 4, 3 and 2, and record 1 is then blanked. The count comes by
    // value, so raising it is left to the caller.
    for (int k = count; k >= n; --k)
        table[k] = table[k - 1];
    table[n - 1] = EmptyTextQuestion();
    return true;
}

bool DeleteQuestionSlot(QuestionTable& table, int n, int count)
{
    if (n > count || n < 1)
        return false;
    for (int k = n - 1; k <= count - 1 && k < MaxGameQuestions; ++k)
        table[k] = k + 1 < MaxGameQuestions ? table[k + 1] : QuestionRecord();
    return true;
}

void CopyQuestionsToGame(const QuestionTable& editor, QuestionTable& game, std::int16_t& gameCount)
{
    game = editor;
    gameCount = static_cast<std::int16_t>(LeadingQuestionCount(game));
    // The game shows media by the paths its load resolved; copied ones need the same.
    ResolveGameSetMedia(game, gameCount);
}

bool IsLoadedGameSet(const QString& savedFile, const QString& loadedFile)
{
    if (savedFile.trimmed().isEmpty() || loadedFile.trimmed().isEmpty())
        return false;
    const QFileInfo saved(Paths::resolve(savedFile.trimmed()));
    const QFileInfo loaded(Paths::resolve(loadedFile.trimmed()));
    const QString savedCanonical = saved.canonicalFilePath();
    // The canonical path is empty for a file that does not exist. Without the first test two
    // missing files would compare as equal; the cleaned absolute paths decide for them.
    if (!savedCanonical.isEmpty() && savedCanonical == loaded.canonicalFilePath())
        return true;
    return QDir::cleanPath(saved.absoluteFilePath()) == QDir::cleanPath(loaded.absoluteFilePath());
}

EditorPosition PositionAfterCompacting(const QuestionTable& before, EditorPosition position)
{
    const int current = std::clamp(position.cursor, 1, MaxGameQuestions) - 1;
    int kept = 0;
    int keptBeforeCurrent = 0;
    for (int i = 0; i < MaxGameQuestions; ++i) {
        if (IsEmptyQuestion(before[i]))
            continue;
        ++kept;
        if (i < current)
            ++keptBeforeCurrent;
    }
    if (!IsEmptyQuestion(before[current]))
        return { keptBeforeCurrent + 1, kept };
    // With five questions kept and the cursor on empty question 4 of a count of 6, the result is
    // cursor 6 and count 6.
    const bool counted = position.cursor <= position.count;
    return { kept + 1, kept + (counted ? 1 : 0) };
}

void LoadCurrentGameSet(const QuestionTable& game, int gameCount, QuestionTable& editor)
{
    // The copy takes last + 1 records, so last must stay below MaxGameQuestions. Editor records
    // beyond it keep what they held.
    const int last = std::clamp(gameCount, 0, MaxGameQuestions - 1);
    std::copy(game.begin(), game.begin() + last + 1, editor.begin());
}
