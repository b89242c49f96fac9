// Commands to the input/output box outside the polling timer.
#include "game/hardware/HardwarePort.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/IOCCommand.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"

// With the port closed the command is dropped, not queued.
void SendIOCCommand(const QString& command)
{
    frmMain& main = MainForm();
    if (main.MSComm1.portOpen()) {
        main.MSComm1.output(IOC::IOCCommand(command));
    }
}

void ResetExternalController()
{
    frmMain& main = MainForm();
    if (!main.MSComm1.portOpen() || Module1.gintSerialComm == LCDDisplays) {
        return;
    }
    main.MSComm1.output(IOC::IOCCommand("N0"));
    // From here on the flasher's ticks send the current player's "T" command.
    main.tmrExternalCtrlFlasher->setEnabled(true);
}

// Whatever is waiting is read and discarded with polling off. The timer then gets its earlier
// setting back, so clearing does not start a poll that was stopped.
void ClearCommBuffer()
{
    frmMain& main = MainForm();
    if (!main.MSComm1.portOpen()) {
        return;
    }
    const bool wasOn = main.tmrMainTimer->Enabled();
    main.tmrMainTimer->setEnabled(false);
    HardwarePort::ReadWaiting(main.MSComm1);
    main.tmrMainTimer->setEnabled(wasOn);
}
