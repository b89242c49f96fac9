#pragma once
// One call for the open and save file dialogs, for windows that have no dialog of their
// own: the question editor's Open, Save and Save As, the optional headers' Save As and
// the sound-table export. It goes through the Dialogs service, so tests script it.
//
// Every argument is optional (each member has an initializer, so one left out is no warning);
// name them with designated initializers:
//   SaveFileDialog::ShowFileDialog({.pstrFilter = "Game Sets(*.txt)|*.txt", .pblnOpen = false});
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "platform/ui/Dialogs.h"

struct ShowFileDialogArgs {
    std::int32_t plngFlags = 0; // OpenFileFlags
    QString pstrInitialFolder {}; // empty: the current folder
    QString pstrFilter {}; // "Description|pattern|Description|pattern..."
    std::int16_t pintFilterIndex = 1; // 1-based
    QString pstrDefaultExt {};
    QString pstrProposedName {};
    QString pstrDialogTitle {}; // empty: the dialog's own title
    QWidget* plngOwnerWindow = nullptr;
    bool pblnOpen = true; // false: the save dialog
};

struct ShowFileDialogResult {
    DialogOutcome outcome = DialogOutcome::Cancelled;
    // The chosen full path; several for a multiple choice of more than one file.
    QStringList paths;
    // The flags as the dialog left them; the caller's flags after a cancel or failure.
    std::int32_t plngFlags = 0;
    QString error;

    bool chosen() const { return outcome == DialogOutcome::Accepted && !paths.isEmpty(); }
    bool cancelled() const { return outcome == DialogOutcome::Cancelled; }
    bool failed() const { return outcome == DialogOutcome::Failed; }
    // A multiple choice of more than one file (the array form); one file is plain text.
    bool isMultiple() const { return paths.size() > 1; }
    // The chosen path as text; empty when nothing was chosen.
    QString path() const { return chosen() ? paths.first() : QString(); }
};

class SaveFileDialog {
public:
    static ShowFileDialogResult ShowFileDialog(const ShowFileDialogArgs& args = {});

    // "Data(*.dat)|*.dat" as (description, pattern) pairs; an unpaired last entry is dropped.
    static QList<QPair<QString, QString>> parseFilter(const QString& filter);
};
