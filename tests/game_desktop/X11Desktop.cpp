#include "tests/game_desktop/X11Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include "tests/common/ProcessUntil.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {
Display* connection()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

void fakeKey(Display* display, KeySym symbol, bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, CurrentTime);
}

// What the program's own connection reads of the desktop, as the program reads it: the
// close requests (WM_DELETE_WINDOW), also those for a window it has already destroyed, and
// the marks a test sets on one of its windows.
class ProgramEvents final : public QAbstractNativeEventFilter {
public:
    explicit ProgramEvents(Display* display)
        : mark(XInternAtom(display, "_QUADRIVO_TEST_MARK", False))
        , m_protocols(XInternAtom(display, "WM_PROTOCOLS", False))
        , m_deleteWindow(XInternAtom(display, "WM_DELETE_WINDOW", False))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_CLIENT_MESSAGE) {
            const auto* client = static_cast<const xcb_client_message_event_t*>(message);
            if (client->type == m_protocols && client->data.data32[0] == m_deleteWindow)
                ++closeRequests;
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            if (static_cast<const xcb_property_notify_event_t*>(message)->atom == mark)
                ++marks;
        }
        return false;
    }
    const unsigned long mark;
    int closeRequests = 0;
    int marks = 0;

private:
    const unsigned long m_protocols;
    const unsigned long m_deleteWindow;
};

ProgramEvents* programEvents()
{
    static ProgramEvents* events = connection() ? new ProgramEvents(connection()) : nullptr;
    return events;
}

// How many items of the given type a window's property holds (the first few); 0 without it.
unsigned long propertyItems(Display* display, Window window, Atom property, Atom itemType)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status
        = XGetWindowProperty(display, window, property, 0, 4, False, itemType, &type, &format, &count, &after, &data);
    if (data)
        XFree(data);
    return status == Success ? count : 0;
}

// The window manager has handled every event the X server gave it before this call: it
// answers a frame-extents request (set on a window of our own) in turn with the others.
bool syncWithWindowManager(Display* display)
{
    static const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(display, probe, extents);
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display, False);
    const QDeadlineTimer deadline(WindowSystemWaitMs);
    while (!deadline.hasExpired()) {
        if (propertyItems(display, probe, extents, XA_CARDINAL) == 4)
            return true;
        QThread::msleep(2);
    }
    return false;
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
    return propertyItems(display, DefaultRootWindow(display), check, XA_WINDOW) == 1;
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

unsigned long transientFor(unsigned long window)
{
    Display* display = connection();
    Window owner = 0;
    if (!display || !XGetTransientForHint(display, window, &owner))
        return 0;
    return owner;
}

bool stackedAbove(unsigned long window, unsigned long other)
{
    Display* display = connection();
    if (!display)
        return false;
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), stacking, 0, 4096, False, XA_WINDOW, &type, &format,
            &count, &after, &data)
            != Success
        || !data)
        return false;
    // From the bottom of the stack to its top.
    const auto* windows = reinterpret_cast<const unsigned long*>(data);
    long windowAt = -1;
    long otherAt = -1;
    for (unsigned long i = 0; i < count; ++i) {
        if (windows[i] == window)
            windowAt = static_cast<long>(i);
        if (windows[i] == other)
            otherAt = static_cast<long>(i);
    }
    XFree(data);
    return windowAt >= 0 && otherAt >= 0 && windowAt > otherAt;
}

bool viewable(unsigned long window)
{
    Display* display = connection();
    XWindowAttributes attributes {};
    // A window destroyed meanwhile shows nothing either (its error is ignored).
    const auto ignore = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const bool shown
        = display && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    if (display)
        XSync(display, False);
    XSetErrorHandler(ignore);
    return shown;
}

bool typeKey(const char* name)
{
    return typeKeyWith(nullptr, name);
}

bool typeKeyWith(const char* modifier, const char* name)
{
    Display* display = connection();
    const auto onKeyboard
        = [display](KeySym symbol) { return symbol != NoSymbol && XKeysymToKeycode(display, symbol) != 0; };
    const KeySym symbol = XStringToKeysym(name);
    const KeySym held = modifier ? XStringToKeysym(modifier) : NoSymbol;
    if (!display || !onKeyboard(symbol) || (modifier && !onKeyboard(held)))
        return false;
    if (modifier)
        fakeKey(display, held, true);
    fakeKey(display, symbol, true);
    fakeKey(display, symbol, false);
    if (modifier)
        fakeKey(display, held, false);
    XSync(display, False);
    return true;
}

bool clickAt(const QPoint& point)
{
    Display* display = connection();
    if (!display)
        return false;
    XTestFakeMotionEvent(display, DefaultScreen(display), point.x(), point.y(), CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
    return true;
}

QPoint originOf(unsigned long window)
{
    Display* display = connection();
    int x = 0;
    int y = 0;
    Window child = 0;
    if (display)
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y };
}

unsigned long windowAt(const QPoint& point)
{
    Display* display = connection();
    if (!display)
        return 0;
    const Window root = DefaultRootWindow(display);
    Window found = 0;
    Window inside = root;
    int x = point.x();
    int y = point.y();
    for (;;) {
        // The mapped child of inside at the point, then the point in that child.
        Window child = 0;
        Window deeper = 0;
        int same = 0;
        if (!XTranslateCoordinates(display, inside, inside, x, y, &same, &same, &child) || child == 0)
            break;
        if (!XTranslateCoordinates(display, inside, child, x, y, &x, &y, &deeper))
            break;
        inside = found = child;
    }
    return found;
}

int closeRequestsSeen()
{
    ProgramEvents* events = programEvents();
    return events ? events->closeRequests : 0;
}

bool settle(unsigned long programWindow)
{
    Display* display = connection();
    ProgramEvents* events = programEvents();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!display || !events || !x11)
        return false;
    // The program's requests so far (an activation, a window shown or hidden) reach the X
    // server first, then the window manager acts on them and on what was typed before.
    QCoreApplication::processEvents();
    XSync(x11->display(), False);
    if (windowManagerRunning() && !syncWithWindowManager(display))
        return false;
    // A mark set now reaches the program after everything the window manager sent it.
    const int marks = events->marks;
    const unsigned long value = static_cast<unsigned long>(marks);
    XChangeProperty(display, programWindow, events->mark, XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&value), 1);
    XSync(display, False);
    if (!processUntil([events, marks] { return events->marks > marks; }))
        return false;
    QCoreApplication::processEvents();
    return true;
}

bool closeFocusWindow()
{
    Display* display = connection();
    const Window focus = focusWindow();
    if (!display || focus == 0)
        return false;
    if (windowManagerRunning()) {
        // A key typed before may have changed the keyboard the server reports (XTest's own),
        // on which the window manager takes its keys anew: Alt+F4 waits until it has.
        syncWithWindowManager(display);
        fakeKey(display, XK_Alt_L, true);
        fakeKey(display, XK_F4, true);
        fakeKey(display, XK_F4, false);
        fakeKey(display, XK_Alt_L, false);
        XSync(display, False);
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
    XSync(display, False);
    return true;
}

} // namespace X11Desktop
