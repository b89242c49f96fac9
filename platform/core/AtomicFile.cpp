#include "platform/core/AtomicFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Temporaries are "<name>.XXXXXX" with letters and digits taking turns ("a1B2c3"): a shape
// a person's own copy beside the file ("Sounds.dat.backup") does not have, so clearing the
// temporaries never takes one of those.
constexpr int kSuffixLength = 6;

QString newSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i) {
        suffix += i % 2 == 0 ? QLatin1Char(letters[QRandomGenerator::global()->bounded(52)])
                             : QLatin1Char(char('0' + QRandomGenerator::global()->bounded(10)));
    }
    return suffix;
}

bool isSuffix(QStringView text)
{
    if (text.size() != kSuffixLength)
        return false;
    for (int i = 0; i < kSuffixLength; ++i) {
        const char16_t c = text.at(i).unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (i % 2 == 0 ? !letter : !digit)
            return false;
    }
    return true;
}

// Whether the open file still is the one the path names (a cleaner may have removed it).
bool pathNames(int fd, const QString& path)
{
    struct stat opened {
    }, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(nativePath(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A writer holds an exclusive lock on its temporary from creation to rename, so a
// temporary whose lock is free was left by a writer that died mid-save: a writer in
// another process that is still at work is never disturbed.
void removeStaleTemporaries(const QString& folder, const QString& name)
{
    const QString prefix = name + QLatin1Char('.');
    QDirIterator entries(folder, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        if (!entry.startsWith(prefix) || !isSuffix(QStringView(entry).mid(prefix.size())))
            continue;
        const QString path = entries.filePath();
        const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st { };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && pathNames(fd, path))
            ::unlink(nativePath(path).constData());
        ::close(fd);
    }
}

// The file a link points at, as the link is what a person set up on purpose.
QString resolvedTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 16; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

QString systemError(int error)
{
    return qt_error_string(error);
}

bool writeAll(int fd, const QByteArray& bytes, QString& why)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            why = wrote < 0 ? systemError(errno)
                            : QStringLiteral("Only %1 of %2 bytes could be written").arg(done).arg(bytes.size());
            return false;
        }
        done += wrote;
    }
    return true;
}

// The rename lives in the folder: until the folder reaches the disk, a power cut can bring
// the old version back. Every reader already sees the new file by now, so a folder that
// cannot be synced (some file systems refuse) does not make the save a failure.
void syncFolder(const QString& folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool write(const QString& path, const QByteArray& bytes, QString* errorText)
{
    return write(path, bytes, ReplaceStep(), errorText);
}

bool write(const QString& path, const QByteArray& bytes, const ReplaceStep& step, QString* errorText)
{
    QString why;
    const bool ok = [&] {
        const QString target = resolvedTarget(path);
        const QFileInfo info(target);
        if (info.isDir()) {
            why = QStringLiteral("%1 is a folder").arg(target);
            return false;
        }
        struct stat existing { };
        const bool exists = ::stat(nativePath(target).constData(), &existing) == 0;
        if (exists && ::access(nativePath(target).constData(), W_OK) != 0) {
            why = QStringLiteral("Existing file %1 is not writable").arg(target);
            return false;
        }
        const QString folder = info.absolutePath();
        removeStaleTemporaries(folder, info.fileName());

        QString temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = folder + QLatin1Char('/') + info.fileName() + QLatin1Char('.') + newSuffix();
            fd = ::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                why = systemError(errno);
                return false;
            }
            // Where the file system has no locks, nobody can take the temporary either.
            ::flock(fd, LOCK_EX);
            // A cleaner in another process may have taken it between creation and lock.
            if (!pathNames(fd, temporary)) {
                ::close(fd);
                fd = -1;
            }
        }
        if (fd < 0) {
            why = QStringLiteral("No temporary file could be made beside %1").arg(target);
            return false;
        }
        const auto discard = [&] {
            ::unlink(nativePath(temporary).constData());
            ::close(fd);
        };
        if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            why = systemError(errno);
            discard();
            return false;
        }
        if (!writeAll(fd, bytes, why)) {
            discard();
            return false;
        }
        if (::fsync(fd) != 0) {
            why = systemError(errno);
            discard();
            return false;
        }
        if (step.mayReplace && !step.mayReplace()) {
            why = QStringLiteral("%1 was not replaced").arg(target);
            discard();
            return false;
        }
        if (::rename(nativePath(temporary).constData(), nativePath(target).constData()) != 0) {
            why = systemError(errno);
            discard();
            return false;
        }
        if (step.replaced)
            step.replaced();
        ::close(fd); // releases the lock; the temporary's name is the target's by now
        syncFolder(folder);
        return true;
    }();
    if (!ok && errorText)
        *errorText = why;
    return ok;
}

} // namespace AtomicFile
