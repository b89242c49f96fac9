#pragma once
// Controls the dialogs build from their designs: placed in twips, named as the forms name them.
#include <QString>

class QPushButton;
class QWidget;
namespace Controls {
class LabelControl;
}

namespace DialogControls {
// A caption over the dialog's own background; bold ones use the dialogs' Arial 10.
Controls::LabelControl* label(QWidget* parent, const QString& name, const QString& caption, double l, double t,
    double w, double h, bool bold = false);
// A button Enter presses only when the dialog makes it the default.
QPushButton* button(
    QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h = 375);
} // namespace DialogControls
