#pragma once
// Per-user local sockets, the way programs of this desktop reach one another by a
// window class name: one socket per name, in a folder only this user can enter, and the
// peer's user checked at both ends.
#include <QString>
#include <QtGlobal>

namespace LocalEndpoint {

// Names are file names here: letters, digits, "_" and "-", at most 64.
bool nameAccepted(const QString& name);
// $XDG_RUNTIME_DIR/quadrivo, else /tmp/quadrivo-<uid>: made with mode 0700 when missing,
// and refused (empty) unless it is a real folder of this user that nobody else can enter.
QString folder();
// The socket path of a name; empty when the folder or the name is refused.
QString path(const QString& name);
// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsSameUser(qintptr socketDescriptor);

} // namespace LocalEndpoint
