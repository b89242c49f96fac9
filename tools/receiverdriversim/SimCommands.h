#pragma once
// The stand-in driver's commands, one a line on its standard input:
//   press <channel word> <command code> [text]   a button on a remote: OnRemoteButton
//                                                with word 3 = channel word (low byte 0
//                                                is channel 1), word 6 = the code
//   event <member>                               one of the other events, 2..9, words 0
//   mask                                         prints the receiver's channel mask
//   quit                                         ends the driver
// Numbers are decimal or 0x-hexadecimal.
#include "remotecpl/ReceiverWire.h"

#include <QString>
#include <variant>

namespace SimCommands {

struct Raise {
    ReceiverWire::Event event;
};
struct ShowMask { };
struct Quit { };
struct Invalid {
    QString reason;
};
struct Nothing { }; // an empty line

using Command = std::variant<Raise, ShowMask, Quit, Invalid, Nothing>;

Command parse(const QString& line);

} // namespace SimCommands
