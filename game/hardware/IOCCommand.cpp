/*
 * Turns command text, or a letter and number, into bytes to send: 'T' with -3 gives "T3\r\n".
 */
#include "game/hardware/IOCCommand.h"

namespace IOC {

QByteArray IOCCommand(const QString& command) { return command.toLatin1() + QByteArrayLiteral("\r\n"); }

QByteArray IOCCommand(char letter, int number)
{
    return QByteArray(1, letter) + QByteArray::number(number < 0 ? -number : number) + QByteArrayLiteral("\r\n");
}

} // namespace IOC
