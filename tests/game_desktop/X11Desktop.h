#pragma once
// What a window manager does on Alt+F4, done from a client of its own: the X server's
// keyboard focus is read, and the close request (WM_DELETE_WINDOW) is sent to that window.
namespace DesktopClose {
// The X window that has the keyboard focus; 0 when none has it.
unsigned long focusWindow();
// Sends the close request to the window with the focus; false when no window has it.
bool closeFocusWindow();
} // namespace DesktopClose
