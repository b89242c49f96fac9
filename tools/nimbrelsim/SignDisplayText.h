#pragma once
// What a sign would show for a packet, as plain text: the characters of a text-file or
// STRING-file write with the formatting codes taken out, line ends as new lines. Other
// commands (memory configuration, run sequence, reset) show nothing.
//
// A text file calls STRING files (10h and the label) for its variable fields; the sign
// shows their current content there.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <utility>

namespace SignDisplayText {

// The STRING files the sign holds: label and content as written, codes included.
using StringFiles = QHash<char, QByteArray>;

// The text a write command puts up, or nothing for a packet that writes no text; a call
// of a STRING file shows that file's content from `strings`.
std::optional<QString> of(const QByteArray& packet, const StringFiles& strings = {});

// The label and content of a STRING-file write; nothing for any other packet.
std::optional<std::pair<char, QByteArray>> stringWrite(const QByteArray& packet);

} // namespace SignDisplayText
