#include "platform/core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {
namespace {

Status fromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Status::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
        return Status::AccessDenied;
    case ENXIO: // a pipe without a reader, a device without its hardware
    case EISDIR:
        return Status::NotRegular;
    default:
        return Status::Failed;
    }
}

Status failed(Status status, const QString& text, QString* error)
{
    if (error)
        *error = text;
    return status;
}

} // namespace

Status open(QFile& file, const QString& path, bool append, QString* error)
{
    if (path.isEmpty())
        return failed(Status::Missing, QStringLiteral("No file is named."), error);
    const QByteArray native = QFile::encodeName(path);
    // Never even open something that is there and not a regular file: opening a serial device may raise its lines.
    struct stat before { };
    if (::stat(native.constData(), &before) == 0 && !S_ISREG(before.st_mode))
        return failed(Status::NotRegular, QStringLiteral("'%1' is not a regular file.").arg(path), error);

    const int flags = (append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(native.constData(), flags, 0666);
    if (fd < 0) {
        const int openError = errno;
        return failed(fromErrno(openError), QString::fromLocal8Bit(std::strerror(openError)), error);
    }
    // The path may have been replaced between the look and the open.
    struct stat opened { };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return failed(Status::NotRegular, QStringLiteral("'%1' is not a regular file.").arg(path), error);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const QIODevice::OpenMode mode = append ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(Status::Failed, file.errorString(), error);
    }
    return Status::Opened;
}

} // namespace RegularFile
