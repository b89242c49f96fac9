/*
 * Builds the drop-down of game sets from the ".txt" files of one folder and turns a chosen row
 * back into a file. The path travels as item data beside the shown name, so it is never rebuilt
 * from the text.
 */
#include "game/gamesets/GameSetList.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/core/Paths.h"

QString StripExtension(const QString& name)
{
    // The last dot counts: "Quiz.v2.txt" gives "Quiz.v2".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString TriviaSetsFolder()
{
    return Paths::programFile(QStringLiteral("\\Trivia Sets"));
}

QList<GameSetListEntry> ListGameSetFiles(const QString& folder)
{
    QList<GameSetListEntry> entries;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (!file.fileName().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            continue;
        entries.append({ StripExtension(file.fileName()), file.absoluteFilePath() });
    }
    // The folder listing has no fixed order here; by name, as shown, is what an operator expects.
    std::stable_sort(entries.begin(), entries.end(), [](const GameSetListEntry& a, const GameSetListEntry& b) {
        // Names that differ only in letter case compare equal and keep the order of the listing.
        return a.entry.compare(b.entry, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

void FillGameSetList(QComboBox* cboList)
{
    cboList->addItem(SelectGameSetEntry);
    cboList->setCurrentIndex(0);
    for (const GameSetListEntry& set : ListGameSetFiles(TriviaSetsFolder()))
        cboList->addItem(set.entry, set.path);
}

QString GameSetListFile(const QComboBox* cboList, int index)
{
    // The "Select Game Set" row passes this test, but it was added without data and so gives an
    // empty string too.
    if (!cboList || index < 0 || index >= cboList->count())
        return QString();
    return cboList->itemData(index).toString();
}
