/*
 * Works out from single key events what text a focused window would get, and logs the events. One
 * table maps characters to chords: keyForCharacter looks a character up in it, while injectKey
 * searches it the other way, from the pressed key and the held modifiers. Held keys and lock
 * states carry over between events, so a modifier has to go down before its character key and
 * still be down when that key is pressed.
 */
#include "keyprogram/RecordingKeyInjector.h"

#include <algorithm>

namespace Tappenly {

RecordingKeyInjector::RecordingKeyInjector()
{
    for (char32_t c = 'a'; c <= 'z'; ++c) {
        m_layout.insert(c, KeyChord { c, {} });
        m_layout.insert(c - 'a' + 'A', KeyChord { c, { ShiftKey } });
    }
    // A symbol's place in this text is the digit whose key it shares: place 0 is ")" on the 0 key,
    // place 4 is "$" on the 4 key.
    const char* const shifted = ")!@#$%^&*(";
    for (int digit = 0; digit <= 9; ++digit) {
        const KeyCode key = KeyCode('0' + digit);
        m_layout.insert(char32_t('0' + digit), KeyChord { key, {} });
        m_layout.insert(char32_t(shifted[digit]), KeyChord { key, { ShiftKey } });
    }
    m_layout.insert(U' ', KeyChord { ' ', {} });
}

std::optional<KeyChord> RecordingKeyInjector::keyForCharacter(char32_t character)
{
    const auto found = m_layout.constFind(character);
    if (found == m_layout.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<KeyCode> RecordingKeyInjector::keyForVirtualKey(int virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::Shift:
        return ShiftKey;
    case VirtualKey::Control:
        return ControlKey;
    case VirtualKey::Alt:
        return AltKey;
    case VirtualKey::CapsLock:
        return CapsLockKey;
    case VirtualKey::NumLock:
        return NumLockKey;
    case VirtualKey::ScrollLock:
        return ScrollLockKey;
    default:
        if ((virtualKey >= '0' && virtualKey <= '9'))
            return KeyCode(virtualKey);
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            return KeyCode(virtualKey - 'A' + 'a');
        return std::nullopt;
    }
}

void RecordingKeyInjector::injectKey(KeyCode key, bool down)
{
    m_events.append(keyName(key) + (down ? QStringLiteral(" down") : QStringLiteral(" up")));
    if (!down) {
        // Repeated downs are each added to the held list; a single up takes them all out.
        m_held.removeAll(key);
        return;
    }
    if (key == CapsLockKey)
        m_locks.capsLock = !m_locks.capsLock;
    // Lock keys are held like modifiers, so while Caps Lock is still down no chord of the built-in
    // layout matches and nothing is typed.
    if (key >= ShiftKey) {
        m_held.append(key);
        return;
    }
    // The character whose chord is this key with exactly the modifiers now held; Caps
    // Lock turns a letter to upper case the way a keyboard does.
    for (auto it = m_layout.constBegin(); it != m_layout.constEnd(); ++it) {
        if (it->key != key)
            continue;
        QList<KeyCode> needed(it->modifiers.begin(), it->modifiers.end());
        QList<KeyCode> held = m_held;
        std::sort(needed.begin(), needed.end());
        std::sort(held.begin(), held.end());
        // Sorting makes the order of pressing irrelevant. One held key too many also rules the
        // chord out: Control with "a" types nothing unless the layout has such a chord.
        if (needed != held)
            continue;
        QChar typed = QChar(char16_t(it.key()));
        // Shift with the "a" key finds "A", which an active Caps Lock turns back to "a".
        if (m_locks.capsLock && typed.isLetter())
            typed = typed.isUpper() ? typed.toLower() : typed.toUpper();
        m_typed += typed;
        return;
    }
}

void RecordingKeyInjector::pause(bool doEvents)
{
    m_events.append(doEvents ? QStringLiteral("pause+events") : QStringLiteral("pause"));
    if (m_pauseHook)
        m_pauseHook();
}

void RecordingKeyInjector::clear()
{
    // Held keys, lock states and the layout stay as they are.
    m_events.clear();
    m_typed.clear();
}

QString RecordingKeyInjector::keyName(KeyCode key)
{
    switch (key) {
    case ShiftKey:
        return QStringLiteral("Shift");
    case ControlKey:
        return QStringLiteral("Control");
    case AltKey:
        return QStringLiteral("Alt");
    case CapsLockKey:
        return QStringLiteral("CapsLock");
    case NumLockKey:
        return QStringLiteral("NumLock");
    case ScrollLockKey:
        return QStringLiteral("ScrollLock");
    default:
        return key < 0x80 ? QString(QChar(char16_t(key))) : QStringLiteral("#%1").arg(key);
    }
}

} // namespace Tappenly
