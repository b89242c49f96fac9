#pragma once
// Windows that open over the boards: while one is open the main window, and the
// projector board while it is in use, take no input; every way of closing it enables
// them again.
#include <QString>

class QWidget;

namespace MainWindowForms {

// Shows the named window (loading it), modeless, then disables the boards. Nothing
// happens, and the boards stay enabled, when no such window is known.
QWidget* ShowCovering(const QString& name);
void DisableBoards();
void EnableBoards();

} // namespace MainWindowForms
