#pragma once
// What the main window's hardware timers and readers keep from one call to the next, for
// as long as the window lives: the console poll and its RS-485 cycle, the Serial232
// replies, the RS-485 bus reader, the standby chase, the relay handshake and the three
// input/output box readers. The window owns it, so a fresh window starts with all of it
// empty, and a pending RS-485 slot goes with the window.
#include "game/hardware/ConsoleReplies.h"
#include "game/hardware/IOBoxReaders.h"
#include "game/hardware/RS485PollCycle.h"
#include "game/hardware/RelayHandshake.h"
#include "game/hardware/SerialPolling.h"

class frmMain;

struct HardwareState {
    explicit HardwareState(frmMain& main);

    ConsolePoller poller;
    RS485PollCycle rs485;
    Serial232ReplyReader replies;
    RS485BusReader bus;
    RotateChase chase;
    RelayHandshake relay;
    IOBoxReader external { IOBoxReader::Kind::ExternalController };
    IOBoxReader dotMatrix { IOBoxReader::Kind::DotMatrixDisplays };
    IOBoxReader lcd { IOBoxReader::Kind::LCDDisplays };
    // Whether the running RS-485 cycle was started by the running timer (not a direct
    // call), so that stopping the timer drops the rest of it.
    bool rs485FromRunningTimer = false;
};

HardwareState& HardwareStateOf(frmMain& main);
