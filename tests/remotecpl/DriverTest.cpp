/*
 * Tests the way between the applet's page and a receiver driver at three levels: DriverConnection
 * with a scripted driver in memory, the simulator's command parser and settings by themselves, and
 * LocalReceiverDriver talking over a local socket to the simulator as a real process. Property
 * calls return their answer directly, while events reach the advised sink from the event loop, so
 * tests wait for them with waitUntil. The simulator's output lines tell a test that a step has
 * happened on the far side. waitForLine uses lines up, so waits must follow the order of the
 * output.
 */
#include "remotecpl/DriverConnection.h"
#include "platform/core/LocalEndpoint.h"
#include "remotecpl/LocalReceiverDriver.h"
#include "remotecpl/ScriptedReceiverDriver.h"
#include "tests/remotecpl/AppletTestEnv.h"
#include "tests/remotecpl/PeerHelpers.h"
#include "tools/receiverdriversim/ReceiverSettings.h"
#include "tools/receiverdriversim/SimCommands.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <gtest/gtest.h>

namespace {

// Records what reaches the page side of the connection.
class FakePage : public DriverClient {
public:
    // The page shares ownership of the driver, so the tests can tell from use_count() whether it
    // has let go. A null driver is the sign to do so.
    void SetDriver(std::shared_ptr<ReceiverDriver> driver) override { m_driver = std::move(driver); }
    void ShowRemoteButton(const RemoteButtonEvent& event) override { m_shown.append(event); }
    std::shared_ptr<ReceiverDriver> m_driver;
    QList<RemoteButtonEvent> m_shown;
};

// Records every event a driver delivers.
class RecordingSink : public ReceiverDriverEvents {
public:
    void OnRemoteButton(const RemoteButtonEvent& event) override { m_buttons.append(event); }
    void OnOtherEvent(int member, const QList<std::uint32_t>& words) override { m_others.append({ member, words }); }
    QList<RemoteButtonEvent> m_buttons;
    QList<QPair<int, QList<std::uint32_t>>> m_others;
};

// The second ConnectDriver answers without calling the factory again, which the count in "made"
// shows. Disconnecting must undo everything: the advise, the page's pointer, the cookie and both
// shared references.
TEST(DriverConnectionTest, ConnectsOnceAndLetsGoInOrder)
{
    auto driver = std::make_shared<ScriptedReceiverDriver>();
    FakePage page;
    int made = 0;
    DriverConnection connection([&]() -> std::shared_ptr<ReceiverDriver> {
        ++made;
        return driver;
    });
    EXPECT_EQ(connection.ConnectDriver(&page), DriverConnection::Result::Connected);
    EXPECT_EQ(connection.ConnectDriver(&page), DriverConnection::Result::AlreadyConnected);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(page.m_driver, driver);
    EXPECT_NE(connection.cookie(), 0u);

    RemoteButtonEvent press;
    // Word 5 of a button event carries the command code.
    press.words[5] = 15;
    driver->raiseRemoteButton(press);
    // An event other than a button press must not reach the page, so the list still holds one
    // entry below.
    driver->raiseOtherEvent(4);
    ASSERT_EQ(page.m_shown.size(), 1);
    EXPECT_EQ(page.m_shown.at(0).commandCode(), 15);

    connection.DisconnectDriver();
    EXPECT_FALSE(driver->advised());
    EXPECT_EQ(page.m_driver, nullptr);
    EXPECT_EQ(connection.cookie(), 0u);
    // The factory lambda captures by reference and holds no share, so 1 means that only this
    // test's own pointer is left.
    EXPECT_EQ(driver.use_count(), 1);
    EXPECT_FALSE(driver->raiseRemoteButton(press));
}

// The two failures come at different points: without a driver object there is nothing to release,
// whereas a refused Advise comes after the driver was made, and its reference has to be given
// back.
TEST(DriverConnectionTest, FailuresLeaveNothingConnected)
{
    FakePage page;
    DriverConnection missing([]() -> std::shared_ptr<ReceiverDriver> { return nullptr; });
    EXPECT_EQ(missing.ConnectDriver(&page), DriverConnection::Result::NotInstalled);
    EXPECT_FALSE(missing.isConnected());
    EXPECT_EQ(page.m_driver, nullptr);

    auto driver = std::make_shared<ScriptedReceiverDriver>();
    driver->refuseAdvise();
    DriverConnection refused([&]() -> std::shared_ptr<ReceiverDriver> { return driver; });
    EXPECT_EQ(refused.ConnectDriver(&page), DriverConnection::Result::NotAdvised);
    EXPECT_FALSE(refused.isConnected());
    EXPECT_EQ(page.m_driver, nullptr);
    EXPECT_EQ(driver.use_count(), 1);
    // Nothing advised, so nothing to unadvise.
    for (const auto& call : driver->calls())
        EXPECT_NE(call.kind, ScriptedReceiverDriver::Call::Kind::Unadvise);
}

TEST(DriverConnectionTest, DestroyingTheConnectionUnadvises)
{
    auto driver = std::make_shared<ScriptedReceiverDriver>();
    FakePage page;
    {
        // The inner block ends the connection while the page and the driver still live, so its
        // destructor can reach both.
        DriverConnection connection([&]() -> std::shared_ptr<ReceiverDriver> { return driver; });
        connection.ConnectDriver(&page);
        ASSERT_TRUE(driver->advised());
    }
    EXPECT_FALSE(driver->advised());
}

TEST(SimCommandsTest, Lines)
{
    using namespace SimCommands;
    // Blanks around the line and between the numbers don't matter, but those inside the text are
    // kept. The channel may be hexadecimal, and the code may be negative.
    const Command press = parse(QStringLiteral("  press 0x1FF -1  two  words "));
    ASSERT_TRUE(std::holds_alternative<Raise>(press));
    const auto& event = std::get<Raise>(press).event;
    EXPECT_EQ(event.member, 1u);
    EXPECT_EQ(event.words.size(), 11);
    // The channel goes into word 2 and the code into word 5. Words are unsigned, so -1 is stored
    // as 0xFFFFFFFF and needs the cast to compare as -1.
    EXPECT_EQ(event.words.at(2), 0x1FFu);
    EXPECT_EQ(std::int32_t(event.words.at(5)), -1);
    EXPECT_EQ(event.text, QStringLiteral("two  words"));
    EXPECT_TRUE(ReceiverWire::eventShapeAccepted(event));

    // No words are given on the line: the parser fills in as many as member 6 must have.
    const Command other = parse(QStringLiteral("event 6"));
    ASSERT_TRUE(std::holds_alternative<Raise>(other));
    EXPECT_EQ(std::get<Raise>(other).event.words.size(), 10);

    EXPECT_TRUE(std::holds_alternative<Quit>(parse(QStringLiteral("QUIT"))));
    EXPECT_TRUE(std::holds_alternative<ShowMask>(parse(QStringLiteral("mask"))));
    EXPECT_TRUE(std::holds_alternative<Nothing>(parse(QStringLiteral("   "))));
    // A press needs both numbers. Its channel can't be negative, and 2147483648 is one more than a
    // signed 32-bit code holds. "event" refuses 1, the button event that "press" makes, and 10,
    // which is past the last member.
    for (const char* bad : { "press", "press 1", "press x 15", "press -1 15", "press 1 2147483648", "event 1",
             "event 10", "event", "jump" })
        EXPECT_TRUE(std::holds_alternative<Invalid>(parse(QString::fromLatin1(bad)))) << bad;
}

class ReceiverSettingsTest : public AppletTest { };

// The mask is written through property 16 and read through property 17, each time as the value 1
// followed by the mask. Each property is refused in the other direction. A mask must lie between 1
// and 0xFFFF, so 0 and 0x10000 both fail.
TEST_F(ReceiverSettingsTest, WritesAreReadBackAndKept)
{
    const QString file = storeDir() + QStringLiteral("/receiver.txt");
    ReceiverSettings settings;
    QString reason;
    // A file that doesn't exist yet is no error: the settings start with all 16 channels on.
    ASSERT_TRUE(settings.load(file, &reason));
    EXPECT_EQ(settings.get(17).values, (QList<std::uint32_t> { 1, 0xFFFF }));
    EXPECT_EQ(settings.set(16, { 1, 0x0200 }), ReceiverWire::StatusOk);
    EXPECT_EQ(settings.get(17).values, (QList<std::uint32_t> { 1, 0x0200 }));

    // A second object shares no memory with the first, so the mask it reports can only come from
    // the file.
    ReceiverSettings again;
    ASSERT_TRUE(again.load(file, &reason));
    EXPECT_EQ(again.channelMask(), 0x0200u);

    // What the receiver cannot hold is refused and changes nothing.
    for (const QList<std::uint32_t>& values : { QList<std::uint32_t> {}, QList<std::uint32_t> { 1 },
             QList<std::uint32_t> { 1, 0 }, QList<std::uint32_t> { 1, 0x10000 } })
        EXPECT_EQ(again.set(16, values), ReceiverWire::StatusInvalidArgument);
    EXPECT_EQ(again.set(17, { 1, 4 }), ReceiverWire::StatusInvalidArgument);
    EXPECT_EQ(again.get(16).status, ReceiverWire::StatusInvalidArgument);
    EXPECT_TRUE(again.get(16).values.isEmpty());
    EXPECT_EQ(again.channelMask(), 0x0200u);
}

// Loading from a missing folder succeeds like any missing file, but set() can't save there. It
// then reports StatusFailed and keeps the old mask, so memory never runs ahead of the file. A file
// that exists but holds no number fails already in load(), with a reason.
TEST_F(ReceiverSettingsTest, AFileThatCannotBeKeptFailsTheWrite)
{
    ReceiverSettings settings;
    QString reason;
    ASSERT_TRUE(settings.load(storeDir() + QStringLiteral("/missing/folder/receiver.txt"), &reason));
    EXPECT_EQ(settings.set(16, { 1, 0x0002 }), ReceiverWire::StatusFailed);
    EXPECT_EQ(settings.channelMask(), 0xFFFFu);

    QFile damaged(storeDir() + QStringLiteral("/damaged.txt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("ChannelMask=lots\n");
    damaged.close();
    EXPECT_FALSE(settings.load(damaged.fileName(), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// The stand-in driver as a real process, reached by the applet's driver.
class DriverSimTest : public AppletTest {
protected:
    // As a member it is destroyed with the fixture, which kills the process even when an ASSERT
    // leaves the test early.
    DriverSimProcess m_sim;
};

TEST_F(DriverSimTest, NoDriverRunningMeansNoDriverObject)
{
    // Both ways in give a null pointer: the direct call, and the function that factory() returns
    // for a DriverConnection to call.
    EXPECT_EQ(LocalReceiverDriver::connectToDriver(), nullptr);
    EXPECT_EQ(LocalReceiverDriver::factory()(), nullptr);
}

TEST_F(DriverSimTest, ReadsAndWritesTheChannelMask)
{
    ASSERT_TRUE(m_sim.start()) << m_sim.output().toStdString();
    auto driver = LocalReceiverDriver::connectToDriver();
    ASSERT_NE(driver, nullptr);
    DriverPropertyAnswer answer = driver->GetDriverProperty(17);
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.values, (QList<std::uint32_t> { 1, 0xFFFF }));

    EXPECT_TRUE(driver->SetDriverProperty(16, { 1, 0x0004 }));
    // The simulator prints its mask after a change, so this line proves that the write arrived
    // there and was not just remembered on this side.
    EXPECT_EQ(m_sim.waitForLine(QStringLiteral("mask ")), QStringLiteral("mask 0x0004"));
    EXPECT_EQ(driver->GetDriverProperty(17).values, (QList<std::uint32_t> { 1, 0x0004 }));

    // A refused value and an unknown property are ordinary answers: the call fails, but the
    // connection stays up.
    EXPECT_FALSE(driver->SetDriverProperty(16, { 1, 0 }));
    answer = driver->GetDriverProperty(99);
    EXPECT_FALSE(answer.succeeded);
    EXPECT_TRUE(answer.values.isEmpty());
    EXPECT_TRUE(driver->isConnected());
}

TEST_F(DriverSimTest, ButtonEventsReachTheAdvisedSink)
{
    ASSERT_TRUE(m_sim.start());
    auto driver = LocalReceiverDriver::connectToDriver();
    ASSERT_NE(driver, nullptr);
    RecordingSink sink;
    const std::uint32_t cookie = driver->Advise(&sink);
    ASSERT_NE(cookie, 0u);
    EXPECT_EQ(driver->Advise(&sink), 0u); // one sink per connection
    EXPECT_EQ(m_sim.waitForLine(QStringLiteral("advised")), QStringLiteral("advised 1"));

    m_sim.send(QStringLiteral("press 4 15"));
    m_sim.send(QStringLiteral("press 0 3 Taste ä"));
    m_sim.send(QStringLiteral("event 5"));
    // Buttons and other events land in separate lists, so the wait covers both. The order among
    // the buttons is checked by index below.
    ASSERT_TRUE(waitUntil([&] { return sink.m_buttons.size() == 2 && sink.m_others.size() == 1; }));
    EXPECT_EQ(sink.m_buttons.at(0).channelWord(), 4u);
    EXPECT_EQ(sink.m_buttons.at(0).commandCode(), 15);
    EXPECT_EQ(sink.m_buttons.at(1).text, QStringLiteral("Taste ä"));
    EXPECT_EQ(sink.m_others.at(0).first, 5);
    // Three words is the shape of member 5.
    EXPECT_EQ(sink.m_others.at(0).second.size(), 3);

    EXPECT_TRUE(driver->Unadvise(cookie));
    // This wait also uses up the "sent" lines of the earlier presses. Without it, the wait for
    // "sent" below would find one of those instead of the line for the last press.
    EXPECT_EQ(m_sim.waitForLine(QStringLiteral("advised")), QStringLiteral("advised 0"));
    m_sim.send(QStringLiteral("press 4 15"));
    EXPECT_EQ(m_sim.waitForLine(QStringLiteral("sent")), QStringLiteral("sent 0"));
}

// A sink called from within GetDriverProperty would run in the middle of its caller's work. The
// test puts an event on its way first and then makes such a call.
TEST_F(DriverSimTest, EventsNeverArriveInsideACall)
{
    ASSERT_TRUE(m_sim.start());
    auto driver = LocalReceiverDriver::connectToDriver();
    RecordingSink sink;
    ASSERT_NE(driver->Advise(&sink), 0u);
    m_sim.waitForLine(QStringLiteral("advised"));
    m_sim.send(QStringLiteral("press 1 44"));
    // "sent 1" means the event has left the simulator. waitForLine runs the event loop itself, so
    // the sink may have heard of it already; that's why the count is taken before the call and not
    // assumed to be 0.
    ASSERT_EQ(m_sim.waitForLine(QStringLiteral("sent")), QStringLiteral("sent 1"));
    // The event's bytes may already be waiting when this call reads its answer; the
    // sink still hears of it only from the event loop.
    const int before = int(sink.m_buttons.size());
    driver->GetDriverProperty(17);
    const int during = int(sink.m_buttons.size());
    ASSERT_TRUE(waitUntil([&] { return sink.m_buttons.size() == 1; }));
    EXPECT_EQ(during, before);
    EXPECT_EQ(sink.m_buttons.at(0).commandCode(), 44);
}

TEST_F(DriverSimTest, ADriverThatGoesAwayFailsCallsQuickly)
{
    ASSERT_TRUE(m_sim.start());
    auto driver = LocalReceiverDriver::connectToDriver();
    ASSERT_NE(driver, nullptr);
    // stop() returns once the process has ended, so the calls below meet a connection whose other
    // end is gone.
    m_sim.stop();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(driver->GetDriverProperty(17).succeeded);
    EXPECT_FALSE(driver->SetDriverProperty(16, { 1, 1 }));
    // Both calls together must fit into one call's waiting time plus a second.
    EXPECT_LT(clock.elapsed(), LocalReceiverDriver::CallWaitMs + 1000);
    EXPECT_FALSE(driver->isConnected());
}

// The mask has to survive a restart of the process. 0x8000 is saved in decimal, as 32768.
TEST_F(DriverSimTest, KeepsItsSettingInAFile)
{
    const QString file = storeDir() + QStringLiteral("/receiver.txt");
    ASSERT_TRUE(m_sim.start({ QStringLiteral("--settings"), file }));
    {
        auto driver = LocalReceiverDriver::connectToDriver();
        ASSERT_TRUE(driver->SetDriverProperty(16, { 1, 0x8000 }));
    }
    m_sim.stop();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("ChannelMask=32768\n"));

    // The first process was killed and couldn't remove its socket, so this one must be able to
    // start with the old socket file still in place.
    DriverSimProcess again;
    ASSERT_TRUE(again.start({ QStringLiteral("--settings"), file }));
    auto driver = LocalReceiverDriver::connectToDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetDriverProperty(17).values, (QList<std::uint32_t> { 1, 0x8000 }));
}

TEST_F(DriverSimTest, OneDriverPerUser)
{
    ASSERT_TRUE(m_sim.start());
    QProcess second;
    // A plain QProcess is used because DriverSimProcess merges the output channels, and the
    // message is looked for in standard error alone.
    second.start(buildProgram(QStringLiteral("receiverdriversim")), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("already runs"));
    // The first still answers.
    auto driver = LocalReceiverDriver::connectToDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->GetDriverProperty(17).succeeded);
}

TEST_F(DriverSimTest, ABrokenPeerIsDroppedAndOthersStillServed)
{
    ASSERT_TRUE(m_sim.start());
    QLocalSocket rogue;
    rogue.connectToServer(LocalEndpoint::path(QStringLiteral("ReceiverDriver")));
    ASSERT_TRUE(rogue.waitForConnected(2000));
    // Kind 0xff is unknown and the length, 4294967295, is beyond the limit, so the simulator can't
    // find the start of a next message and hangs up.
    rogue.write(QByteArray::fromHex("ff ffffffff"));
    rogue.flush();
    EXPECT_TRUE(waitUntil([&] { return rogue.state() == QLocalSocket::UnconnectedState; }));

    auto driver = LocalReceiverDriver::connectToDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->GetDriverProperty(17).succeeded);
}

// The group and other bits must all be clear. Later one of them, ExeOther, is set, and that alone
// makes path() return an empty string.
TEST_F(DriverSimTest, SocketFolderIsPrivate)
{
    ASSERT_TRUE(m_sim.start());
    const QFileInfo folder(socketFolder());
    EXPECT_EQ(folder.permissions()
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther),
        QFile::Permissions());
    EXPECT_TRUE(QFileInfo::exists(socketFolder() + QStringLiteral("/ReceiverDriver")));
    // A folder others can enter is refused rather than used.
    m_sim.stop();
    QFile::setPermissions(socketFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    EXPECT_TRUE(LocalEndpoint::path(QStringLiteral("ReceiverDriver")).isEmpty());
    EXPECT_EQ(LocalReceiverDriver::connectToDriver(), nullptr);
    EXPECT_TRUE(LocalEndpoint::path(QStringLiteral("../x")).isEmpty());
}

} // namespace
