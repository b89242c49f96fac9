/*
 * Finds the keys that type a character on the X server's current layout and sends single key
 * events to the server. A character or virtual key number first becomes a keysym, which is then
 * looked up in the server's keyboard data; for a character the needed modifiers are worked out as
 * well, and pressing and releasing them in order is left to the caller. The methods share the one
 * display connection that open makes, and open checks both extensions before it builds the object,
 * so the methods do not check again.
 */
#include "keyprogram/XKeyInjector.h"

#include <bit>
#include <cstdio>

// The X headers define macros (None, Bool, KeyPress ...) that clash with Qt's names;
// they come last and stay in this file.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace Tappenly {
namespace {

// The default handler ends the process on any protocol error; a refused key event must
// not end the show.
int logXError(Display* display, XErrorEvent* error)
{
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof(text));
    std::fprintf(stderr, "tappenly: X error: %s (request %d.%d)\n", text, error->request_code, error->minor_code);
    return 0;
}

KeySym keysymForCharacter(char32_t character)
{
    if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
        return KeySym(character); // Latin-1 keysyms are the character codes
    // Other characters have their code with 0x01000000 set as keysym: U+0416 becomes 0x01000416.
    if (character >= 0x100)
        return KeySym(0x01000000 | character);
    // Control characters (below 0x20, and 0x7f to 0x9f) end here, so keyForCharacter finds no
    // chord for a tab or a line feed.
    return NoSymbol;
}

KeySym keysymForVirtualKey(int virtualKey)
{
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + (virtualKey - '0');
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + (virtualKey - 'A');
    switch (virtualKey) {
    case 8:
        return XK_BackSpace;
    case 9:
        return XK_Tab;
    case 13:
        return XK_Return;
    case VirtualKey::Shift:
        return XK_Shift_L;
    case VirtualKey::Control:
        return XK_Control_L;
    case VirtualKey::Alt:
        return XK_Alt_L;
    case VirtualKey::CapsLock:
        return XK_Caps_Lock;
    case 27:
        return XK_Escape;
    case 32:
        return XK_space;
    case VirtualKey::NumLock:
        return XK_Num_Lock;
    case VirtualKey::ScrollLock:
        return XK_Scroll_Lock;
    default:
        return NoSymbol;
    }
}

// The modifiers that select a shift level of a key type; nothing when no map entry
// reaches the level without Caps Lock. Level 1 needs none.
std::optional<unsigned> modifiersForLevel(const XkbKeyTypeRec& type, int level)
{
    // Levels count from 0 in the code, so this is the level 1 named above.
    if (level == 0)
        return 0u;
    std::optional<unsigned> best;
    for (int i = 0; i < type.map_count; ++i) {
        const XkbKTMapEntryRec& entry = type.map[i];
        // An inactive entry depends on a virtual modifier that is bound to no real one, so its
        // mask would not reach the level.
        if (!entry.active || entry.level != level || (entry.mods.mask & LockMask))
            continue;
        // Fewer modifiers win; on a tie the earlier entry stays.
        if (!best || std::popcount(entry.mods.mask) < std::popcount(*best))
            best = entry.mods.mask;
    }
    return best;
}

bool keyIsDown(Display* display, const char (&keys)[32], KeySym keysym)
{
    const ::KeyCode code = XKeysymToKeycode(display, keysym);
    // The key map holds one bit per key code: code 66 is bit 2 of byte 8. Code 0 means that no key
    // carries the keysym.
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

} // namespace

std::unique_ptr<XKeyInjector> XKeyInjector::open(const QByteArray& displayName, QString* reason)
{
    // The handler holds for the whole process, not just this connection, and stays set even when
    // open fails.
    XSetErrorHandler(logXError);
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) {
        *reason = QStringLiteral("cannot open the X display %1")
                      .arg(QString::fromLocal8Bit(displayName.isEmpty() ? qgetenv("DISPLAY") : displayName));
        return nullptr;
    }
    int event = 0, error = 0, major = 0, minor = 0, opcode = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        *reason = QStringLiteral("the X display has no XTest extension");
        XCloseDisplay(display);
        return nullptr;
    }
    // These two held the XTest version until now; XKB expects the version the program was built
    // with to go in.
    major = XkbMajorVersion;
    minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
        *reason = QStringLiteral("the X display has no XKB extension");
        XCloseDisplay(display);
        return nullptr;
    }
    // From here the object owns the connection and its destructor closes it; the failed checks
    // above had to close it themselves.
    return std::unique_ptr<XKeyInjector>(new XKeyInjector(display));
}

XKeyInjector::XKeyInjector(_XDisplay* display)
    : m_display(display)
{
}

XKeyInjector::~XKeyInjector()
{
    XCloseDisplay(m_display);
}

