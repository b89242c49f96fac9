/*
 * Packs a window message into bytes and posts it over the user's local socket, giving up quietly
 * at the first step that fails.
 */
#include "remotecpl/CompanionNotice.h"

#include "platform/core/LocalEndpoint.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QtEndian>

namespace CompanionNotice {

QByteArray encode(std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam, const QString& title)
{
    const QByteArray text = title.toUtf8();
    // Left uninitialized because the four words below fill all 16 bytes.
    QByteArray out(16, Qt::Uninitialized);
    qToLittleEndian(message, out.data());
    qToLittleEndian(wParam, out.data() + 4);
    qToLittleEndian(lParam, out.data() + 8);
    // Counts UTF-8 bytes, not characters: a title of one ü has length 2.
    qToLittleEndian(std::uint32_t(text.size()), out.data() + 12);
    return out + text;
}

bool NotifyCompanion()
{
    const QString path = LocalEndpoint::path(ClassName);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    // The peer's user is checked before anything is written to it.
    if (!socket.waitForConnected(ConnectWaitMs) || !LocalEndpoint::peerIsSameUser(socket.socketDescriptor()))
        return false;
    socket.write(encode(SheetClosedMessage, 0, 0, WindowTitle));
    // The wait also returns false when nothing is left to write, so an empty buffer counts as
    // handed over.
    const bool handedOver = socket.waitForBytesWritten(ConnectWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return handedOver;
}

} // namespace CompanionNotice
