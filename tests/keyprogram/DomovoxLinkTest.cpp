// The receiver's wire format, its private endpoint, the stand-in receiver domovoxsim as a
// real process, and the program's link to it.
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "keyprogram/DomovoxLink.h"
#include "keyprogram/DomovoxWire.h"
#include "platform/core/LocalEndpoint.h"
#include "tests/keyprogram/ChildProgram.h"
#include "tests/keyprogram/RuntimeFolder.h"
#include "tools/domovoxsim/ReceiverInput.h"

using namespace Tappenly;
using namespace std::chrono_literals;

namespace {

TEST(DomovoxWire, commandsKeepEveryCharacterOfBothFields)
{
    // Case, outer blanks, two empty fields and a letter outside ASCII all have to survive the
    // round trip.
    const RadioEvent events[] = {
        { QStringLiteral("a1"), QStringLiteral("on") },
        { QStringLiteral("A10"), QStringLiteral(" on ") },
        { QString(), QString() },
        { QStringLiteral("l1"), QString::fromUtf8("br\xc3\xa4ght") },
    };
    QByteArray stream;
    for (const RadioEvent& event : events)
        stream += DomovoxWire::encode(event);
    // A tab parts the fields and a newline ends the line; the blanks around "on" belong to the
    // command.
    EXPECT_EQ(DomovoxWire::encode(events[1]), QByteArray("A10\t on \n"));

    // Byte by byte, as a socket may hand them over.
    QByteArray buffer;
    QList<RadioEvent> received;
    for (char byte : stream) {
        buffer += byte;
        // Starts as true so that the check below proves take() resets it, also on the calls that
        // find no whole line yet.
        bool broken = true;
        // One added byte can complete at most one line, so a single take() per byte is enough
        // here.
        if (const auto event = DomovoxWire::take(buffer, &broken))
            received.append(*event);
        ASSERT_FALSE(broken);
    }
    ASSERT_EQ(received.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(received[i].address, events[i].address);
        EXPECT_EQ(received[i].command, events[i].command);
    }
}

TEST(DomovoxWire, fieldsThatWouldBreakTheLineAreRefused)
{
    // A refusal shows as an empty result. A command with two empty fields is not refused: the
    // round trip above counts it among its four.
    EXPECT_TRUE(DomovoxWire::encode({ QStringLiteral("a\t1"), QStringLiteral("on") }).isEmpty());
    EXPECT_TRUE(DomovoxWire::encode({ QStringLiteral("a1"), QStringLiteral("on\n") }).isEmpty());
    EXPECT_TRUE(DomovoxWire::encode({ QStringLiteral("a1"), QStringLiteral("o\rn") }).isEmpty());
    EXPECT_TRUE(DomovoxWire::encode({ QStringLiteral("a1"), QString(600, QLatin1Char('x')) }).isEmpty());
}

TEST(DomovoxWire, linesThatAreNoCommandAreDroppedAndAFloodBreaksTheStream)
{
    // Three bad lines come before the good one: no tab, two tabs, and a carriage return inside a
    // field. A single take() skips them all, returns "a1" and leaves nothing in the buffer.
    QByteArray buffer("no tab here\nx\ty\tz\nb1\r\ton\na1\ton\n");
    bool broken = true;
    const auto event = DomovoxWire::take(buffer, &broken);
    ASSERT_TRUE(event);
    EXPECT_FALSE(broken);
    EXPECT_EQ(event->address, QStringLiteral("a1"));
    EXPECT_TRUE(buffer.isEmpty());

    // No newline within MaxLine + 1 bytes: waiting for more could only let the buffer grow, so
    // this is reported as broken, not as an unfinished line.
    QByteArray flood(DomovoxWire::MaxLine + 1, 'x');
    EXPECT_FALSE(DomovoxWire::take(flood, &broken));
    EXPECT_TRUE(broken);
}

TEST(DomovoxWire, theEndpointFolderMustBePrivate)
{
    // Has to exist before the first folder() call, which would otherwise look in the session's own
    // runtime folder.
    RuntimeFolder runtime;
    const QString folder = LocalEndpoint::folder();
    ASSERT_EQ(folder, runtime.path() + QStringLiteral("/quadrivo"));
    struct stat info { };
    // The temporary folder starts empty, so what stat finds here was made by the folder() call
    // above.
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(DomovoxWire::endpointPath(), folder + QStringLiteral("/domovox"));

    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // A folder that others can read is refused and not quietly set back to 0700; the test has to
    // restore the mode itself.
    EXPECT_TRUE(LocalEndpoint::folder().isEmpty());
    EXPECT_TRUE(DomovoxWire::endpointPath().isEmpty());

    // A link to a folder is refused too, even a private one.
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // The renamed folder keeps its mode 0700, so the link alone is the reason for the refusal that
    // follows.
    QDir().rename(folder, runtime.path() + QStringLiteral("/elsewhere"));
    ASSERT_TRUE(QFile::link(runtime.path() + QStringLiteral("/elsewhere"), folder));
    EXPECT_TRUE(LocalEndpoint::folder().isEmpty());
}

TEST(ReceiverInput, theAddressIsTheFirstWordAndTheCommandTheRestAfterOneSeparator)
{
    struct Case {
        const char* line;
        const char* address;
        const char* command;
    };
    // Only one separator is taken away: "a1  on" gives the command " on", with the second blank
    // kept. A leading blank is itself the separator, so " on" has an empty address. Line endings
    // go, but a trailing blank stays.
    const Case cases[] = {
        { "a1 on", "a1", "on" },
        { "A1\tON\r\n", "A1", "ON" },
        { "a1  on", "a1", " on" },
        { "a1 on ", "a1", "on " },
        { "m7", "m7", "" },
        { " on", "", "on" },
        { "l1 all lights on", "l1", "all lights on" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto event = ReceiverInput::parseLine(QString::fromLatin1(c.line));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->address, QString::fromLatin1(c.address));
        EXPECT_EQ(event->command, QString::fromLatin1(c.command));
    }
    // Nothing but a line ending yields no event, while " on" above yields one with an empty
    // address.
    EXPECT_FALSE(ReceiverInput::parseLine(QString()));
    EXPECT_FALSE(ReceiverInput::parseLine(QStringLiteral("\r\n")));
}

class ReceiverTest : public ::testing::Test {
protected:
    bool startReceiver(ChildProgram& receiver)
    {
        // Waiting for the "listening" line keeps a test from running ahead of a receiver that is
        // still starting.
        return receiver.start() && receiver.waitForLine(QStringLiteral("listening "));
    }