std::optional<KeyChord> XKeyInjector::keyForCharacter(char32_t character)
{
    const KeySym wanted = keysymForCharacter(character);
    if (wanted == NoSymbol)
        return std::nullopt;
    // Freed whole, description included: this runs for every character typed in a show.
    const std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> xkb(
        XkbGetMap(m_display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd),
        [](XkbDescPtr map) { XkbFreeKeyboard(map, XkbAllComponentsMask, True); });
    if (!xkb)
        return std::nullopt;
    XkbStateRec state {};
    XkbGetState(m_display, XkbUseCoreKbd, &state);

    // The key that reaches the character with the fewest modifiers in the current group.
    ::KeyCode bestKey = 0;
    unsigned bestMask = 0;
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
        const int groups = XkbKeyNumGroups(xkb.get(), code);
        if (groups == 0)
            continue;
        // A key can have fewer groups than the keyboard. With the second layout active (group 1),
        // a key that has only one group gives 1 % 1 = 0, so its single group is used.
        const int group = state.group % groups;
        const XkbKeyTypeRec& type = *XkbKeyKeyType(xkb.get(), code, group);
        for (int level = 0; level < type.num_levels; ++level) {
            if (XkbKeySymEntry(xkb.get(), code, level, group) != wanted)
                continue;
            const std::optional<unsigned> mask = modifiersForLevel(type, level);
            // A bestKey of 0 means nothing found yet, as no real key has that code. The strict
            // comparison keeps the lowest key code when two keys need equally many modifiers.
            if (mask && (bestKey == 0 || std::popcount(*mask) < std::popcount(bestMask))) {
                bestKey = ::KeyCode(code);
                bestMask = *mask;
            }
        }
    }
    if (bestKey == 0)
        return std::nullopt;

    // Each modifier by the first key the modifier map gives it: Shift, Control, Alt
    // (Mod1), then the others (Mod5 is usually the third-level shift).
    KeyChord chord { bestKey, {} };
    XModifierKeymap* modifierMap = XGetModifierMapping(m_display);
    bool complete = modifierMap != nullptr;
    // Lock has no place in this list because modifiersForLevel skips masks that contain it.
    const int order[]
        = { ShiftMapIndex, ControlMapIndex, Mod1MapIndex, Mod2MapIndex, Mod3MapIndex, Mod4MapIndex, Mod5MapIndex };
    for (int index : order) {
        // The map indexes are also the bit numbers of the mask: Shift is bit 0, Control bit 2,
        // Mod1 bit 3.
        if (!complete || !(bestMask & (1u << index)))
            continue;
        ::KeyCode modifierKey = 0;
        // The map has one row of max_keypermod key codes per modifier, with 0 in unused places.
        // With 4 in a row, the keys of Mod1 (index 3) start at place 12.
        for (int i = 0; i < modifierMap->max_keypermod && modifierKey == 0; ++i)
            modifierKey = modifierMap->modifiermap[index * modifierMap->max_keypermod + i];
        // One modifier without a key spoils the whole chord: pressing the rest would reach another
        // level and type a different character.
        if (modifierKey == 0)
            complete = false;
        else
            chord.modifiers.push_back(modifierKey);
    }
    if (modifierMap)
        XFreeModifiermap(modifierMap);
    if (!complete)
        return std::nullopt;
    return chord;
}

std::optional<KeyCode> XKeyInjector::keyForVirtualKey(int virtualKey)
{
    const KeySym keysym = keysymForVirtualKey(virtualKey);
    if (keysym == NoSymbol)
        return std::nullopt;
    const ::KeyCode code = XKeysymToKeycode(m_display, keysym);
    if (code == 0)
        return std::nullopt;
    return KeyCode(code);
}

void XKeyInjector::injectKey(KeyCode key, bool down)
{
    // X key codes lie between 8 and 255; other numbers are dropped without a report.
    if (key < 8 || key > 255)
        return;
    XTestFakeKeyEvent(m_display, unsigned(key), down ? True : False, CurrentTime);
    // Out at once: the pause between characters must fall between their events.
    XFlush(m_display);
}

LockStatus XKeyInjector::lockStatus()
{
    XkbStateRec state {};
    XkbGetState(m_display, XkbUseCoreKbd, &state);
    // Num Lock has no fixed modifier bit, so the server's mapping is asked. The result is 0 when
    // no modifier is bound to it, and then only the held key can make it read as on.
    const unsigned numLockMask = XkbKeysymToModifiers(m_display, XK_Num_Lock);
    // Scroll Lock is read from its keyboard light, not from the locked modifiers as the other two
    // are.
    Bool scrollLockLit = False;
    const Atom scrollLockName = XInternAtom(m_display, "Scroll Lock", False);
    XkbGetNamedIndicator(m_display, scrollLockName, nullptr, &scrollLockLit, nullptr, nullptr);
    char keys[32] = {};
    XQueryKeymap(m_display, keys);

    LockStatus status;
    status.capsLock = (state.locked_mods & LockMask) || keyIsDown(m_display, keys, XK_Caps_Lock);
    status.numLock = (numLockMask && (state.locked_mods & numLockMask)) || keyIsDown(m_display, keys, XK_Num_Lock);
    status.scrollLock = scrollLockLit || keyIsDown(m_display, keys, XK_Scroll_Lock);
    return status;
}

} // namespace Tappenly
