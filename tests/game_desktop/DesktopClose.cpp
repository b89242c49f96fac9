/*
 * Closes the window with the input focus as a window manager would, by sending it a
 * WM_DELETE_WINDOW message over its own X connection.
 */
#include "tests/game_desktop/DesktopClose.h"

#include <X11/Xlib.h>

namespace {
Display* connection()
{
    // Opened on first use only, so a failed open stays null.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}
} // namespace

namespace DesktopClose {

unsigned long focusWindow()
{
    Display* display = connection();
    if (!display)
        return 0;
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // None is already 0, so 0 covers both no-window answers.
    return focus == PointerRoot ? 0 : focus;
}

bool closeFocusWindow()
{
    Display* display = connection();
    const Window focus = focusWindow();
    if (!display || focus == 0)
        return false;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = focus;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask delivers to the client that created the window.
    XSendEvent(display, focus, False, NoEventMask, &event);
    // The send is only buffered until flushed.
    XFlush(display);
    return true;
}

} // namespace DesktopClose
