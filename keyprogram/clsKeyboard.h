#pragma once
// Types characters and single virtual keys into whatever window has the keyboard focus,
// and reports the lock keys. It keeps no state of its own: the radio-event handler makes
// one per event over the long-lived injector.
//
// Caller errors come back as exceptions, the way they did to its callers before: an
// empty key text (std::invalid_argument), a character outside the single-byte code
// page or a virtual key outside 0..255 (std::overflow_error). The keystroke program
// passes only the fixed texts of its key table and Caps Lock, so it never sees them.
#include <QString>
#include <cstdint>
#include <functional>

#include "keyprogram/KeyInjector.h"

namespace Tappenly {

// What happens after each typed character of PressString: a 20 ms pause, then, when
// asked, the pending events of the loop (timer ticks, further radio events) get to run.
using KeyPause = std::function<void(bool doEvents)>;
// The real pause; it blocks the calling thread for 20 ms.
void pauseAfterKey(bool doEvents);

class clsKeyboard {
public:
    explicit clsKeyboard(KeyInjector& injector, KeyPause pause = pauseAfterKey);

    // Types the first character of sKey. bHold presses the key and its modifiers and
    // leaves them down; bRelease only lets them up; both false do both, both true nothing.
    // A character the layout has no key for is skipped without a sound.
    void PressKey(const QString& sKey, bool bHold, bool bRelease);
    // Every character in turn, each pressed and released and followed by the pause.
    void PressString(const QString& sString, bool bDoEvents);
    // Presses and/or releases one virtual key, no modifiers. bCompatible kept the
    // extended-key flag off on the old platform; X key codes carry no such flag, so it
    // changes nothing here.
    void PressKeyVK(std::int32_t keyPress, bool bHold, bool bRelease, bool bCompatible);
    void GetLockStatus(bool& bCapsLock, bool& bNumLock, bool& bScrollLock);

private:
    KeyInjector& m_injector;
    KeyPause m_pause;
};

} // namespace Tappenly
