#pragma once
// The drop-down list of game sets on the operator's window: "Select Game Set", then
// one entry per set file of the "Trivia Sets" folder. Each entry keeps the real file
// path, so a set whose name is spelled "Quiz.TXT" on disk opens as it is spelled.
#include <QList>
#include <QString>

class QComboBox;

inline const QString SelectGameSetEntry = QStringLiteral("Select Game Set");

// The text before the last "."; name unchanged when it holds none.
QString StripExtension(const QString& name);

// The program's "Trivia Sets" folder, as it is spelled on disk when it exists.
QString TriviaSetsFolder();

struct GameSetListEntry {
    QString entry; // what the list shows
    QString path; // the file it stands for
};

// The ordinary (not hidden) files of folder whose name ends in ".txt" in any letter
// case, by name without regard to case.
QList<GameSetListEntry> ListGameSetFiles(const QString& folder);

// Adds "Select Game Set" (selected) and one entry per set of the "Trivia Sets" folder
// to cboList, which the caller has emptied; each set entry carries its path as data.
void FillGameSetList(QComboBox* cboList);

// The file a list entry stands for; empty for "Select Game Set" or no entry.
QString GameSetListFile(const QComboBox* cboList, int index);
