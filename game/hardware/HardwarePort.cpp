/*
 * Opens the serial line with the settings of the interface type in use and moves bytes over it.
 * Output is dropped while the line is closed, so callers may write without testing first.
 */
#include "game/hardware/HardwarePort.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/InterfaceTypes.h"
#include "game/shell/ModuleState.h"
#include "platform/core/SerialLine.h"

bool keyBuzzers()
{
    return InterfaceTypes::IsWirelessKeyType(Module1.gintSerialComm);
}

bool serialConsoles()
{
    return InterfaceTypes::IsSerialConsoleType(Module1.gintSerialComm);
}

namespace HardwarePort {

bool Open(SerialLine& line)
{
    // Closed before the port number changes, so a number the line refuses leaves no old port open.
    if (line.portOpen()) {
        line.close();
    }
    if (line.setCommPort(Module1.gintComPort) != SerialLine::Status::Ok) {
        return false;
    }
    line.setSettings(InterfaceTypes::IsIOBoxType(Module1.gintSerialComm) ? QStringLiteral("9600,n,8,1")
                                                                         : QStringLiteral("19200,n,8,1"));
    line.setHandshaking(0);
    line.setInputLen(1);
    return line.open() == SerialLine::Status::Ok && line.portOpen();
}

void EnsureOpen(SerialLine& line)
{
    // A changed gintComPort also causes a reopen, even if the line is open.
    if (!line.portOpen() || line.commPort() != Module1.gintComPort) {
        Open(line);
    }
}

void WriteFrame(SerialLine& line, const ConsoleFrame::Elements& elements)
{
    if (!line.portOpen()) {
        return;
    }
    for (const QByteArray& e : elements) {
        if (!e.isEmpty()) {
            line.output(e);
        }
    }
}

QByteArray ReadWaiting(SerialLine& line)
{
    QByteArray waiting;
    while (line.inBufferCount() > 0) {
        const QByteArray c = line.input();
        // An empty read ends the loop even if the count still says something is waiting; otherwise
        // it could spin forever.
        if (c.isEmpty()) {
            break;
        }
        waiting += c;
    }
    return waiting;
}

} // namespace HardwarePort
