#pragma once
// What a sign would show for a packet, as plain text: the characters of a text-file or
// STRING-file write with the formatting codes taken out, line ends as new lines. Other
// commands (memory configuration, run sequence, reset) show nothing.
#include <QByteArray>
#include <QString>
#include <optional>

namespace SignDisplayText {

// The text a write command puts up, or nothing for a packet that writes no text.
std::optional<QString> of(const QByteArray& packet);

} // namespace SignDisplayText
