#pragma once
// Whether the desktop tests run on their private X server, and why not when they do not.
#include <QString>

namespace DesktopServer {
bool running();
QString whyNot();
} // namespace DesktopServer
