/*
 * Finds the folder where an import starts and reads a sibling set into a question table. The
 * layout is fixed at 6 x (1 + 5 x 4) = 126 lines, so the reader goes by position alone, and each
 * line must be consumed even when its text is not used.
 */
#include "game/gamesets/SiblingImport.h"

#include <QDir>
#include <QFile>

#include "game/gamesets/QuestionLoop.h"
#include "game/gamesets/TypeLine.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/LineReader.h"
#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"

QString OrvandelFolder(const QString& windowsFolder)
{
    QString folder = windowsFolder;
    // Separators at the end go first, so that GetFolderOfPath sees the folder's own name as the
    // last part: "/opt/suite/" is shortened to "/opt/suite".
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return GetFolderOfPath(folder) + QStringLiteral("Orvandel/");
}

QString SiblingImportStartFolder(const QString& orvandelFolder, const QString& programFolder)
{
    // Orvandel may have been copied over from Windows with its ".exe" name.
    if (FileExists(orvandelFolder + QStringLiteral("Orvandel.exe"))
        || FileExists(orvandelFolder + QStringLiteral("Orvandel")))
        return orvandelFolder + QStringLiteral("Trivia Sets");
    return programFolder + QStringLiteral("/Trivia Sets");
}

FileError ReadSiblingSet(const QString& path, QuestionTable& table)
{
    const QString resolved = Paths::resolve(path);
    QFile file;
    if (RegularFile::open(file, resolved, false) != RegularFile::Status::Opened)
        return FileError::forOpening(resolved);
    // Line by line: nothing after the last question of the format is read.
    LineReader reader(file);
    auto readLine = [&reader](QString& line) {
        std::optional<QString> next = reader.next();
        if (!next)
            return false;
        line = std::move(*next);
        return true;
    };

    QString line;
    for (int category = 0; category < SiblingCategories; ++category) {
        // The heading is read only to keep the following lines in step; the next readLine
        // overwrites it.
        readLine(line); // the category's heading
        for (int q = 0; q < SiblingQuestionsPerCategory; ++q) {
            // Category 2 with q = 3 gives record 13, and the last pair, 5 and 4, gives record 29.
            QuestionRecord& record = table[category * SiblingQuestionsPerCategory + q];
            // Unlike in ReadQuestions, a blank question does not end the loop, because the records
            // after it still have their fixed places.
            if (readLine(line))
                record.setQuestion(line);
            if (readLine(line))
                record.setAnswer(line);
            readLine(line); // Orvandel's own line
            if (readLine(line)) {
                // A line that does not begin with a capital "T" becomes the type unchanged, and
                // the record keeps its font fields.
                if (line.startsWith(QLatin1Char('T')))
                    ApplyTypeLine(record, line);
                else
                    record.QuestionType = line;
            }
        }
    }
    if (reader.failed()) {
        ClearQuestionTable(table);
        return FileError::forOpening(resolved);
    }
    return FileError();
}
