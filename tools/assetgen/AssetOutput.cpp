/*
 * Writes pictures and raw bytes below one folder and keeps two lists, of names written and of
 * failures. Both save methods first call prepare, which creates the folder and returns the full
 * path, then write through QSaveFile, so the target is replaced only when commit succeeds.
 */
#include "tools/assetgen/AssetOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

AssetOutput::AssetOutput(QString programDir)
    : m_programDir(std::move(programDir))
{
}

// An empty result means the failure is already recorded, so callers just return.
QString AssetOutput::prepare(const QString& relative)
{
    const QString path = QDir(m_programDir).filePath(relative);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_failures << QStringLiteral("cannot create the folder of %1").arg(path);
        return {};
    }
    return path;
}

void AssetOutput::savePicture(const QString& relative, const QImage& image)
{
    const QString path = prepare(relative);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(relative).suffix().toLower();
    // "jpg" is mapped by hand because only the exact name "JPG" gets quality 92 below; other
    // formats use the default, -1.
    const QByteArray format = suffix == QLatin1String("jpg") ? QByteArray("JPG") : suffix.toUpper().toLatin1();
    // BMP and JPG carry no alpha: flatten onto the picture's own pixels first.
    const QImage toSave = (format == "PNG") ? image : image.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(path);
    // The order matters: a failed open or save skips commit, and an existing file keeps its old
    // content.
    if (!file.open(QIODevice::WriteOnly) || !toSave.save(&file, format.constData(), format == "JPG" ? 92 : -1)
        || !file.commit()) {
        m_failures << QStringLiteral("cannot write %1").arg(path);
        return;
    }
    m_written << relative;
}

void AssetOutput::saveBytes(const QString& relative, const QByteArray& bytes)
{
    const QString path = prepare(relative);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_failures << QStringLiteral("cannot write %1").arg(path);
        return;
    }
    m_written << relative;
}
