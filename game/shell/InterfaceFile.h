#pragma once
// Interface.txt in the data folder: the serial ports of the game-show hardware and the
// Brumwick-150 mode, kept from one run to the next as one line of six fields joined by
// "^", for example 4^5^6^7^0^0.
#include <QString>

#include "game/shell/ModuleState.h"

QString InterfaceFilePath();

// Sets gintComPort, gintDMD1ComPort..gintDMD3ComPort, gintExtraComPort and
// gblnBrumwick150 from the file, field by field, or to their defaults (port 4, the rest
// 0 and off) where the file is missing, unreadable or a field is out of range.
void ReadInterfaceFile(ModuleState& state = Module1);

// Replaces the file with the current values. The new file is complete before it takes
// the old one's place, so a failed write leaves the old file whole; false then.
bool WriteInterfaceFile(const ModuleState& state = Module1);
