#pragma once
// Every window of the program opens inside the screen it belongs to. A window keeps the
// size and place its code gave it where they fit; where they do not it is moved in just
// enough, and a side longer than its screen's is cut to the screen. A window its code gave
// no place opens where the desktop puts it (the desktop keeps a window that fits on its
// screen): only its size is fitted. Sizes and places are the outer ones, frame and title
// bar included, inside the screen's available area.
//
// The screen a window belongs to is the one that holds its middle (the operator's for the
// windows placed from the main window, the projector's for the windows placed from the
// projector's origin), else the one that holds most of it. A window on no screen at all
// (a projector that is not attached) stays where it was put.
//
// User-interface thread only.
#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace ScreenPlacement {

// The frame moved in just enough to lie inside area; a side longer than the area's is
// cut to it, from the area's left or top edge.
QRect fitInside(const QRect& frame, const QRect& area);

// A window's outer frame: the frame the window system reports, or, while it reports none
// (before the first show the desktop has not framed the window yet), the frame it will
// get: its corner where the window was put (a window is put by its outer corner), its size
// the inner one grown by the estimated frame margins.
QRect outerFrame(const QRect& inner, const QRect& reportedFrame, const QMargins& estimate);

// The screen a frame belongs to, or nullptr when it lies on none.
QScreen* screenOf(const QRect& frame);

// From now on every top-level window is kept inside its screen each time it is shown.
// The program's main turns this on; code that moves a window while it is shown calls
// keepOnScreen after the move.
void keepEveryWindowOnScreen();
bool keepsWindowsOnScreen();

// Keeps one shown top-level window inside its screen now (nothing while the program does
// not keep windows on screen).
void keepOnScreen(QWidget* window);

// A window that the program places beyond its screens on purpose (the LCD player screens,
// moved up and down by the screen adjust) is left where it is put.
void leaveWhereItIs(QWidget* window);

} // namespace ScreenPlacement
