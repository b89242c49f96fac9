#pragma once
// Why a set file could not be opened or written, in the numbers and words the
// operator's error box has always shown (53 "File not found", 75 "Path/File access
// error", 76 "Path not found").
#include <QString>
#include <QWidget>

struct FileError {
    int number = 0; // 0: no error
    QString description;

    explicit operator bool() const { return number != 0; }

    static FileError forOpening(const QString& path);
    static FileError forWriting(const QString& path, const QString& reason);
};

// The untrapped-error box of a file procedure: the error, the window it happened in,
// the procedure and the file.
void ShowFileError(const FileError& error, const QString& location, const QString& procedure, const QString& filename,
    QWidget* owner = nullptr);
