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
// The window the window manager keeps the window above (its WM_TRANSIENT_FOR); 0 when none.
unsigned long transientFor(unsigned long window);
// The desktop's close of the window with the focus; false when no window has it. The keys
// or the request have reached the X server when it returns.
bool closeFocusWindow();
// The close requests from the desktop that the program has read so far (counted from the
// first call).
int closeRequestsSeen();
// Waits until the desktop has done what the program and the keyboard asked of it so far
// (the window manager has acted on it) and the program has taken in what the desktop
// sent back; programWindow is one of the program's windows. False when that never came.
bool settle(unsigned long programWindow);
// The window is mapped and shows (not hidden, unmapped or destroyed).
bool viewable(unsigned long window);
// The window manager stacks window above other (both are windows it manages, of the program's
// own: not the frames around them).
bool stackedAbove(unsigned long window, unsigned long other);
// Types one key by its X name ("a", "equal") on the keyboard; false when the keyboard has
// no such key. The key has reached the X server when it returns.
bool typeKey(const char* name);
// Types one key while a modifier key ("Control_L") is held down.
bool typeKeyWith(const char* modifier, const char* name);
// Clicks the left mouse button at a point of the screen, as the operator does: the window
// manager acts on the click as on any (it may give that window the focus). The click has
// reached the X server when it returns.
bool clickAt(const QPoint& point);
// Where the desktop shows the window's own top left corner, in screen coordinates (the
// window manager may have put the window elsewhere than the program asked).
QPoint originOf(unsigned long window);
// The window the desktop shows at a point of the screen, on top of the others there (the
// innermost: a program's own window, not the frame the window manager drew around it); 0
// over the bare desktop.
unsigned long windowAt(const QPoint& point);
} // namespace X11Desktop
