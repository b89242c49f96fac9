// The program's window: the poll timer and the receiver wired to the relay.
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "keyprogram/RecordingKeyInjector.h"
#include "keyprogram/ScriptedRadioSource.h"
#include "keyprogram/frmMain.h"
#include "platform/core/KeyStore.h"
#include "tests/common/TestEnv.h"

using namespace Tappenly;

namespace {

class FrmMainTest : public FreshFoldersTest {
protected:
    // The form is built from this source and the keyboard, so both are declared before it and
    // outlive it.
    ScriptedRadioSource Domovox1;
    RecordingKeyInjector keyboard;
    frmMain form { Domovox1, keyboard, [this](bool doEvents) { keyboard.pause(doEvents); } };
};

TEST_F(FrmMainTest, staysHiddenAndPollsEveryTenthOfASecond)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_TRUE(form.tmrBuzzerRegEntry()->isActive());
    EXPECT_EQ(form.tmrBuzzerRegEntry()->interval(), 100);

    KeyStore::writeNumber(
        KeyStore::Root::CurrentUser, QStringLiteral("Software\\Pavoran7"), QStringLiteral("sendkeypress"), 1);
    // Still false right after the write: the value is picked up by the timer, and no event loop
    // has run since.
    EXPECT_FALSE(form.relay().sendKeyPress());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.relay().sendKeyPress(); }, 2000));
}

TEST_F(FrmMainTest, radioCommandsFromTheReceiverAreTyped)
{
    // Without the timer the setting is read only where the test calls the handler itself.
    form.tmrBuzzerRegEntry()->stop();
    Domovox1.play(
        { { QStringLiteral("a2"), QStringLiteral("on") }, { QStringLiteral("l1"), QStringLiteral("bright") } });
    // "a2" types nothing while sendkeypress is unset; the "p" comes from "l1", which needs no such
    // permission.
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("p"));

    KeyStore::writeText(KeyStore::Root::CurrentUser, QStringLiteral("Software\\Pavoran7"),
        QStringLiteral("sendkeypress"), QStringLiteral("1"));
    // Takes the place of one timer tick. The setting is the text "1" here and a number in the test
    // above; both switch the buzzers on, so "a2" now types "3".
    form.tmrBuzzerRegEntry_Timer();
    Domovox1.play(QStringLiteral("a2"), QStringLiteral("on"));
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("p3"));
}

} // namespace
