#pragma once
// Setting a control's value from code runs its click handler, as the operator's click
// does: an option button set to True, a list index set (even to the index it already
// has), a check box set to a new state (the state it already has runs nothing), and a
// command button pressed from code.
//
// Handlers are connected to the signals a click raises: `clicked` for buttons, option
// buttons and check boxes, `activated` for a combo box and `itemClicked` for a list
// widget. Never to `toggled` or `currentIndexChanged`, which fire on other occasions.
#include <cstdint>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace Vb {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Value = True selects the option (its group's others clear) and runs its click
// handler, also when it was selected already. Value = False clears it and runs nothing.
void setOptionValue(QRadioButton* option, bool value);

// ListIndex = index runs the click handler. -1 clears the selection and runs nothing.
// False (and nothing changes) for an index outside the list.
bool setListIndex(QComboBox* list, int index);
bool setListIndex(QListWidget* list, int index);

// Value = 0, 1 or 2; the handler runs only when the state changes.
void setCheckValue(QCheckBox* check, int value);
int checkValue(const QCheckBox* check);

// Value = True on a command button: runs its click handler when the button is enabled.
// False for a disabled button (nothing runs).
bool pressButton(QAbstractButton* button);
// For the few places where code presses a button that may be disabled.
void pressButtonEvenIfDisabled(QAbstractButton* button);

} // namespace Vb
