/*
 * Turns the caller's arguments into a request for the current Dialogs service and its answer into
 * a result. The filter text is split into pairs on the way in, and paths are copied out only after
 * an accepted choice.
 */
#include "game/shell/SaveFileDialog.h"

#include <QDir>

QList<QPair<QString, QString>> SaveFileDialog::parseFilter(const QString& filter)
{
    QList<QPair<QString, QString>> pairs;
    if (filter.isEmpty())
        return pairs;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Steps by two and needs a partner at i + 1: "A|*.a|B" has three parts, so only (A, *.a) is
    // added.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.append({ parts.at(i), parts.at(i + 1) });
    return pairs;
}

ShowFileDialogResult SaveFileDialog::ShowFileDialog(const ShowFileDialogArgs& args)
{
    FileDialogRequest request;
    request.open = args.pblnOpen;
    request.title = args.pstrDialogTitle;
    request.initialFolder = args.pstrInitialFolder.isEmpty() ? QDir::currentPath() : args.pstrInitialFolder;
    request.filters = parseFilter(args.pstrFilter);
    request.filterIndex = args.pintFilterIndex;
    request.defaultExt = args.pstrDefaultExt;
    request.proposedName = args.pstrProposedName;
    request.flags = args.plngFlags;
    request.owner = args.plngOwnerWindow;

    const FileDialogResult answer = Dialogs::current().showFile(request);

    ShowFileDialogResult result;
    result.outcome = answer.outcome;
    result.error = answer.error;
    result.plngFlags = args.plngFlags;
    // Leaves before the paths are copied, so a cancel or failure carries none and keeps the
    // caller's flags set above.
    if (answer.outcome != DialogOutcome::Accepted)
        return result;
    // Accepted without a path becomes a failure, so an accepted result always has at least one
    // path.
    if (answer.paths.isEmpty()) {
        result.outcome = DialogOutcome::Failed;
        result.error = QStringLiteral("The file dialog closed without a file.");
        return result;
    }
    result.plngFlags = answer.flags;
    // A single-file dialog answers one path even if it was handed several.
    result.paths = (args.plngFlags & OFN_ALLOWMULTISELECT) ? answer.paths : answer.paths.mid(0, 1);
    return result;
}
