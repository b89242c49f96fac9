#include "keyprogram/clsKeyboard.h"

#include <QCoreApplication>
#include <QThread>
#include <stdexcept>

#include "platform/core/Text1252.h"

namespace Tappenly {

void pauseAfterKey(bool doEvents)
{
    QThread::msleep(20);
    if (doEvents)
        QCoreApplication::processEvents();
}

clsKeyboard::clsKeyboard(KeyInjector& injector, KeyPause pause)
    : m_injector(injector)
    , m_pause(std::move(pause))
{
}

void clsKeyboard::PressKey(const QString& sKey, bool bHold, bool bRelease)
{
    if (sKey.isEmpty())
        throw std::invalid_argument("PressKey: empty key text");
    // One character of the single-byte code page; a surrogate pair or a character the
    // code page lacks does not fit.
    const QChar first = sKey.at(0);
    if (first.isSurrogate() || Text1252::decode(Text1252::encode(QString(first))) != QString(first))
        throw std::overflow_error("PressKey: character outside the single-byte code page");

    const std::optional<KeyChord> chord = m_injector.keyForCharacter(char32_t(first.unicode()));
    if (!chord)
        return;
    if (!bRelease) {
        for (KeyCode modifier : chord->modifiers)
            m_injector.injectKey(modifier, true);
        m_injector.injectKey(chord->key, true);
    }
    if (!bHold) {
        m_injector.injectKey(chord->key, false);
        // Let go in the order they were pressed, as the program always has.
        for (KeyCode modifier : chord->modifiers)
            m_injector.injectKey(modifier, false);
    }
}

void clsKeyboard::PressString(const QString& sString, bool bDoEvents)
{
    // A copy: a handler that runs during the pause must not change what is being typed.
    const QString text = sString;
    for (qsizetype i = 0; i < text.size(); ++i) {
        PressKey(text.mid(i, 1), false, false);
        m_pause(bDoEvents);
    }
}

void clsKeyboard::PressKeyVK(std::int32_t keyPress, bool bHold, bool bRelease, bool bCompatible)
{
    if (keyPress < 0 || keyPress > 255)
        throw std::overflow_error("PressKeyVK: virtual key outside 0..255");
    const std::optional<KeyCode> key = m_injector.keyForVirtualKey(keyPress);
    if (!key)
        return;
    if (!bRelease)
        m_injector.injectKey(*key, true);
    if (!bHold)
        m_injector.injectKey(*key, false);
}

void clsKeyboard::GetLockStatus(bool& bCapsLock, bool& bNumLock, bool& bScrollLock)
{
    const LockStatus status = m_injector.lockStatus();
    bCapsLock = status.capsLock;
    bNumLock = status.numLock;
    bScrollLock = status.scrollLock;
}

} // namespace Tappenly
