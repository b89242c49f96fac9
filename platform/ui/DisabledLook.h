#pragma once
// A window disabled as a whole, the way a dialog or a pop-up of the program disables the
// windows under it, takes no input but keeps showing what it showed: an audience never
// sees its board greyed, and the operator sees the same window once the dialog closes. A
// control disabled on its own, or inside a container disabled on its own, still looks
// disabled, as it does when the window is enabled.
//
// User-interface thread only.
class QWidget;

namespace DisabledLook {

// From now on the window draws as enabled while it is disabled as a whole.
void keepLookWhenDisabled(QWidget* window);

// The widget is disabled only because its window is: it draws as enabled.
bool drawsAsEnabled(const QWidget* widget);

} // namespace DisabledLook
