#include "keyprogram/DomovoxWire.h"

#include <QFile>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DomovoxWire {
namespace {

bool fieldFits(const QString& field)
{
    return !field.contains(QLatin1Char('\t')) && !field.contains(QLatin1Char('\r'))
        && !field.contains(QLatin1Char('\n'));
}

bool folderIsPrivate(const QByteArray& path)
{
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QByteArray encode(const Tappenly::RadioEvent& event)
{
    if (!fieldFits(event.address) || !fieldFits(event.command))
        return {};
    QByteArray line = event.address.toUtf8() + '\t' + event.command.toUtf8() + '\n';
    return line.size() > MaxLine ? QByteArray() : line;
}

std::optional<Tappenly::RadioEvent> take(QByteArray& buffer, bool* broken)
{
    *broken = false;
    for (;;) {
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            *broken = buffer.size() > MaxLine;
            return std::nullopt;
        }
        const QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        if (line.size() + 1 > MaxLine) {
            *broken = true;
            return std::nullopt;
        }
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0 || line.indexOf('\t', tab + 1) >= 0 || line.contains('\r'))
            continue;
        return Tappenly::RadioEvent { QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)) };
    }
}

QString endpointFolder()
{
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder
        = base.isEmpty() ? QStringLiteral("/tmp/quadrivo-%1").arg(::getuid()) : base + QStringLiteral("/quadrivo");
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return folderIsPrivate(path) ? folder : QString();
}

QString endpointPath()
{
    const QString folder = endpointFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/domovox");
}

bool peerIsSameUser(qintptr socketDescriptor)
{
    struct ucred credentials { };
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace DomovoxWire
