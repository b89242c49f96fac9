#pragma once
// A keyboard in memory for tests and dry runs: a US-style layout (letters, digits, the
// shifted symbols over the digits, capitals with Shift) that a test can change, lock
// keys whose state a test sets, and a log of every event as "<key> down" / "<key> up".
// Pressing Caps Lock toggles its lock as a real keyboard does.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "keyprogram/KeyInjector.h"

namespace Tappenly {

class RecordingKeyInjector final : public KeyInjector {
public:
    // Key codes of the modifier and lock keys; the key of a letter or digit is its
    // lower-case character code.
    static constexpr KeyCode ShiftKey = 1000;
    static constexpr KeyCode ControlKey = 1001;
    static constexpr KeyCode AltKey = 1002;
    static constexpr KeyCode CapsLockKey = 1003;
    static constexpr KeyCode NumLockKey = 1004;
    static constexpr KeyCode ScrollLockKey = 1005;

    RecordingKeyInjector();

    std::optional<KeyChord> keyForCharacter(char32_t character) override;
    std::optional<KeyCode> keyForVirtualKey(int virtualKey) override;
    void injectKey(KeyCode key, bool down) override;
    LockStatus lockStatus() override { return m_locks; }

    // Layout changes: a character typed by another chord, or one with no key at all.
    void setChord(char32_t character, const KeyChord& chord) { m_layout.insert(character, chord); }
    void removeCharacter(char32_t character) { m_layout.remove(character); }
    void setLockStatus(const LockStatus& status) { m_locks = status; }

    // For a KeyPause: logs "pause" or "pause+events" and runs the hook, if any.
    void pause(bool doEvents);
    void setPauseHook(std::function<void()> hook) { m_pauseHook = std::move(hook); }

    const QStringList& events() const { return m_events; }
    // The characters the focused window would have received, from the key downs and the
    // modifiers held at each.
    QString typedText() const { return m_typed; }
    void clear();

    static QString keyName(KeyCode key);

private:
    QHash<char32_t, KeyChord> m_layout;
    LockStatus m_locks;
    QStringList m_events;
    QString m_typed;
    QList<KeyCode> m_held;
    std::function<void()> m_pauseHook;
};

} // namespace Tappenly
