#pragma once
// Handing the keyboard focus from one window of the program to another as the first one
// leaves the screen. Asked of the desktop alone (QWidget::activateWindow), the focus falls to
// the desktop for a moment when the window holding it is hidden: a key typed then is lost.
// While a window of the program holds the focus, the program moves it to the other window
// itself, at once (a program may pass the focus among its own windows), and the desktop is
// told as usual.
//
// User-interface thread only.
class QWidget;

namespace WindowFocus {

// Gives window the keyboard focus: at once while a window of the program holds it, else by
// asking the desktop. Call it before the window that holds the focus is hidden.
void handTo(QWidget* window);

} // namespace WindowFocus
