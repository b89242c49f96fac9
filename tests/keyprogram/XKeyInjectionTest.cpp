// Key strokes through XTest on a private Xvfb, received by a real Qt window (the
// keyprogram_keysink helper), and the program itself between the stand-in receiver and
// that window. Skipped when Xvfb is not installed.
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>
#include <malloc.h>

#include "keyprogram/BuzzerKeyRelay.h"
#include "keyprogram/XKeyInjector.h"
#include "keyprogram/clsKeyboard.h"
#include "platform/core/KeyStore.h"
#include "tests/common/TestEnv.h"
#include "tests/keyprogram/ChildProgram.h"
#include "tests/keyprogram/RuntimeFolder.h"
#include "tests/keyprogram/XvfbServer.h"

using namespace Tappenly;

namespace {

// One X server for the suite; each test gets a fresh window.
class XKeyInjectionTest : public FreshFoldersTest {
protected:
    static void SetUpTestSuite()
    {
        xvfb = new XvfbServer;
        if (!xvfb->start(&xvfbProblem)) {
            delete xvfb;
            xvfb = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete xvfb;
        xvfb = nullptr;
    }

    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        if (!xvfb) {
            if (xvfbProblem.contains(QStringLiteral("not installed")))
                GTEST_SKIP() << xvfbProblem.toStdString();
            FAIL() << xvfbProblem.toStdString();
        }
        sink.process().setProcessEnvironment(displayEnvironment());
        ASSERT_TRUE(sink.start());
        ASSERT_TRUE(sink.waitForLine(QStringLiteral("ready"), 10000)) << sink.errorOutput().toStdString();
        QString reason;
        injector = XKeyInjector::open(xvfb->display().toLocal8Bit(), &reason);
        ASSERT_TRUE(injector) << reason.toStdString();
        ASSERT_FALSE(injector->lockStatus().capsLock);
    }

    static QProcessEnvironment displayEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), xvfb->display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

    // What the window received as text, in order.
    QString typed() const
    {
        QString text;
        for (const QString& line : sink.lines()) {
            if (line.startsWith(QStringLiteral("text ")))
                text += QString::fromUtf8(QByteArray::fromHex(line.mid(5).toLatin1()));
        }
        return text;
    }
    bool waitForTyped(const QString& expected) const
    {
        return QTest::qWaitFor([&] { return typed() == expected; }, 5000);
    }

    static inline XvfbServer* xvfb = nullptr;
    static inline QString xvfbProblem;
    ChildProgram sink { QStringLiteral("keyprogram_keysink") };
    std::unique_ptr<XKeyInjector> injector;
};

// The layout is read for every character of a show; nothing of it may stay behind.
TEST_F(XKeyInjectionTest, lookingUpCharactersKeepsNoMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own allocator hides the heap figures (it reports leaks itself)";
#endif
    for (int i = 0; i < 20; ++i) // the X library's own caches fill first
        injector->keyForCharacter(U'a');
    const std::size_t before = mallinfo2().uordblks;
    constexpr int Lookups = 2000;
    for (int i = 0; i < Lookups; ++i)
        ASSERT_TRUE(injector->keyForCharacter(U'a' + i % 26));
    const std::size_t after = mallinfo2().uordblks;
    // A keyboard description left per look-up is far more than 16 bytes.
    EXPECT_LT(after, before + Lookups * 16) << (after - before) << " bytes kept";
}

TEST_F(XKeyInjectionTest, charactersArriveInTheFocusedWindow)
{
    clsKeyboard keyboard(*injector);
    keyboard.PressString(QStringLiteral("y!13@p"), true);
    EXPECT_TRUE(waitForTyped(QStringLiteral("y!13@p"))) << typed().toStdString();

    // The layout decides the modifiers: "!" needs Shift on this keyboard, "y" nothing.
    const auto exclamation = injector->keyForCharacter(U'!');
    const auto one = injector->keyForCharacter(U'1');
    ASSERT_TRUE(exclamation && one);
    EXPECT_EQ(exclamation->key, one->key);
    EXPECT_EQ(exclamation->modifiers.size(), 1u);
    EXPECT_TRUE(injector->keyForCharacter(U'y')->modifiers.empty());
    // No key types this on the layout of the test server, and nothing is sent for it.
    EXPECT_FALSE(injector->keyForCharacter(U'\u20ac'));
    keyboard.PressString(QString::fromUtf8("\xe2\x82\xac"
                                           "n"),
        true);
    EXPECT_TRUE(waitForTyped(QStringLiteral("y!13@pn"))) << typed().toStdString();
}

