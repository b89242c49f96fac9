#pragma once
// The keyboard as Tappenly sees it: which key types a character on the current layout,
// which key a virtual key number names, sending one key down or up into the input
// stream, and the state of the three lock keys.
//
// clsKeyboard is the only caller; it decides the order of the events, the injector only
// knows the layout and moves single key events. XKeyInjector is the real one (XTest and
// XKB); RecordingKeyInjector stands beside it for tests. Events go to whatever window
// has the keyboard focus when the server delivers them.
#include <cstdint>
#include <optional>
#include <vector>

namespace Tappenly {

// A key of the keyboard (an X key code in the real injector).
using KeyCode = std::uint32_t;

// The key that types a character and the modifier keys that must be held for it, in the
// order they are pressed: Shift, then Control, then Alt, then any other level switch.
struct KeyChord {
    KeyCode key = 0;
    std::vector<KeyCode> modifiers;
};

struct LockStatus {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Virtual key numbers the keystroke program names.
namespace VirtualKey {
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int CapsLock = 20;
constexpr int NumLock = 144;
constexpr int ScrollLock = 145;
} // namespace VirtualKey

class KeyInjector {
public:
    virtual ~KeyInjector() = default;
    // Nothing when the current layout has no key for the character.
    virtual std::optional<KeyChord> keyForCharacter(char32_t character) = 0;
    // Nothing when the keyboard has no key for that virtual key number.
    virtual std::optional<KeyCode> keyForVirtualKey(int virtualKey) = 0;
    virtual void injectKey(KeyCode key, bool down) = 0;
    // A lock reads as on while it is locked or while its key is held down.
    virtual LockStatus lockStatus() = 0;
};

} // namespace Tappenly
