#pragma once
// The game-show hardware's routines that the main window's load, its score handlers and
// the exit call. Each works on the main window's serial port MSComm1, the player LCD
// screens and the registry lines of the interface type in use, and each leaves out what
// its condition does not allow (a closed port, another interface type).
#include <QString>
#include <memory>

class TransceiverData;

// The two halves of the hardware start of the main window's load: before the window is
// shown (port, first frames) and right after (sign answer, LED signs, LCD screens,
// Brumwick-150 relay and reminder).
void StartHardwareBeforeShow();
void StartHardwareAfterShow();

// Arms (True) or disarms each player's buzzer: the Enabled state of btnBuzzer(0..2).
void SetDuzoreDtates(bool pblnBuzzer1, bool pblnBuzzer2, bool pblnBuzzer3);

// The consoles' frames with the current scores, colour digits and light codes, and the
// status line of the current player.
void SendScoresToConsoles();
// One console frame for each of A, B, C with score "0", colours "1", "2", "3" and light "0".
void SendConsoleResetFrames();
// A text command to the input/output box, followed by CR LF.
void SendIOCCommand(const QString& command);

// The player display message of player 1..3, on the port or through the wireless bridge.
void SendQormInfo(int pintPlayerNumber);
// The 114-character reset record of the player display, written to the port unchanged.
void WriteQormResetRecord();

// The score label lblScore(0) of the player's LCD screen.
void SetPlayerScreenScore(int player, const QString& score);

// The wireless station's display line of player 1..3 ("10", "11", "12"), and all three.
void WriteStationScoreLine(int player);
void WriteStationScoreLines();

// The main window's handler of a wireless button press.
void kvTransceiver_OnButtonPressed(const std::shared_ptr<TransceiverData>& TRData);

// The LCD player screens frmScreen1..3: their styles from gudtScreenText, their layout
// from the LCD resolution and gintLCDScreensTop, their Top (twips) and lblPlayerName(0).
void SetPlayerScreenColors();
void ArrangePlayerScreens();
int PlayerScreensTop();
void SetPlayerScreensTop(int top);
void SetPlayerScreenName(int player, const QString& name);
