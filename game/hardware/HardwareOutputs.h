#pragma once
// What the game-show hardware keeps beside the routines of HardwareRoutines.h: the
// bridge program's launcher (tests record the starts), the main window's hardware timer
// handlers, and the readers' state that lives as long as the program.
#include <QString>

class frmMain;
namespace Processes {
class Launcher;
}

namespace HardwareOutputs {
// nullptr: start real programs.
void setLauncher(Processes::Launcher* launcher);
// The bridge program Vellicast in the program folder (found without regard to letter
// case, with or without ".exe"); empty when there is none.
QString VellicastPath();

// Connects tmrMainTimer, tmrNonBuzzer, tmrRotate, tmrExternalCtrlFlasher and
// tmrBrumwick150Relay1On to their handlers; once per window.
void ConnectHardwareTimers(frmMain& main);

void tmrMainTimer_Timer();
void tmrNonBuzzer_Timer();
void tmrRotate_Timer();
void tmrExternalCtrlFlasher_Timer();
void tmrBrumwick150Relay1On_Timer();
void ClearCommBuffer();

// The three plain console frames with the captions and the stored colours and lights.
void SendScoresToConsolesFramesOnly();

// Forgets every reader's and timer's kept state (a fresh main window in tests).
void ResetHardwareState();
} // namespace HardwareOutputs
