// The serial link on a pseudo-terminal: the test plays the sign byte for byte.
#include "platform/core/KeyStore.h"
#include "platform/core/SerialLine.h"
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

using LumarollTest::hex;

namespace {

// The test holds the master end of the pseudo-terminal in m_peer and the control reaches the slave
// end as port 3. What a control writes is read back through received(), and its errors through
// log().
class SerialSign : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on
        // without a terminal.
        ASSERT_TRUE(m_peer.isOpen());
        TestEnv::mapPort(3, m_peer.slavePath());
        m_log = TestEnv::root() + QStringLiteral("/sign.log");
    }

    // A control on port 3 with a log, as the game sets it up (plus the log).
    std::unique_ptr<Marquee> control()
    {
        auto m = std::make_unique<Marquee>();
        m->setSerialComPort(3);
        m->setMarqueeLogFile(m_log);
        return m;
    }

    // Takes the bytes off the terminal, so the next call sees only what was sent after this one.
    // Tests rely on this to compare one step at a time.
    QByteArray received(int waitMs = 500) { return m_peer.readAvailable(waitMs); }
    QStringList log() const { return LumarollTest::readLines(m_log); }

    PtyPeer m_peer;
    QString m_log;
};

TEST_F(SerialSign, InitializeSendsClearMemoryConfigurationAndRunSequence)
{
    auto m = control();
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(m->Initialize());
    // The sign is given its memory pause before Initialize returns.
    EXPECT_GE(elapsed.elapsed(), Marquee::MemoryPauseMs - 50);
    EXPECT_TRUE(MarqueeProbe::initialized(*m));

    // The packets are compared as one run of bytes, so their order counts as well as their
    // content. The middle one comes from a stored fixture, so its expected bytes do not depend on
    // the code that builds it.
    const QByteArray expected = SignPackets::blankTextFile(0, All)
        + LumarollTest::readHexFixture(QStringLiteral("memory-configuration-00-0020.hex"))
        + SignPackets::runSequence(0, All);
    EXPECT_EQ(hex(received()), hex(expected));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(SerialSign, LineSettingsAreThoseOfTheProperties)
{
    struct Case {
        std::int32_t baud;
        const char* parity;
        std::uint8_t stopBits;
        bool twoStop;
        bool odd;
        bool stick;
    };
    // Mark is stick parity with the odd flag and Space is stick parity without it. Even and None
    // expect the same two values, since neither flag says whether parity is on.
    const Case cases[] = {
        { 9600, "None", 1, false, false, false },
        { 19200, "Odd", 2, true, true, false },
        { 2400, "Space", 1, false, false, true },
        { 115200, "Mark", 2, true, true, true },
        { 56000, "Even", 1, false, false, false },
    };
    for (const Case& c : cases) {
        Marquee m;
        m.setSerialComPort(3);
        // The setters return an optional error: no value means that the setting was accepted.
        ASSERT_FALSE(m.setSerialBaudRate(c.baud).has_value());
        ASSERT_FALSE(m.setSerialParity(QString::fromLatin1(c.parity)).has_value());
        ASSERT_FALSE(m.setSerialStopBits(c.stopBits).has_value());
        ASSERT_TRUE(m.QuickDisplay(QStringLiteral("x")));
        // The settings are read from the terminal after the send has returned; they get there only
        // when the control opens the port, so a packet has to go out first.
        const auto line = m_peer.line();
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->baud, unsigned(c.baud)) << c.baud;
        EXPECT_EQ(line->twoStopBits, c.twoStop) << c.baud;
        EXPECT_EQ(line->parityOdd, c.odd) << c.parity;
        EXPECT_EQ(line->stickParity, c.stick) << c.parity;
        EXPECT_FALSE(line->softwareFlow);
        EXPECT_FALSE(line->hardwareFlow);
        EXPECT_FALSE(line->canonical);
        // Empties the terminal so that the packets of the five cases do not pile up unread.
        received();
    }
}

