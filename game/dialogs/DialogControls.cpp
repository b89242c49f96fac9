/*
 * Builds the captions and push buttons of the dialogs, each a child of the given widget and placed
 * in twips.
 */
#include "game/dialogs/DialogControls.h"

#include "game/shell/FormControls.h"

#include <QPushButton>

namespace DialogControls {

Controls::LabelControl* label(
    QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h, bool bold)
{
    auto* lbl = new Controls::LabelControl(parent, name, caption);
    lbl->setTransparent(true);
    if (bold)
        lbl->setFont(Controls::designFont(QStringLiteral("Arial"), 10, true));
    lbl->Move(l, t, w, h);
    return lbl;
}

QPushButton* button(
    QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Inside a QDialog Qt makes push buttons auto-default, so Enter could press this one; both
    // flags are cleared to leave that choice to the dialog.
    b->setAutoDefault(false);
    b->setDefault(false);
    Controls::placeTwips(b, l, t, w, h);
    return b;
}

} // namespace DialogControls
