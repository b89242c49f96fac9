#pragma once
// Where the generator writes: every file goes below one program folder, under the
// relative name the program asks for. Failures are collected rather than thrown so one
// bad file does not hide the others; main() turns them into the exit status.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class AssetOutput {
public:
    explicit AssetOutput(QString programDir);

    // relative uses '/' ("Images/X-100a.bmp"); the format follows the extension.
    void savePicture(const QString& relative, const QImage& image);
    void saveBytes(const QString& relative, const QByteArray& bytes);

    const QStringList& written() const { return m_written; }
    const QStringList& failures() const { return m_failures; }

private:
    QString prepare(const QString& relative);

    QString m_programDir;
    QStringList m_written;
    QStringList m_failures;
};
