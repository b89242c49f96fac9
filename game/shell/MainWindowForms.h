#pragma once
// Windows that cover the boards: while one is open the main window, and the projector
// board while it is in use, take no input; they keep their look all the while (only a
// control out of use on its own looks disabled). This is the one place that enables and
// disables the boards, and it knows which covering windows are open: the end of a
// covering window, or of a step of the show's own (a flash, a timer), enables the boards
// only when no other covering window is left open, and a covering window left takes the
// focus from the one that ends.
#include <QString>

class QWidget;

namespace MainWindowForms {

// Shows the named window (loading it), modeless and active, then disables the boards under it.
// Nothing happens, and the boards stay enabled, when no such window is known.
QWidget* ShowCovering(const QString& name);
// Disables the boards while cover is open (nullptr: a step with no window of its own).
void DisableBoards(QWidget* cover);
// The end of ending (a covering window on its way out, or nullptr for a step of the
// show's own): the boards are enabled unless another covering window is still open. Then
// the covering window shown last of those left takes the focus from ending, unless another
// window of the program kept it while ending was up. Called while ending still shows, so
// that a key typed as it goes reaches the window left (see WindowFocus).
void EnableBoards(const QWidget* ending);
// A covering window other than except is open.
bool CoverOpen(const QWidget* except = nullptr);
// The covering window shown last of those open; nullptr when none is. While it is up the
// boards' keyboard is its: a click on a board hands the keyboard back to it, and a key that
// reaches a board goes to it.
QWidget* LastCover();
// A window shown over the boards takes the focus, so the desktop's close (Alt+F4) and the
// keys reach it rather than the main window under it; while another covering window is open
// (a dialog the operator is typing in) that one keeps the focus.
void Activate(QWidget* window);
// The end of ending gives the main window the focus back, unless another covering window
// is still open (EnableBoards gives that one the focus). Called while ending still shows,
// so that a key typed as it goes reaches the main window (see WindowFocus).
void FocusMainWindow(const QWidget* ending);

// Every dialog and pop-up over the operator's board belongs to the main window: the desktop
// keeps it above the main window (the main window is its transient parent) and it stays a
// top-level window of its own. Called once, as the window is made; it holds for every
// showing.
void BelongToMainWindow(QWidget* window);
// The same for every window shown over the projector board: a click on the board leaves it
// under them, so the audience never loses what is shown over it.
void BelongToProjectorBoard(QWidget* window);
// A window of the game covers the disabled main window: a covering window, or another
// window that belongs to the main window, is up. The desktop's close of the main window
// is refused meanwhile, as a disabled window cannot be closed.
bool MainWindowCovered();

} // namespace MainWindowForms
