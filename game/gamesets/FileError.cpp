/*
 * Builds numbered file errors from what exists on disk at the time of the call, and passes them to
 * the untrapped-error box.
 */
#include "game/gamesets/FileError.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ui/UntrappedErrorBox.h"

FileError FileError::forOpening(const QString& path)
{
    // Meant for an open that has already failed: a path that exists still gives an error, 75.
    if (!QFileInfo::exists(path))
        return { 53, QStringLiteral("File not found") };
    return { 75, QStringLiteral("Path/File access error") };
}

FileError FileError::forWriting(const QString& path, const QString& reason)
{
    // Only the directory is tested, since a file about to be written need not exist yet.
    if (!QFileInfo(path).absoluteDir().exists())
        return { 76, QStringLiteral("Path not found") };
    FileError error { 75, QStringLiteral("Path/File access error") };
    if (!reason.isEmpty())
        error.description += QStringLiteral(" (") + reason + QLatin1Char(')');
    return error;
}

void ShowFileError(
    const FileError& error, const QString& location, const QString& procedure, const QString& filename, QWidget* owner)
{
    UntrappedError box;
    box.number = error.number;
    box.description = error.description;
    box.location = location;
    box.procedure = procedure;
    box.fileName = filename;
    ShowUntrappedError(box, owner);
}
