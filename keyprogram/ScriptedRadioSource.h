#pragma once
// A radio receiver played by a test: each command given is reported at once, in order.
#include <QList>

#include "keyprogram/RadioEventSource.h"

namespace Tappenly {

class ScriptedRadioSource final : public RadioEventSource {
    Q_OBJECT
public:
    using RadioEventSource::RadioEventSource;

    void play(const QString& address, const QString& command) { emit CommandReceived(RadioEvent { address, command }); }
    void play(const QList<RadioEvent>& events)
    {
        for (const RadioEvent& event : events)
            emit CommandReceived(event);
    }
};

} // namespace Tappenly
