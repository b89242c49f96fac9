/*
 * Works out the socket path for a name and checks which user is at the other end, with POSIX calls
 * and the SO_PEERCRED socket option. The name is tested before the folder is touched, so a refused
 * name creates nothing. Failures come back as an empty string or false.
 */
#include "platform/core/LocalEndpoint.h"

#include <QFile>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalEndpoint {
namespace {

bool folderIsPrivate(const QByteArray& path)
{
    struct stat info { };
    // lstat does not follow links, so a symbolic link in the folder's place fails the directory
    // test.
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

bool nameAccepted(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (QChar c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!plain)
            return false;
    }
    return true;
}

QString folder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString result = runtime.isEmpty() ? QStringLiteral("/tmp/quadrivo-%1").arg(::getuid())
                                             : runtime + QStringLiteral("/quadrivo");
    const QByteArray encoded = QFile::encodeName(result);
    // A folder that already exists goes on to the owner and mode test below. Only the last level
    // is made, so a missing parent gives an empty result.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return folderIsPrivate(encoded) ? result : QString();
}

QString path(const QString& name)
{
    if (!nameAccepted(name))
        return QString();
    const QString base = folder();
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + name;
}

bool peerIsSameUser(qintptr socketDescriptor)
{
    struct ucred credentials { };
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace LocalEndpoint
