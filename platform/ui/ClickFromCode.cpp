/*
 * Sets Qt controls from code and emits their click signals by hand, since Qt's own setters raise
 * only change signals. The value is set before the signal goes out, so a handler already reads the
 * new one. A null control is turned away at the start.
 */
#include "platform/ui/ClickFromCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace Vb {

void setOptionValue(QRadioButton* option, bool value)
{
    if (!option)
        return;
    if (value) {
        option->setChecked(true);
        emit option->clicked(true);
        return;
    }
    // An exclusive option refuses to clear itself; lift that for the moment.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

bool setListIndex(QComboBox* list, int index)
{
    if (!list || index < -1 || index >= list->count())
        return false;
    list->setCurrentIndex(index);
    if (index >= 0)
        emit list->activated(index);
    return true;
}

bool setListIndex(QListWidget* list, int index)
{
    if (!list || index < -1 || index >= list->count())
        return false;
    // The current row and the selection are separate states in a list widget, so both are cleared.
    if (index < 0) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return true;
    }
    list->setCurrentRow(index);
    emit list->itemClicked(list->item(index));
    return true;
}

void setCheckValue(QCheckBox* check, int value)
{
    if (!check)
        return;
    // A value other than 1 or 2 clears the box.
    const Qt::CheckState state = value == vbChecked ? Qt::Checked
        : value == vbGrayed                         ? Qt::PartiallyChecked
                                                    : Qt::Unchecked;
    if (check->checkState() == state)
        return;
    // Tristate stays on afterwards, so the operator's later clicks can reach the gray state too.
    if (state == Qt::PartiallyChecked)
        check->setTristate(true);
    check->setCheckState(state);
    // The signal carries false for gray as for clear; a handler tells them apart with checkValue.
    emit check->clicked(state == Qt::Checked);
}

int checkValue(const QCheckBox* check)
{
    if (!check)
        return vbUnchecked;
    switch (check->checkState()) {
    case Qt::Checked:
        return vbChecked;
    case Qt::PartiallyChecked:
        return vbGrayed;
    default:
        return vbUnchecked;
    }
}

bool pressButton(QAbstractButton* button)
{
    if (!button || !button->isEnabled())
        return false;
    // Passes the present checked state without toggling it, unlike a real click on a checkable
    // button.
    emit button->clicked(button->isChecked());
    return true;
}

void pressButtonEvenIfDisabled(QAbstractButton* button)
{
    if (button)
        emit button->clicked(button->isChecked());
}

} // namespace Vb
