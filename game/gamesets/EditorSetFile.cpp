/*
 * Saves and loads whole question sets between a table and its file, and shows the boxes for
 * failures. Saving closes the gaps in the caller's own table, so records may shift; a cursor into
 * that table has to be worked out again from a copy taken before the save, as
 * PositionAfterCompacting does.
 */
#include "game/gamesets/EditorSetFile.h"

#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/QuestionLoop.h"
#include "platform/ui/MessageBoxes.h"

namespace EditorSetFile {

int CompactQuestions(QuestionTable& table)
{
    int kept = 0;
    for (int i = 0; i < MaxGameQuestions; ++i) {
        if (table[i].questionText().isEmpty())
            continue;
        // kept never runs ahead of i, so a copy lands only on a gap or on a record already moved.
        // Until the first gap both are equal and no copy is needed.
        if (kept != i)
            table[kept] = table[i];
        ++kept;
    }
    for (int i = kept; i < MaxGameQuestions; ++i)
        table[i] = QuestionRecord();
    return kept;
}

QString SaveTarget(const QString& name)
{
    if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".txt");
}

FileError SaveFile(const QString& name, QuestionTable& table)
{
    // The table stays compacted even when the write below fails.
    CompactQuestions(table);
    return WriteGameSetFile(SaveTarget(name), QuestionLines(table, MaxGameQuestions));
}

FileError OpenFile(
    const QString& path, QuestionTable& table, std::int16_t& count, const std::function<void(int)>& onCounted)
{
    ClearQuestionTable(table);
    count = 0;
    // The callback is empty by default, and calling an empty std::function throws, so it is tested
    // before use.
    if (onCounted)
        onCounted(0);
    int read = 0;
    const FileError error = ReadGameSetFile(path, table, read, onCounted);
    count = static_cast<std::int16_t>(read);
    // A read that failed half-way may have counted questions it then dropped.
    if (error && onCounted)
        onCounted(0);
    return error;
}

void ShowSaveError(const FileError& error, const QString& path, QWidget* owner)
{
    if (error.number == 75) {
        MsgBox(QStringLiteral("Unable to save to the specified directory.") + vbCrLf
                + QStringLiteral("You may not have permission to write to this file/directory.") + vbCrLf
                + QStringLiteral("Contact your system administrator or save in \"My Documents\".") + vbCrLf
                + QStringLiteral("For further help, call the support line of your game-show system's supplier."),
            vbExclamation, QStringLiteral("Quadrivo"), owner);
        return;
    }
    ShowFileError(error, QStringLiteral("frmEditor"), QStringLiteral("SaveFile"), path, owner);
}

void ShowOpenError(const FileError& error, const QString& path, QWidget* owner)
{
    ShowFileError(error, QStringLiteral("frmEditor"), QStringLiteral("OpenFile"), path, owner);
}

} // namespace EditorSetFile
