#include "signctl/SimulatorWire.h"

#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SimulatorWire {
namespace {

void appendWord(QByteArray& out, std::uint32_t word)
{
    char bytes[4];
    qToLittleEndian(word, bytes);
    out.append(bytes, 4);
}

std::uint32_t wordAt(const QByteArray& buffer, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(buffer.constData() + at);
}

bool folderIsPrivate(const QByteArray& path)
{
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QByteArray encodeData(std::uint32_t word, const QByteArray& data)
{
    QByteArray out;
    out.reserve(9 + data.size());
    out.append(char(Kind::Data));
    appendWord(out, word);
    appendWord(out, std::uint32_t(data.size()));
    out.append(data);
    return out;
}

QByteArray encodeClose(std::uint32_t word)
{
    QByteArray out;
    out.append(char(Kind::Close));
    appendWord(out, word);
    return out;
}

std::optional<Message> take(QByteArray& buffer, bool* broken)
{
    *broken = false;
    if (buffer.size() < 5)
        return std::nullopt;
    const auto kind = static_cast<Kind>(buffer.at(0));
    Message message;
    message.kind = kind;
    message.word = wordAt(buffer, 1);
    if (kind == Kind::Close) {
        buffer.remove(0, 5);
        return message;
    }
    if (kind != Kind::Data) {
        *broken = true;
        return std::nullopt;
    }
    if (buffer.size() < 9)
        return std::nullopt;
    const std::uint32_t length = wordAt(buffer, 5);
    if (length > MaxData) {
        *broken = true;
        return std::nullopt;
    }
    if (buffer.size() < 9 + qsizetype(length))
        return std::nullopt;
    message.data = buffer.mid(9, length);
    buffer.remove(0, 9 + length);
    return message;
}

bool classNameAccepted(const QString& className)
{
    if (className.isEmpty() || className.size() > 64)
        return false;
    for (QChar c : className) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

QString endpointFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder
        = base.isEmpty() ? QStringLiteral("/tmp/quadrivo-%1").arg(::getuid()) : base + QStringLiteral("/quadrivo");
    const QByteArray path = folder.toLocal8Bit();
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return folderIsPrivate(path) ? folder : QString();
}

QString endpointPath(const QString& className)
{
    if (!classNameAccepted(className))
        return QString();
    const QString folder = endpointFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + className;
}

bool peerIsSameUser(qintptr socketDescriptor)
{
    struct ucred credentials { };
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace SimulatorWire
