#pragma once
// Tells the remote maker's companion program that the settings sheet has gone, so it
// can read the receiver's settings again. The companion listens on this user's local
// socket named after its window class, "RavixDock"; the notice is posted to its window
// titled "Cellwick" and nothing waits for an answer. No listener is not an error.
//
// One notice is 16 bytes and the title: the window message, its two parameters and the
// title's length in bytes as 32-bit little-endian words, then the title in UTF-8.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace CompanionNotice {

inline const QString ClassName = QStringLiteral("RavixDock");
inline const QString WindowTitle = QStringLiteral("Cellwick");
constexpr std::uint32_t SheetClosedMessage = 1126; // WM_USER + 102
constexpr int ConnectWaitMs = 500;

QByteArray encode(std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam, const QString& title);

// Posts message 1126 with both parameters 0 when the companion of this user listens.
// True when the notice was handed over.
bool NotifyCompanion();

} // namespace CompanionNotice
