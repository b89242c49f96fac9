/*
 * Turns the paths in picture and sound questions into usable ones, finds the missing files, and
 * gives paths their relative form again for saving. ResolveGameSetMedia and NextMissingMedia
 * change the caller's table in place through resolveRecord. RepairedSetLines works on a copy, so
 * the table in memory keeps its resolved paths.
 */
#include "game/gamesets/GameSetMedia.h"

#include <QDir>
#include <QFileInfo>

#include "game/gamesets/GameSetList.h"
#include "game/gamesets/QuestionLoop.h"
#include "platform/core/Paths.h"

namespace {

QString suffixOf(const QString& text)
{
    // Four characters include the dot, so "Song.MP3" gives ".mp3", while "a.jpeg" gives "jpeg" and
    // matches no suffix.
    return text.trimmed().right(4).toLower();
}

// Resolves one record's path in place; answers whether its file is there. A missing
// file keeps the path as the set wrote it (the operator recognises that one), except
// a "." path, which only means something made absolute.
bool resolveRecord(QuestionRecord& record)
{
    const QString text = record.questionText();
    const QString resolved = ResolveMediaPath(text);
    const bool exists = MediaFileExists(resolved);
    if (resolved != text && (exists || text.startsWith(QLatin1Char('.'))))
        record.setQuestion(resolved);
    return exists;
}

} // namespace

bool HasPictureSuffix(const QString& text)
{
    const QString suffix = suffixOf(text);
    return suffix == QLatin1String(".jpg") || suffix == QLatin1String(".bmp");
}

bool HasSoundSuffix(const QString& text)
{
    const QString suffix = suffixOf(text);
    return suffix == QLatin1String(".mp3") || suffix == QLatin1String(".wav") || suffix == QLatin1String(".wma");
}

bool IsMediaQuestion(const QuestionRecord& record)
{
    const QString type = record.QuestionType.trimmed();
    if (type == QLatin1String("P") || type == QLatin1String("S"))
        return true;
    const QString text = record.questionText();
    return HasPictureSuffix(text) || HasSoundSuffix(text);
}

QString ResolveMediaPath(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    // Only the dot is cut off; the separator after it joins the two parts, so ".\Pics\a.jpg"
    // becomes the folder followed by "\Pics\a.jpg".
    if (trimmed.startsWith(QLatin1Char('.')))
        return QDir::cleanPath(Paths::resolve(TriviaSetsFolder() + trimmed.mid(1)));
    return QDir::cleanPath(Paths::resolve(trimmed));
}

bool MediaFileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

QString StoredMediaPath(const QString& path)
{
    // The closing slash keeps a neighbour such as "Trivia Sets Old" from passing as this folder.
    const QString folder = QDir::cleanPath(TriviaSetsFolder()) + QLatin1Char('/');
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(folder) || clean.size() == folder.size())
        return path;
    QString relative = clean.mid(folder.size());
    relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral(".\\") + relative;
}

int ResolveGameSetMedia(QuestionTable& table, int count)
{
    // Question numbers start at 1, which leaves 0 free to mean that nothing is missing.
    int firstMissing = 0;
    // Every path is resolved, not only those up to the first missing file, so the
    // game can show the rest while the operator repairs.
    for (int i = 0; i < count && i < MaxGameQuestions; ++i) {
        QuestionRecord& record = table[i];
        if (record.questionText().isEmpty() || !IsMediaQuestion(record))
            continue;
        // resolveRecord must stand first in this condition: with the operands swapped, no path
        // after the first missing file would be resolved.
        if (!resolveRecord(record) && firstMissing == 0)
            firstMissing = i + 1;
    }
    return firstMissing;
}

int NextMissingMedia(QuestionTable& table, int count, int after)
{
    // A 1-based question number is also the index of the record after it: 5 starts at table[5],
    // which is question 6, and 0 starts at question 1.
    for (int i = after; i < count && i < MaxGameQuestions; ++i) {
        QuestionRecord& record = table[i];
        if (record.questionText().isEmpty() || !IsMediaQuestion(record))
            continue;
        if (!resolveRecord(record))
            return i + 1;
    }
    return 0;
}

QStringList RepairedSetLines(const QuestionTable& table)
{
    QuestionTable stored = table;
    // ReadQuestions stops at the first blank question, so records beyond it would not be read
    // back.
    const int count = LeadingQuestionCount(stored);
    for (int i = 0; i < count; ++i) {
        if (IsMediaQuestion(stored[i]))
            stored[i].setQuestion(StoredMediaPath(stored[i].questionText()));
    }
    return QuestionLines(stored, count);
}
