#pragma once
// Where radio commands come from: the receiver link in the program, a script in tests.
// Commands arrive on the UI thread through CommandReceived, one signal per command.
#include <QObject>

#include "keyprogram/RadioEvent.h"

namespace Tappenly {

class RadioEventSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void CommandReceived(const Tappenly::RadioEvent& event);
};

} // namespace Tappenly
