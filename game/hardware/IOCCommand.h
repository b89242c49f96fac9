#pragma once
// Text commands to the input/output box: a letter, for every letter but "J" a decimal
// number, then CR LF; each written whole. The box echoes every command ahead of its own
// answer, which is why the readers skip "F", "N", "T", "I", "S" and the character after them.
#include <QByteArray>
#include <QString>

namespace IOC {
// "N0" -> "N0\r\n"; "J" -> "J\r\n".
QByteArray IOCCommand(const QString& command);
QByteArray IOCCommand(char letter, int number);
} // namespace IOC