TEST_F(XKeyInjectionTest, capsLockIsSwitchedOffBeforeTheJudgingKey)
{
    clsKeyboard keyboard(*injector);
    keyboard.PressKeyVK(VirtualKey::CapsLock, false, false, false);
    ASSERT_TRUE(injector->lockStatus().capsLock);
    keyboard.PressString(QStringLiteral("y"), true);
    ASSERT_TRUE(waitForTyped(QStringLiteral("Y")));

    BuzzerKeyRelay relay(*injector);
    relay.CommandReceived({ QStringLiteral("L1"), QStringLiteral("On") });
    EXPECT_FALSE(injector->lockStatus().capsLock);
    EXPECT_TRUE(waitForTyped(QStringLiteral("Yy"))) << typed().toStdString();
}

TEST_F(XKeyInjectionTest, aLockKeyHeldDownReadsAsOn)
{
    const auto capsKey = injector->keyForVirtualKey(VirtualKey::CapsLock);
    ASSERT_TRUE(capsKey);
    injector->injectKey(*capsKey, true);
    EXPECT_TRUE(injector->lockStatus().capsLock); // locked, and held
    injector->injectKey(*capsKey, false);
    injector->injectKey(*capsKey, true);
    LockStatus held = injector->lockStatus(); // unlocked on the way down, but still held
    injector->injectKey(*capsKey, false);
    EXPECT_TRUE(held.capsLock);
    EXPECT_FALSE(injector->lockStatus().capsLock);
}

TEST_F(XKeyInjectionTest, theProgramTypesTheReceiversCommandsIntoTheGame)
{
    RuntimeFolder runtime;
    ChildProgram receiver(QStringLiteral("domovoxsim"));
    ASSERT_TRUE(receiver.start());
    ASSERT_TRUE(receiver.waitForLine(QStringLiteral("listening "))) << receiver.errorOutput().toStdString();

    ChildProgram tappenly(QStringLiteral("tappenly"));
    tappenly.process().setProcessEnvironment(displayEnvironment());
    ASSERT_TRUE(tappenly.start());
    ASSERT_TRUE(receiver.waitForLine(QStringLiteral("client connected"))) << tappenly.errorOutput().toStdString();

    // Not waiting for a buzzer: only the judging key gets through.
    receiver.process().write("a1 on\nl1 on\n");
    ASSERT_TRUE(waitForTyped(QStringLiteral("y"))) << typed().toStdString();

    KeyStore::writeNumber(KeyStore::Root::CurrentUser, PavoranKey, QStringLiteral("sendkeypress"), 1);
    QTest::qWait(300); // a few of the program's 100 ms polls
    receiver.process().write("a1 on\nb1 on\nm3 off\nl2 on\n");
    EXPECT_TRUE(waitForTyped(QStringLiteral("y1!13n"))) << typed().toStdString();
    // "position" is written once the last key and its pause are done.
    const auto position = [] {
        const auto value = KeyStore::read(KeyStore::Root::CurrentUser, PavoranKey, QStringLiteral("position"));
        return value ? value->toText() : QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return position() == QStringLiteral("n"); }, 5000)) << position().toStdString();

    // The program never showed a window of its own: the sink kept the focus throughout.
    EXPECT_EQ(tappenly.process().state(), QProcess::Running) << tappenly.errorOutput().toStdString();
}

TEST(TappenlyProgram, withoutADisplayItSaysSoAndEnds)
{
    const QString displays[] = { QString(), QStringLiteral(":9876") };
    for (const QString& display : displays) {
        SCOPED_TRACE(display.toStdString());
        ChildProgram tappenly(QStringLiteral("tappenly"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        tappenly.process().setProcessEnvironment(environment);
        ASSERT_TRUE(tappenly.start());
        ASSERT_TRUE(tappenly.process().waitForFinished(10000));
        EXPECT_EQ(tappenly.process().exitStatus(), QProcess::NormalExit);
        EXPECT_NE(tappenly.process().exitCode(), 0);
        const QString message = tappenly.errorOutput();
        EXPECT_TRUE(message.contains(
            display.isEmpty() ? QStringLiteral("no X display") : QStringLiteral("cannot open the X display :9876")))
            << message.toStdString();
    }
}

} // namespace
