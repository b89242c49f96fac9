#include "platform/core/AtomicFile.h"

#include <QSaveFile>

namespace AtomicFile {

bool write(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    // Writing in place would defeat the point: a failure must leave the old file whole.
    file.setDirectWriteFallback(false);
    // Unbuffered: through Qt's write buffer a write that the disk cut short (full disk,
    // file-size limit) can go unnoticed and a truncated file be committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0) {
            if (errorText) {
                *errorText = file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : QStringLiteral("Only %1 of %2 bytes could be written").arg(done).arg(bytes.size());
            }
            file.cancelWriting();
            return false;
        }
        done += wrote;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace AtomicFile