TEST_F(SerialSign, PortIsOpenOnlyWhileAPacketIsSent)
{
    auto m = control();
    ASSERT_TRUE(m->QuickDisplay(QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"),
        QStringLiteral("Hold"), QString(), QStringLiteral("Fill")));
    // After the file label, Fill and Hold give 1B 30 62, Red gives 1C 31 and S7 gives 1A 33. The
    // empty fifth argument adds no bytes.
    EXPECT_EQ(hex(received()),
        "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 1C 31 1A 33 50 4C 41 59 45 52 20 31 20 20 31 32 30 04");

    // Between packets anybody else may have the port; while they hold it, sends fail.
    SerialLine other;
    ASSERT_EQ(other.setCommPort(3), SerialLine::Status::Ok);
    // This open succeeds only because QuickDisplay gave the port back after its packet.
    ASSERT_EQ(other.open(), SerialLine::Status::Ok);
    ASSERT_TRUE(m->Initialize() == false); // the memory configuration cannot go out
    EXPECT_FALSE(m->QuickDisplay(QStringLiteral("x")));
    EXPECT_FALSE(m->Reset());
    other.close();
    EXPECT_TRUE(m->Reset());
    // Only the packet of the successful Reset is there: the refused sends were neither written in
    // part nor queued for later.
    EXPECT_EQ(hex(received()), "01 01 01 01 01 01 5A 30 30 02 45 2C 04");
    for (const QString& line : log())
        EXPECT_TRUE(line.contains(QStringLiteral("[SendToMarquee]; ")) || line.contains(QStringLiteral("[Clear]; "))
            || line.contains(QStringLiteral("[Initialize]; ")))
            << qPrintable(line);
}

TEST_F(SerialSign, MissingPortGivesLogLinesAndFalse)
{
    // Replaces the mapping made in SetUp, so opening port 3 now fails.
    TestEnv::mapPort(3, TestEnv::root() + QStringLiteral("/no-such-tty"));
    auto m = control();
    // With a fixed clock the last log line can be compared whole, time stamp included. Day 31 also
    // shows that the month comes first.
    m->setClock([] { return QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)); });
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(m->Initialize());
    EXPECT_LT(elapsed.elapsed(), 1000); // no memory pause for a sign that got nothing
    EXPECT_FALSE(MarqueeProbe::initialized(*m));

    const QStringList lines = log();
    // Initialize goes on after its Clear has failed. Clear gives two lines, the failed send and
    // its consequence, and the memory configuration gives two more, the failed send and
    // Initialize's own.
    ASSERT_EQ(lines.size(), 4) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("  -->  Error: 8002, mscSerialPort[SendToMarquee]; ")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].endsWith(
        QStringLiteral("  -->  Error: -2147221504, Clear()[Clear]; Failure consequence of SendToMarquee failure.\"")))
        << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].contains(QStringLiteral("[SendToMarquee]; "))) << qPrintable(lines[2]);
    EXPECT_EQ(lines[3],
        QStringLiteral("\"12-31-2024 23:59:58  -->  Error: -2147221504, QWBMarqueeControl[Initialize]; "
                       "Memory configuration could not be sent to the sign.\""));

    // The settings stay open to correction and the call can be repeated.
    EXPECT_FALSE(m->setSerialComPort(4).has_value());
    EXPECT_FALSE(m->QuickDisplay(QStringLiteral("x")));
    // One line more, not two: unlike Clear, QuickDisplay adds no line of its own to that of the
    // failed send.
    EXPECT_EQ(log().size(), 5);
}

TEST_F(SerialSign, PacketTooLongForASixteenBitBufferIsNotSent)
{
    auto m = control();
    m->setSerialComPort(4); // a failing port first, so that Initialize switches the log on
    m->Initialize();
    m->setSerialComPort(3);
    // The failed Initialize has already written lines, so the check below counts from here.
    const qsizetype before = log().size();
    // The largest packet that fits: the sign reads it while it is written.
    const int largest = 32767 - 16;
    QByteArray seen;
    // The reader thread fills seen, so the test may look at it only after join().
    std::thread reader([&] { seen = m_peer.read(largest, 5000); });
    // The frame and the default attributes take 20 bytes, so 32731 characters make a packet of
    // exactly 32751 bytes.
    EXPECT_TRUE(m->QuickDisplay(QString(largest - 20, QLatin1Char('x'))));
    reader.join();
    EXPECT_EQ(seen.size(), largest);
    // One character more, 32732, makes 32752 bytes, and the packet is refused.
    EXPECT_FALSE(m->QuickDisplay(QString(32767 - 16 - 19, QLatin1Char('x'))));
    // The packet is refused whole: not even its beginning reaches the sign.
    EXPECT_TRUE(received(50).isEmpty());
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), before + 1) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Error: 6, QWBMarqueeControl[SendToMarquee]; Overflow\"")));
}

