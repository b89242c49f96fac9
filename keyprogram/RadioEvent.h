#pragma once
// One command heard by the home-automation receiver: the address (a house letter and a
// unit number, "a1", "C2") and the command word ("on", "off", "bright", "dim"), both
// exactly as the receiver reported them.
#include <QMetaType>
#include <QString>

namespace Tappenly {

struct RadioEvent {
    QString address;
    QString command;
};

} // namespace Tappenly

Q_DECLARE_METATYPE(Tappenly::RadioEvent)
