#include "tests/game_desktop/X11Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
Display* connection()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

void typeKey(Display* display, KeySym symbol, bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, CurrentTime);
}
} // namespace

namespace X11Desktop {

unsigned long focusWindow()
{
    Display* display = connection();
    if (!display)
        return 0;
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    return focus == PointerRoot ? 0 : focus;
}

bool windowManagerRunning()
{
    Display* display = connection();
    if (!display)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(
        display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data);
    const bool running = status == Success && count == 1;
    if (data)
        XFree(data);
    return running;
}

QRect managedFrame(unsigned long window)
{
    Display* display = connection();
    if (!display)
        return {};
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return {};
    if (children)
        XFree(children);
    // The frame is the window manager's window that holds the client, a child of the root.
    Window frame = window;
    while (parent != root && parent != 0) {
        frame = parent;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
    }
    XWindowAttributes attributes {};
    if (frame == window || !XGetWindowAttributes(display, frame, &attributes) || attributes.map_state != IsViewable)
        return {};
    return { attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
        attributes.height + 2 * attributes.border_width };
}

bool closeFocusWindow()
{
    Display* display = connection();
    const Window focus = focusWindow();
    if (!display || focus == 0)
        return false;
    if (windowManagerRunning()) {
        typeKey(display, XK_Alt_L, true);
        typeKey(display, XK_F4, true);
        typeKey(display, XK_F4, false);
        typeKey(display, XK_Alt_L, false);
        XFlush(display);
        return true;
    }
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = focus;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, focus, False, NoEventMask, &event);
    XFlush(display);
    return true;
}

} // namespace X11Desktop
