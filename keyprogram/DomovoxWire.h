#pragma once
// How the home-automation receiver (tools/domovoxsim stands in for it) hands radio
// commands to Tappenly: a local socket named "domovox" in a folder only this user can
// enter, the peer's user checked on both ends. The receiver sends, Tappenly only reads.
//
// Each command is one UTF-8 line: the address, a tab, the command word, a line feed.
// Neither field holds a tab, CR or LF; everything else, blanks included, is kept as it
// was heard. A line longer than MaxLine is a broken or hostile peer.
#include <QByteArray>
#include <QString>
#include <optional>

#include "keyprogram/RadioEvent.h"

namespace DomovoxWire {

constexpr qsizetype MaxLine = 512;

// Empty when a field holds a tab, CR or LF, or the line would be too long.
QByteArray encode(const Tappenly::RadioEvent& event);

// Takes whole lines off the front of `buffer` until one holds a command; a line that is
// not one (no tab) is dropped. Nothing while no whole command is there. Sets *broken
// when the buffer holds more than MaxLine bytes without a line end.
std::optional<Tappenly::RadioEvent> take(QByteArray& buffer, bool* broken);

// <private folder>/domovox (see LocalEndpoint); empty when the folder is refused.
QString endpointPath();

} // namespace DomovoxWire
