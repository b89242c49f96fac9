/*
 * Moves a whole game set between disk and memory. Reading passes lines one at a time from a
 * LineReader through ReadQuestions into the caller's table; writing joins and encodes the lines
 * and gives the bytes to AtomicFile.
 */
#include "game/gamesets/GameSetFile.h"

#include <QFile>

#include "game/gamesets/QuestionLoop.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LineReader.h"
#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Text1252.h"

FileError ReadGameSetFile(
    const QString& path, QuestionTable& table, int& count, const std::function<void(int)>& onCounted)
{
    count = 0;
    const QString resolved = Paths::resolve(path);
    QFile file;
    if (RegularFile::open(file, resolved, false) != RegularFile::Status::Opened)
        return FileError::forOpening(resolved);
    // Line by line: the format ends after question 101, whatever follows in the file.
    LineReader reader(file);
    const int read = ReadQuestions([&reader] { return reader.next(); }, table, onCounted);
    // ReadQuestions has no way to report a read error, so the reader is asked afterwards. The
    // questions stored so far are dropped, and count is still 0 from the top.
    if (reader.failed()) {
        ClearQuestionTable(table);
        return FileError::forOpening(resolved);
    }
    count = read;
    return FileError();
}

QByteArray GameSetFileBytes(const QStringList& lines)
{
    return Text1252::encode(Text1252::joinLines(lines));
}

FileError WriteGameSetFile(const QString& path, const QStringList& lines)
{
    QString reason;
    if (AtomicFile::write(path, GameSetFileBytes(lines), &reason))
        return FileError();
    return FileError::forWriting(path, reason);
}
