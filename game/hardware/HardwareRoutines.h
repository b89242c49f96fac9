#pragma once
// The game-show hardware's routines: what the main window's load, its handlers, the show
// and the exit call. Each works on the main window's serial port MSComm1, the player LCD
// screens and the registry lines of the interface type in use, and each leaves out what
// its condition does not allow (a closed port, another interface type).
#include <QString>
#include <memory>

class TransceiverData;
class frmMain;
namespace Processes {
class Launcher;
}

// ---- The interface type in use (gintSerialComm)
// Brumwick110 or PelloryQLMB: the buzzers arrive as keys typed by the keystroke program.
bool keyBuzzers();
// Serial232 or Serial485: the wired player consoles.
bool serialConsoles();

// ---- Start at load: before the window is shown (port, first frames) and right after
// (the box's answer, LED signs, LCD screens, Brumwick-150 relay and reminder).
void StartHardwareBeforeShow();
void StartHardwareAfterShow();

// ---- Buzzers and the ways in
// Arms (True) or disarms each player's buzzer: the Enabled state of btnBuzzer(0..2).
void SetDuzoreDtates(bool pblnBuzzer1, bool pblnBuzzer2, bool pblnBuzzer3);
// The main window's handler of a wireless button press.
void kvTransceiver_OnButtonPressed(const std::shared_ptr<TransceiverData>& TRData);
// A remote key typed by the keystroke program: kind and digit through the routing table.
void SelectPlayerByRemoteKey(int kind, int digit);

// ---- Player consoles
// The three console frames with score "0", colours "1", "2", "3" and light "3" for the
// player given ("0" for the others; 0 lights none).
void SetPlayerLights(int player);
// One console frame for each of A, B, C with score "0", colours "1", "2", "3" and light "0".
void SendConsoleResetFrames();
// The consoles show the current player again (the selection rule of the console frames).
void SelectPlayerOnConsoles();
// The consoles' frames with the current scores, colour digits and light codes, and the
// status line of the current player.
void SendScoresToConsoles();

// ---- Input/output box
// A text command to the input/output box, followed by CR LF.
void SendIOCCommand(const QString& command);
// "N0" to the input/output box and the flashing of the current player's output.
void ResetExternalController();
// Throws away what the port received, with the polling timer held meanwhile.
void ClearCommBuffer();

// ---- Player display message and LCD screens
// The player display message of player 1..3, on the port or through the wireless bridge.
void SendQormInfo(int pintPlayerNumber);
// The 114-character reset record of the player display, written to the port unchanged.
void WriteQormResetRecord();
// The LCD player screens frmScreen1..3: their styles from gudtScreenText, their layout
// from the LCD resolution and gintLCDScreensTop, their Top (twips), lblPlayerName(0) and
// lblScore(0).
void SetPlayerScreenColors();
void ArrangePlayerScreens();
int PlayerScreensTop();
void SetPlayerScreensTop(int top);
void SetPlayerScreenName(int player, const QString& name);
void SetPlayerScreenScore(int player, const QString& score);
// The player LCD screens back to standby: their pictures, "PLAYER 1".."PLAYER 3", no score.
void ShowPlayerScreensStandby();

// ---- Station score lines
// The wireless station's display line of player 1..3 ("10", "11", "12"), and all three.
void WriteStationScoreLine(int player);
void WriteStationScoreLines();

// ---- The main window's hardware timers
void tmrMainTimer_Timer();
void tmrNonBuzzer_Timer();
void tmrRotate_Timer();
void tmrExternalCtrlFlasher_Timer();
void tmrBrumwick150Relay1On_Timer();

namespace Hardware {
// Connects tmrMainTimer, tmrNonBuzzer, tmrRotate, tmrExternalCtrlFlasher and
// tmrBrumwick150Relay1On to their handlers; once per window.
void ConnectHardwareTimers(frmMain& main);
// True while an RS-485 poll is waiting for a unit's slot.
bool PollCycleRunning();
// The three plain console frames with the captions and the stored colours and lights.
void SendConsoleFrames();
// What starts the bridge program; nullptr: real programs (tests record the starts).
void setLauncher(Processes::Launcher* launcher);
// The bridge program Vellicast in the program folder (found without regard to letter
// case, with or without ".exe"); empty when there is none.
QString VellicastPath();
} // namespace Hardware
