#pragma once
// The real keyboard: key events go into the X server through XTest, the layout and the
// lock states are read through XKB. It works on an X server and on XWayland (where the
// events reach X clients only). It keeps its own connection to the display, opened by
// open() and closed with the object; the layout is read afresh for every character,
// so a layout switched during the show is followed.
#include <QByteArray>
#include <QString>
#include <memory>

#include "keyprogram/KeyInjector.h"

struct _XDisplay;

namespace Tappenly {

class XKeyInjector final : public KeyInjector {
public:
    // The display named (the DISPLAY variable's when empty); nothing, with the reason,
    // when it cannot be opened or lacks the XTest or XKB extension.
    static std::unique_ptr<XKeyInjector> open(const QByteArray& displayName, QString* reason);
    ~XKeyInjector() override;
    XKeyInjector(const XKeyInjector&) = delete;
    XKeyInjector& operator=(const XKeyInjector&) = delete;

    std::optional<KeyChord> keyForCharacter(char32_t character) override;
    std::optional<KeyCode> keyForVirtualKey(int virtualKey) override;
    void injectKey(KeyCode key, bool down) override;
    LockStatus lockStatus() override;

private:
    explicit XKeyInjector(_XDisplay* display);

    _XDisplay* m_display = nullptr;
};

} // namespace Tappenly
