#pragma once
// The simulator's input: one radio command per line, the address up to the first blank
// or tab, then the command word after that one separator, kept exactly ("a1  on" sends
// the word " on"). Empty lines are skipped.
#include <QString>
#include <optional>

#include "keyprogram/RadioEvent.h"

namespace ReceiverInput {

std::optional<Tappenly::RadioEvent> parseLine(QString line);

} // namespace ReceiverInput
