#pragma once
// The desktop as a user has it, seen from a client of its own on the same X server: which
// window has the keyboard focus, where the window manager framed a window, and the
// desktop's close of the focused window, Alt+F4 typed on
// the keyboard for the window manager, or, without one, the close request (WM_DELETE_WINDOW)
// sent to the focused window as a window manager sends it.
#include <QRect>

namespace X11Desktop {
// The X window that has the keyboard focus; 0 when none has it.
unsigned long focusWindow();
// A window manager has taken the screen (it names itself on the root window).
bool windowManagerRunning();
// The outer frame the window manager drew around the window, in screen coordinates, once
// it shows the window framed; an empty rectangle before.
QRect managedFrame(unsigned long window);
// The desktop's close of the window with the focus; false when no window has it.
bool closeFocusWindow();
} // namespace X11Desktop
