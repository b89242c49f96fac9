#pragma once
// Socket states and error numbers as the sign control reports them in its log and in
// GetSocketState: the numbering of the classic socket control (0 closed .. 9 error),
// of which only 7 counts as connected.
#include "signctl/LumarollExport.h"

#include <QAbstractSocket>
#include <QString>
#include <cstdint>

namespace SocketStates {

constexpr std::uint8_t Closed = 0;
constexpr std::uint8_t Connected = 7;
constexpr std::uint8_t Error = 9;

// "Connected [7]", "Unknown [1]" …
LUMAROLL_EXPORT QString GetStateText(std::uint8_t state);
// The number of a socket state; a socket that reported an error and was not closed or
// reconnected since reads as 9.
LUMAROLL_EXPORT std::uint8_t fromSocket(QAbstractSocket::SocketState state, bool errorReported);
// The classic socket error number of a failure (10061 for a refused connection …).
LUMAROLL_EXPORT std::int32_t errorNumber(QAbstractSocket::SocketError error);

} // namespace SocketStates
