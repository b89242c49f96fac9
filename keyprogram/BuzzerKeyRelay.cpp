#include "keyprogram/BuzzerKeyRelay.h"

#include "keyprogram/BuzzerKeyMap.h"
#include "keyprogram/RegistryValues.h"

namespace Tappenly {

BuzzerKeyRelay::BuzzerKeyRelay(KeyInjector& injector, KeyPause pause)
    : m_injector(injector)
    , m_pause(std::move(pause))
{
}

void BuzzerKeyRelay::PollSendKeyPress()
{
    // The game's own spelling of the key, trailing "\" and all; it names the same key.
    const KeyStore::Value value
        = GetRegistryValue(KeyStore::Root::CurrentUser, PavoranKey + QLatin1Char('\\'), QStringLiteral("sendkeypress"));
    m_sendKeyPress = value.toText() == QLatin1String("1");
}

void BuzzerKeyRelay::CommandReceived(const RadioEvent& event)
{
    clsKeyboard keyboard(m_injector, m_pause);
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    keyboard.GetLockStatus(capsLock, numLock, scrollLock);
    if (capsLock)
        keyboard.PressKeyVK(VirtualKey::CapsLock, false, false, false);

    const std::optional<RadioAddress> address = parseRadioAddress(event.address);
    if (!address)
        return;
    if (m_sendKeyPress) {
        if (const auto keys = keysForCommand(*address, event.command, KeyRowKind::Allowed))
            typeAndRemember(keyboard, *keys);
    }
    if (const auto keys = keysForCommand(*address, event.command, KeyRowKind::Always))
        typeAndRemember(keyboard, *keys);
}

void BuzzerKeyRelay::typeAndRemember(clsKeyboard& keyboard, const QString& keys)
{
    keyboard.PressString(keys, true);
    // Nothing reads it back and the keys are gone already: a failed write changes nothing.
    SetRegistryValue(KeyStore::Root::CurrentUser, PavoranKey, QStringLiteral("position"), keys);
}

} // namespace Tappenly
