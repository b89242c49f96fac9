// The order of the key events clsKeyboard sends, on a keyboard in memory.
#include <gtest/gtest.h>
#include <stdexcept>

#include "keyprogram/RecordingKeyInjector.h"
#include "keyprogram/clsKeyboard.h"

using namespace Tappenly;

namespace {

class ClsKeyboardTest : public ::testing::Test {
protected:
    // Declared before the keyboard, so it is built first and destroyed last. Pauses go into the
    // same list as the key events, which lets a test check both in one order.
    RecordingKeyInjector injector;
    clsKeyboard keyboard { injector, [this](bool doEvents) { injector.pause(doEvents); } };
};

TEST_F(ClsKeyboardTest, aShiftedCharacterIsWrappedInShift)
{
    keyboard.PressKey(QStringLiteral("!"), false, false);
    EXPECT_EQ(injector.events(), QStringList({ "Shift down", "1 down", "1 up", "Shift up" }));
    EXPECT_EQ(injector.typedText(), QStringLiteral("!"));
}

TEST_F(ClsKeyboardTest, aPlainCharacterIsOneDownAndOneUp)
{
    keyboard.PressKey(QStringLiteral("yes"), false, false); // the first character only
    EXPECT_EQ(injector.events(), QStringList({ "y down", "y up" }));
}

TEST_F(ClsKeyboardTest, modifiersAreLetGoInTheOrderTheyWerePressed)
{
    // A layout where "@" is typed with Control and Alt on the "2" key.
    injector.setChord(U'@', KeyChord { '2', { RecordingKeyInjector::ControlKey, RecordingKeyInjector::AltKey } });
    keyboard.PressKey(QStringLiteral("@"), false, false);
    // Control, pressed first, is also let go first; a mirrored release would put "Alt up" before
    // "Control up".
    EXPECT_EQ(injector.events(), QStringList({ "Control down", "Alt down", "2 down", "2 up", "Control up", "Alt up" }));
    EXPECT_EQ(injector.typedText(), QStringLiteral("@"));
}

TEST_F(ClsKeyboardTest, holdAndReleaseSplitTheSequenceInTwoHalves)
{
    // Hold sends only the presses and release only the way back up. With both flags set neither
    // half is sent, so the count stays at 4 at the end.
    keyboard.PressKey(QStringLiteral("#"), true, false);
    EXPECT_EQ(injector.events(), QStringList({ "Shift down", "3 down" }));
    keyboard.PressKey(QStringLiteral("#"), false, true);
    EXPECT_EQ(injector.events(), QStringList({ "Shift down", "3 down", "3 up", "Shift up" }));
    keyboard.PressKey(QStringLiteral("#"), true, true);
    EXPECT_EQ(injector.events().size(), 4);
}

TEST_F(ClsKeyboardTest, aCharacterWithoutAKeyIsSkippedButStillPaused)
{
    injector.removeCharacter(U'y');
    keyboard.PressKey(QStringLiteral("y"), false, false);
    EXPECT_TRUE(injector.events().isEmpty());
    // Three characters give three pauses, and only "1" gives keys. The pause comes from
    // PressString: the single PressKey above left the list empty.
    keyboard.PressString(QString::fromUtf8("\xc3\xa9y1"), false); // é has no key here, nor has y now
    EXPECT_EQ(injector.events(), QStringList({ "pause", "pause", "1 down", "1 up", "pause" }));
}

TEST_F(ClsKeyboardTest, pressStringPausesAfterEveryCharacterAndPassesDoEvents)
{
    keyboard.PressString(QStringLiteral("13"), true);
    EXPECT_EQ(injector.events(), QStringList({ "1 down", "1 up", "pause+events", "3 down", "3 up", "pause+events" }));
    injector.clear();
    keyboard.PressString(QString(), true);
    EXPECT_TRUE(injector.events().isEmpty());
}

TEST_F(ClsKeyboardTest, pressStringTypesTheTextAsItWasWhenCalled)
{
    QString text = QStringLiteral("ab");
    // The hook runs in the pause after "a" and overwrites the caller's string. Reading it again
    // for the second character would type "z" instead of "b".
    injector.setPauseHook([&] { text = QStringLiteral("zz"); });
    keyboard.PressString(text, true);
    EXPECT_EQ(injector.typedText(), QStringLiteral("ab"));
}

TEST_F(ClsKeyboardTest, pressKeyVKSendsTheKeyAloneWhateverTheCompatibleFlag)
{
    keyboard.PressKeyVK(VirtualKey::CapsLock, false, false, false);
    // Differs from the call before only in the last flag, so the same pair of events has to appear
    // twice.
    keyboard.PressKeyVK(VirtualKey::CapsLock, false, false, true);
    EXPECT_EQ(injector.events(), QStringList({ "CapsLock down", "CapsLock up", "CapsLock down", "CapsLock up" }));
    injector.clear();
    keyboard.PressKeyVK(VirtualKey::Shift, true, false, false);
    keyboard.PressKeyVK(VirtualKey::Shift, false, true, false);
    // 200 lies within 0 to 255, so it is ignored without an exception, unlike the 256 and -1 tried
    // in the next test.
    keyboard.PressKeyVK(200, false, false, false); // no key for it: nothing
    EXPECT_EQ(injector.events(), QStringList({ "Shift down", "Shift up" }));
}

TEST_F(ClsKeyboardTest, callerErrorsComeBackAsExceptions)
{
    // An empty text has no first character to press, which is a different error from a character
    // outside the code page.
    EXPECT_THROW(keyboard.PressKey(QString(), false, false), std::invalid_argument);
    EXPECT_THROW(keyboard.PressKey(QString::fromUtf8("\xe2\x9c\x93"), false, false), std::overflow_error); // ✓
    // The two values just outside the accepted range, one on each side.
    EXPECT_THROW(keyboard.PressKeyVK(256, false, false, false), std::overflow_error);
    EXPECT_THROW(keyboard.PressKeyVK(-1, false, false, false), std::overflow_error);
    EXPECT_TRUE(injector.events().isEmpty());
    // The euro sign is in the single-byte code page: no error, and no key on this layout.
    EXPECT_NO_THROW(keyboard.PressKey(QString::fromUtf8("\xe2\x82\xac"), false, false));
}

TEST_F(ClsKeyboardTest, lockStatusIsReportedAsTheKeyboardHasIt)
{
    injector.setLockStatus({ false, true, true });
    // Each variable starts as the opposite of the expected result, so a value that GetLockStatus
    // left untouched would fail its check.
    bool caps = true, num = false, scroll = false;
    keyboard.GetLockStatus(caps, num, scroll);
    EXPECT_FALSE(caps);
    EXPECT_TRUE(num);
    EXPECT_TRUE(scroll);
}

} // namespace
