#pragma once
// The names of the remote's buttons by command code, and the line the page shows for a
// button press: "Channel 5, Command Ok" ("Kanal 5, Anweisung Ok" in German).
#include "remotecpl/ReceiverDriver.h"

#include <QString>
#include <optional>

namespace RemoteButtonNames {

constexpr int RowCount = 61;
// Exact code only; a code not in the table (every negative one included) has no name.
std::optional<QString> nameOf(std::int32_t commandCode);

} // namespace RemoteButtonNames

// The box holds at most this many characters; a longer line is cut there.
constexpr int RemoteButtonLineLimit = 259;

// The channel is the low byte of word 3 plus one; the wide text of word 2 stands in for
// the name of a code the table does not know (up to its first NUL).
QString FormatRemoteButton(const RemoteButtonEvent& event, bool german);
