#pragma once
// Small steps every part of the show takes on the operator's window: the pictures of the
// program folder, the score store and its copies, the players' names, the serial port
// and the conditions under which a device output goes out.
#include <QPixmap>
#include <QString>
#include <cstdint>

class frmMain;
namespace Controls {
class PictureBoxControl;
}

namespace Show {

frmMain& Main();

// A picture of the program folder ("\Images\scorebox.bmp"); a null picture when the file
// is missing, so a missing design file never stops the show.
QPixmap ProgramPicture(const QString& relative);
QPixmap PlainScoreBox();
QPixmap RedScoreBox();
void SetPicture(Controls::PictureBoxControl* box, const QPixmap& picture);

// The score of player 1..3 as its score label shows it; 0 for anybody else.
std::int32_t PlayerScore(int player);
// Writes the score label, then the projector's copy, then the second label.
void SetPlayerScore(int player, std::int32_t score);
// The name of player 1..3 (lblPlayer1); empty for anybody else.
QString PlayerName(int player);
// "PLAYER 1".."PLAYER 3" on both boards.
void SetDefaultPlayerNames();
// The player's LED sign: the name, two blanks and the score, in red (no sign, nothing).
void ShowScoreOnSign(int player);
// Every score box and name panel plain, the projector's panels too: nobody holds the floor.
void SetAllBoxesPlain();
// The name panels of both boards plain: no ring-in waits for its answer to be judged.
void SetNamePanelsPlain();

bool PortOpen();
// "N0" to the input/output box: the External Controller with its port open and not in
// the Brumwick-150 mode.
void SendN0IfExternalController();

// The player display message goes out on a turn change, a claim and the start:
// (LCD screens with the port open, or the wireless bridge) and (screens or bridge).
bool QormOnTurnChange();
// Judged answers, skips and reloads: (LCD type or bridge) and (screens or bridge) and
// (port open or bridge).
bool QormOnJudging();

// The pointer picture of imgCursor(element) (element 0 for anything outside 0..3).
QPixmap CursorPicture(int element);
// The main window's pointer, and the projector's with it while it is in use.
void SetBothPointers(int element);

} // namespace Show
