#pragma once
// Opening a file a person names (a game set, a sign's message file, its error log) on the user-interface thread. Only a
// regular file is opened: a pipe, terminal or other device named by mistake would block the open or the read until some
// other program acts, or never end, freezing the show. The open itself never blocks, so the check cannot be raced by
// swapping the path.
#include <QFile>
#include <QString>

namespace RegularFile {

enum class Status { Opened, Missing, NotRegular, AccessDenied, Failed };

// Opens `path` for reading, or for appending when `append` (a missing file is then created; its folder must exist).
// On any other status `file` stays closed and `error` says why.
Status open(QFile& file, const QString& path, bool append, QString* error = nullptr);

} // namespace RegularFile