    // First of the members, so the socket path is redirected before the link exists and put back
    // only after the link is gone.
    RuntimeFolder runtime;
    DomovoxLink link;
    QList<RadioEvent> received;

    void SetUp() override
    {
        // Connected before any test starts the link, so no early command can be missed.
        QObject::connect(
            &link, &RadioEventSource::CommandReceived, [this](const RadioEvent& e) { received.append(e); });
    }
};

TEST_F(ReceiverTest, commandsTypedIntoTheReceiverReachTheProgramUnchanged)
{
    ChildProgram receiver(QStringLiteral("domovoxsim"));
    ASSERT_TRUE(startReceiver(receiver)) << receiver.errorOutput().toStdString();
    link.start(50ms);
    ASSERT_TRUE(receiver.waitForLine(QStringLiteral("client connected")));
    // The receiver and the link learn of the connection separately, so both sides are waited for
    // before anything is sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.isConnected(); }, 5000));

    // Six inputs, four sent: A1, l1, m7 and q2, the last without a newline. The tab inside "o\tn"
    // makes x1 the one "not sent", and the empty line is counted in neither group.
    receiver.process().write("A1 ON\nl1  on\nm7 bright lights\n\nx1 o\tn\nq2");
    ASSERT_TRUE(receiver.finish()) << "the receiver ends at the end of its input";
    EXPECT_EQ(receiver.process().exitCode(), 0);
    EXPECT_EQ(receiver.lines().filter(QStringLiteral("sent to 1")).size(), 4);
    EXPECT_EQ(receiver.lines().filter(QStringLiteral("not sent")).size(), 1);

    // The receiver's "sent" lines only tell that it wrote the commands; the link still needs the
    // event loop to read them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 4; }, 5000)) << received.size();
    EXPECT_EQ(received[0].address, QStringLiteral("A1"));
    EXPECT_EQ(received[0].command, QStringLiteral("ON"));
    EXPECT_EQ(received[1].command, QStringLiteral(" on"));
    EXPECT_EQ(received[2].command, QStringLiteral("bright lights"));
    EXPECT_EQ(received[3].address, QStringLiteral("q2"));
    // The ended receiver took its socket away; the program waits for the next one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.isConnected(); }, 5000));
    EXPECT_FALSE(QFile::exists(DomovoxWire::endpointPath()));
}

TEST_F(ReceiverTest, theProgramFindsAReceiverStartedAfterItAndOneStartedAgain)
{
    // Created before the link starts, so it counts from the first connection on.
    QSignalSpy changes(&link, &DomovoxLink::connectedChanged);
    link.start(50ms);
    QTest::qWait(120); // a few refused tries
    EXPECT_FALSE(link.isConnected());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Lives for one round only, so the second round needs a new process and a new connection.
        ChildProgram receiver(QStringLiteral("domovoxsim"));
        ASSERT_TRUE(startReceiver(receiver)) << receiver.errorOutput().toStdString();
        ASSERT_TRUE(receiver.waitForLine(QStringLiteral("client connected")));
        receiver.process().write("l2 on\n");
        // The list is not cleared between rounds: one command after the first, two after the
        // second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == round + 1; }, 5000));
        ASSERT_TRUE(receiver.finish());
        // The loss must be seen before the next receiver starts, or the two connections could not
        // be told apart.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.isConnected(); }, 5000));
    }
    // Two rounds with one connect and one disconnect each; the refused tries before them add no
    // signal.
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(ReceiverTest, aSecondReceiverOfTheSameUserIsRefused)
{
    ChildProgram first(QStringLiteral("domovoxsim"));
    ASSERT_TRUE(startReceiver(first));
    ChildProgram second(QStringLiteral("domovoxsim"));
    ASSERT_TRUE(second.start());
    // Waits without finish(), which would end the input and with it any receiver; this one has to
    // give up by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.process().state() == QProcess::NotRunning; }, 5000));
    EXPECT_EQ(second.process().exitCode(), 1);
    EXPECT_TRUE(second.errorOutput().contains(QStringLiteral("another receiver already runs")));

    // The first one still serves.
    link.start(50ms);
    ASSERT_TRUE(first.waitForLine(QStringLiteral("client connected")));
    first.process().write("a1 on\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 5000));
}

TEST_F(ReceiverTest, aPeerThatFloodsTheLineIsDroppedAndTriedAgain)
{
    const QString path = DomovoxWire::endpointPath();
    ASSERT_FALSE(path.isEmpty());
    QLocalServer server;
    ASSERT_TRUE(server.listen(path));
    int connections = 0;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        // The server stays the owner of the socket, so nothing has to delete it here.
        QLocalSocket* socket = server.nextPendingConnection();
        ++connections;
        // The first connection gets twice the line limit without a newline, the next a valid
        // command. Receiving "off" is therefore possible only after the link has dropped the first
        // peer and connected again.
        if (connections == 1)
            socket->write(QByteArray(DomovoxWire::MaxLine * 2, 'x'));
        else
            socket->write("b2\toff\n");
    });
    link.start(20ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 5000));
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(received[0].command, QStringLiteral("off"));
}

TEST_F(ReceiverTest, commandsThatCameWhileAKeyWasTypedAreNotLeftBehind)
{
    QLocalServer server;
    ASSERT_TRUE(server.listen(DomovoxWire::endpointPath()));
    QLocalSocket* peer = nullptr;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        peer->write("a1\ton\n");
    });
    // The first command's handler lets the loop run, as typing does between keys, while
    // the receiver sends the next one.
    QObject::connect(&link, &RadioEventSource::CommandReceived, [&](const RadioEvent& event) {
        // Reacting to b1 too would send another b1 from its own handler, again and again. The
        // fixture's handler was connected earlier, so the command is already in the list at this
        // point.
        if (event.address != QStringLiteral("a1"))
            return;
        peer->write("b1\toff\n");
        peer->flush();
        // Runs a nested event loop while the link is still delivering a1, so b1 arrives in the
        // middle of that delivery. It must be picked up then or afterwards, although no further
        // data comes to wake the link.
        QTest::qWait(100);
    });
    link.start(20ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 3000)) << received.size();
    EXPECT_EQ(received[1].address, QStringLiteral("b1"));
}

} // namespace
