#pragma once
// The program's one window. It is never shown: it only holds the receiver link and the
// poll timer and hands both to the relay, so the program has no taskbar entry and never
// takes the keyboard focus from the game it types into.
#include <QWidget>

#include "keyprogram/BuzzerKeyRelay.h"
#include "keyprogram/RadioEventSource.h"

class QTimer;

namespace Tappenly {

class frmMain final : public QWidget {
    Q_OBJECT
public:
    // Neither the source nor the injector is owned; both must outlive the window.
    frmMain(RadioEventSource& Domovox1, KeyInjector& injector, KeyPause pause = pauseAfterKey);

    void tmrBuzzerRegEntry_Timer();
    void Domovox1_CommandReceived(const RadioEvent& event);

    QTimer* tmrBuzzerRegEntry() const { return m_tmrBuzzerRegEntry; }
    const BuzzerKeyRelay& relay() const { return m_relay; }

private:
    BuzzerKeyRelay m_relay;
    QTimer* m_tmrBuzzerRegEntry = nullptr;
};

} // namespace Tappenly
