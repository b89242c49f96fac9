#include "platform/ui/WindowFocus.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {
// The X window with the keyboard focus, when it is one of the program's.
bool programHoldsTheFocus(xcb_connection_t* connection)
{
    xcb_get_input_focus_reply_t* reply
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply)
        return false;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow* window : windows)
        if (window->handle() && window->winId() == focus)
            return true;
    return false;
}
} // namespace

namespace WindowFocus {

void handTo(QWidget* window)
{
    if (!window)
        return;
    // Only the xcb platform has X windows of its own (the offscreen one may name an X
    // connection it does not use for its windows).
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
        ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
        : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && window->isVisible() && window->windowHandle() && window->windowHandle()->handle()
        && programHoldsTheFocus(connection)) {
        xcb_set_input_focus(
            connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    window->activateWindow();
}

} // namespace WindowFocus
