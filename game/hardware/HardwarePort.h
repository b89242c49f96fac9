#pragma once
// The serial line of the interface type as every hardware routine uses it: opened one way,
// frames written one element per write, waiting input read one character at a time.
#include "game/hardware/ConsoleFrame.h"
#include <QByteArray>

class SerialLine;

namespace HardwarePort {
// (Re)opens the line on gintComPort at the interface type's speed ("9600,n,8,1" for the
// input/output box types, "19200,n,8,1" for every other), no handshaking, one character
// per read. A port that will not open, or a port number the line refuses, leaves it closed
// (never open on the number before); the caller's status line tells. True when it is open.
bool Open(SerialLine& line);
// Open unless the line is open on gintComPort already.
void EnsureOpen(SerialLine& line);
// Each non-empty element as a write of its own, in order; nothing on a closed port.
void WriteFrame(SerialLine& line, const ConsoleFrame::Elements& elements);
// Every character waiting now, in order of arrival.
QByteArray ReadWaiting(SerialLine& line);
} // namespace HardwarePort