TEST_F(SerialSign, ClearBlanksTextFileAAndEveryRegisteredString)
{
    auto m = control();
    EXPECT_TRUE(m->Clear());
    EXPECT_EQ(hex(received()), "01 01 01 01 01 01 5A 30 30 02 41 41 20 04");

    // Variables get their string files in the order they are added, so these three are blanked as
    // 0, 1 and 2.
    for (const char* name : { "score", "name", "time" })
        MarqueeProbe::addVariable(*m, QString::fromLatin1(name), 4);
    EXPECT_TRUE(m->Clear());
    EXPECT_EQ(hex(received()),
        hex(SignPackets::blankTextFile(0, All) + SignPackets::blankStringFile(0, All, 0)
            + SignPackets::blankStringFile(0, All, 1) + SignPackets::blankStringFile(0, All, 2)));
    // Clear also forgets the variables, which is why they are added again below.
    EXPECT_EQ(MarqueeProbe::variableCount(*m), 0);

    for (const char* name : { "score", "name", "time" })
        MarqueeProbe::addVariable(*m, QString::fromLatin1(name), 4);
    // Only the text file is blanked here, so the string files on the sign keep their content. The
    // control's list of variables is emptied all the same.
    EXPECT_TRUE(MarqueeProbe::clearButSaveVariables(*m));
    EXPECT_EQ(hex(received()), hex(SignPackets::blankTextFile(0, All)));
    EXPECT_EQ(MarqueeProbe::variableCount(*m), 0);
}

TEST_F(SerialSign, EverySerialPacketIsTraced)
{
    const QString trace = TestEnv::root() + QStringLiteral("/trace.txt");
    // Tracing is switched on by this stored setting, not by a property of the control.
    ASSERT_TRUE(KeyStore::saveSetting(
        QStringLiteral("QWBMarqueeControl"), QStringLiteral("DumpOutput"), QStringLiteral("File"), trace));
    auto m = control();
    m->setClock([] { return QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)); });
    ASSERT_TRUE(m->QuickDisplay(QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"),
        QStringLiteral("Hold"), QString(), QStringLiteral("Fill")));
    ASSERT_TRUE(m->Reset());
    const QStringList lines = LumarollTest::readLines(trace);
    ASSERT_EQ(lines.size(), 2);
    // The trace writes a control byte as its hex value in brackets without a leading zero, 01h as
    // [1] and 1Bh as [1B], and printable bytes as they are.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" --> [1][1][1][1][1][1]Z00[2]AA[1B]0b[1C]1[1A]3PLAYER 1  120[4]")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" --> [1][1][1][1][1][1]Z00[2]E,[4]")));
}

TEST_F(SerialSign, InitializeRefusesToRunInsideItself)
{
    auto m = control();
    // Starts as true, so the test also fails if the timer never fires and the inner call is never
    // made.
    bool inner = true;
    // The timer can fire only when events are handled, which happens while the outer Initialize
    // waits; that puts the second call inside the first.
    QTimer::singleShot(0, m.get(), [&] { inner = m->Initialize(); });
    PauseSkipper skip { m.get() };
    EXPECT_TRUE(m->Initialize());
    EXPECT_FALSE(inner);
    const QStringList lines = log();
    // The one line belongs to the refused inner call; the outer one succeeds and logs nothing.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral("Error: -2147221504, QWBMarqueeControl[Initialize]; Re-entrant call to initialize.\"")));
    EXPECT_TRUE(MarqueeProbe::initialized(*m));
    // The busy flag is down again: a later call runs.
    EXPECT_TRUE(m->Initialize());
}

TEST_F(SerialSign, ControlDestroyedWhileInitializeWaitsIsNotTouchedAgain)
{
    // A plain pointer, because the timer deletes the control; an owning pointer would delete it a
    // second time.
    auto* m = new Marquee;
    m->setSerialComPort(3);
    // There is no PauseSkipper here: the memory pause must last long enough for the timer to fire
    // within it. Initialize then has to notice that its object is gone and return false without
    // using a member.
    QTimer::singleShot(50, [m] { delete m; });
    EXPECT_FALSE(m->Initialize());
    // The serial link keeps working for a new control.
    Marquee next;
    next.setSerialComPort(3);
    received();
    EXPECT_TRUE(next.Reset());
}

} // namespace
