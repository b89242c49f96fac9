/*
 * Drives a serial line against a pseudo terminal whose other end the test holds, so settings,
 * bytes and failures can be seen from the device's side. The fixture maps port 3 to that terminal
 * and leaves the line closed; each test opens it when it needs to. Input is polled without an
 * event loop. Further tests cover refused settings, busy, missing, vanished and stalled devices,
 * while frame flags and transmit times are checked from the settings text alone.
 */
#include "platform/core/SerialLine.h"
#include "platform/core/SerialSettings.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"

#include <QElapsedTimer>
#include <QFile>

#include <asm/termbits.h>
#include <thread>

using Status = SerialLine::Status;

namespace {

// Polls the way the game's timers do: no event loop, only repeated questions.
int waitForInBuffer(SerialLine& line, int count, int timeoutMs = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    int waiting = line.inBufferCount();
    // Returns the last count seen, which is short of the goal after a timeout and may exceed it if
    // more bytes came. Callers therefore compare the result instead of assuming success.
    while (waiting < count && elapsed.elapsed() < timeoutMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        waiting = line.inBufferCount();
    }
    return waiting;
}

QByteArray everyByte()
{
    QByteArray bytes;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace

// Members are destroyed in reverse order, so the line goes before the peer that holds the other
// end of its terminal.
class SerialLineTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // A fatal failure here keeps the test body from running, so the tests can rely on a mapped
        // port.
        ASSERT_TRUE(m_peer.isOpen());
        TestEnv::mapPort(3, m_peer.slavePath());
        ASSERT_EQ(m_line.setCommPort(3), Status::Ok);
    }
    PtyPeer m_peer;
    SerialLine m_line;
};

TEST_F(SerialLineTest, SettingsReachTheLineRawAndWithoutFlowControl)
{
    struct Case {
        const char* settings;
        unsigned baud;
        bool twoStop, odd, stick;
    };
    // Mark parity is shown as odd plus stick, space parity as stick without odd. 1.5 stop bits use
    // the two-stop flag, since termios has no setting of its own for them. Blanks and small
    // letters are accepted.
    const Case cases[] = {
        { "9600,N,8,1", 9600, false, false, false },
        { "19200,o,7,2", 19200, true, true, false },
        { "14400,M,8,1", 14400, false, true, true }, // a rate with no termios constant
        { "256000,S,8,1.5", 256000, true, false, true },
        { " 110 , e , 5 , 1 ", 110, false, false, false },
        { "115200,N,8,1", 115200, false, false, false },
    };
    ASSERT_EQ(m_line.open(), Status::Ok) << m_line.lastError().toStdString();
    for (const Case& c : cases) {
        // Applied at once on the open port.
        ASSERT_EQ(m_line.setSettings(c.settings), Status::Ok) << c.settings;
        // The text comes back exactly as given, blanks and letter case included.
        EXPECT_EQ(m_line.settings(), c.settings);
        const auto seen = m_peer.line();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->baud, c.baud) << c.settings;
        EXPECT_EQ(seen->twoStopBits, c.twoStop) << c.settings;
        EXPECT_EQ(seen->parityOdd, c.odd) << c.settings;
        EXPECT_EQ(seen->stickParity, c.stick) << c.settings;
        EXPECT_FALSE(seen->canonical);
        EXPECT_FALSE(seen->echo);
        EXPECT_FALSE(seen->interruptKeys);
        EXPECT_FALSE(seen->outputProcessing);
        EXPECT_FALSE(seen->softwareFlow);
        EXPECT_FALSE(seen->hardwareFlow);
        EXPECT_TRUE(seen->ignoresModemLines);
    }
    m_line.close();

    // Settings given before the open are applied by the open.
    ASSERT_EQ(m_line.setSettings("57600,E,7,2"), Status::Ok);
    // The port was closed when these settings came, so the peer can show them only if the open
    // applies them.
    ASSERT_EQ(m_line.open(), Status::Ok);
    EXPECT_EQ(m_peer.line()->baud, 57600u);
    EXPECT_TRUE(m_peer.line()->twoStopBits);
}

// A pty always reports eight data bits without parity, so the frame bits are checked here.
TEST(SerialSettingsTest, FrameFlagsFollowTheSettingsText)
{
    struct Case {
        const char* settings;
        std::uint32_t flags;
    };
    // PARENB turns parity on, PARODD picks odd, and CMSPAR makes the parity bit constant: with
    // PARODD it is mark, without it space.
    const Case cases[] = {
        { "9600,N,8,1", CS8 },
        { "9600,E,7,1", CS7 | PARENB },
        { "9600,O,6,2", CS6 | PARENB | PARODD | CSTOPB },
        { "9600,M,5,1.5", CS5 | PARENB | PARODD | CMSPAR | CSTOPB },
        { "9600,S,8,2", CS8 | PARENB | CMSPAR | CSTOPB },
    };
    for (const Case& c : cases) {
        const auto s = SerialSettings::parse(c.settings);
        ASSERT_TRUE(s) << c.settings;
        // Receiving is enabled and modem lines are ignored whatever the settings say.
        EXPECT_EQ(s->controlFlags(), c.flags | CREAD | CLOCAL) << c.settings;
    }
}

TEST_F(SerialLineTest, BadSettingsAreRefusedAndTheOldOnesStay)
{
    ASSERT_EQ(m_line.setSettings("4800,N,8,1"), Status::Ok);
    // Refused are a wrong number of fields, rates such as 9601 and 230400, parity that is not one
    // known letter, data bits outside 5 to 8, and unknown stop bits.
    for (const char* bad : { "", "9600", "9600,N,8", "9600,N,8,1,1", "9601,N,8,1", "230400,N,8,1", "9600,X,8,1",
             "9600,NN,8,1", "9600,N,4,1", "9600,N,9,1", "9600,N,8,3", "9600,N,8,0", "abc,N,8,1" }) {
        EXPECT_EQ(m_line.setSettings(bad), Status::BadSettings) << bad;
        EXPECT_EQ(m_line.settings(), "4800,N,8,1");
    }
    ASSERT_EQ(m_line.open(), Status::Ok);
    // On an open port a refused text must leave the device as it was too, so the peer still sees
    // 4800.
    EXPECT_EQ(m_line.setSettings("9600,Q,8,1"), Status::BadSettings);
    EXPECT_EQ(m_peer.line()->baud, 4800u);
}

TEST_F(SerialLineTest, EveryByteValueTravelsBothWaysWithoutAnEventLoop)
{
    ASSERT_EQ(m_line.open(), Status::Ok);
    EXPECT_EQ(m_line.inBufferCount(), 0);
    EXPECT_TRUE(m_line.input().isEmpty()); // never waits

    // Out: the sign protocol's framing bytes 00..04 included, nothing translated.
    ASSERT_EQ(m_line.output(everyByte()), Status::Ok);
    // The output count is asked only after the drain, as bytes may still be queued before it.
    EXPECT_TRUE(m_line.drain(1000));
    EXPECT_EQ(m_line.outBufferCount(), 0);
    // Hex keeps a mismatch readable, as the bytes include NUL and control characters.
    EXPECT_EQ(m_peer.read(256, 5000).toHex(), everyByte().toHex());

    // In: CR, LF, XON/XOFF, Ctrl+C and DEL arrive as sent.
    ASSERT_TRUE(m_peer.write(everyByte()));
    // All 256 bytes must be waiting before the single read below, or it could return just a part.
    ASSERT_EQ(waitForInBuffer(m_line, 256), 256);
    EXPECT_EQ(m_line.input().toHex(), everyByte().toHex());
    EXPECT_EQ(m_line.inBufferCount(), 0);

    // InputLen limits one Input call.
    ASSERT_TRUE(m_peer.write(QByteArray("\x00\x01\x02", 3)));
    ASSERT_EQ(waitForInBuffer(m_line, 3), 3);
    // With three bytes waiting, each call now takes one: the first leaves two, and a fourth finds
    // nothing.
    m_line.setInputLen(1);
    EXPECT_EQ(m_line.input(), QByteArray(1, '\0'));
    EXPECT_EQ(m_line.inBufferCount(), 2);
    EXPECT_EQ(m_line.input(), QByteArray("\x01"));
    EXPECT_EQ(m_line.input(), QByteArray("\x02"));
    EXPECT_TRUE(m_line.input().isEmpty());
}

TEST_F(SerialLineTest, OpeningDropsStaleInputButNotEarlierOutput)
{
    // One packet per open, as the sign link sends: the device reads at its own pace.
    ASSERT_EQ(m_line.open(), Status::Ok);
    ASSERT_EQ(m_line.output("first"), Status::Ok);
    // Closed without a drain while the peer has not yet read "first"; neither this close nor the
    // next open may discard it.
    m_line.close();
    ASSERT_TRUE(m_peer.write("stale"));
    ASSERT_EQ(m_line.open(), Status::Ok);
    ASSERT_EQ(m_line.output("second"), Status::Ok);
    // The 11 bytes are the 5 of "first" and the 6 of "second", in the order sent.
    EXPECT_EQ(m_peer.read(11, 5000), "firstsecond");
    EXPECT_EQ(m_line.inBufferCount(), 0);
}

TEST_F(SerialLineTest, OpenFailsClearlyForMissingBusyAndNonSerialDevices)
{
    EXPECT_EQ(m_line.setCommPort(0), Status::InvalidPort);
    EXPECT_EQ(m_line.setCommPort(17), Status::InvalidPort);
    // A refused number leaves the earlier port chosen.
    EXPECT_EQ(m_line.commPort(), 3);

    ASSERT_EQ(m_line.open(), Status::Ok);
    EXPECT_TRUE(m_line.portOpen());
    EXPECT_EQ(m_line.devicePath(), m_peer.slavePath());
    EXPECT_EQ(m_line.open(), Status::AlreadyOpen);
    EXPECT_EQ(m_line.setCommPort(4), Status::AlreadyOpen);

    // The same port in a second owner (root passes TIOCEXCL; the lock still holds).
    SerialLine second;
    // Choosing a port does not touch the device, so the conflict shows only at the open.
    ASSERT_EQ(second.setCommPort(3), Status::Ok);
    EXPECT_EQ(second.open(), Status::Busy);
    EXPECT_FALSE(second.portOpen());
    EXPECT_FALSE(second.lastError().isEmpty());
    m_line.close();
    EXPECT_FALSE(m_line.portOpen());
    // Closing the first owner gives up its claim, so the same object that was refused now
    // succeeds.
    EXPECT_EQ(second.open(), Status::Ok);
    second.close();

    TestEnv::mapPort(5, TestEnv::root() + "/no-such-tty");
    ASSERT_EQ(second.setCommPort(5), Status::Ok);
    EXPECT_EQ(second.open(), Status::NoDevice);
    EXPECT_TRUE(second.lastError().contains("no-such-tty"));

    // This path exists and can be opened, but it is no terminal, which must count as no device.
    QFile plain(TestEnv::root() + "/plain-file");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    TestEnv::mapPort(6, plain.fileName());
    ASSERT_EQ(second.setCommPort(6), Status::Ok);
    EXPECT_EQ(second.open(), Status::NoDevice);

    // Transfers on a closed port.
    EXPECT_EQ(second.output("x"), Status::NotOpen);
    EXPECT_EQ(second.inBufferCount(), 0);
    EXPECT_TRUE(second.input().isEmpty());
    EXPECT_EQ(second.outBufferCount(), 0);
    EXPECT_FALSE(second.drain(10));
}

TEST_F(SerialLineTest, VanishedDeviceReadsAsClosed)
{
    ASSERT_EQ(m_line.open(), Status::Ok);
    ASSERT_TRUE(m_peer.write("ab"));
    // Waiting first proves that both bytes had arrived; once the device is gone they count as
    // lost, not as readable input.
    ASSERT_EQ(waitForInBuffer(m_line, 2), 2);
    m_peer.close();

    EXPECT_EQ(m_line.inBufferCount(), 0);
    EXPECT_FALSE(m_line.portOpen());
    EXPECT_TRUE(m_line.input().isEmpty());
    // The count above already noticed the loss and closed the port, hence NotOpen. A write that is
    // itself the first to notice gives WriteFailed, as the next test shows.
    EXPECT_EQ(m_line.output("x"), Status::NotOpen);
    EXPECT_FALSE(m_line.lastError().isEmpty());
    // The device is gone for good; opening again says so.
    EXPECT_EQ(m_line.open(), Status::NoDevice);
}

TEST_F(SerialLineTest, VanishedDeviceIsNoticedByWhicheverCallComesFirst)
{
    // Each turn needs its own peer and line, because the first call to notice the loss changes the
    // state for those after it.
    for (int call = 0; call < 3; ++call) {
        PtyPeer peer;
        TestEnv::mapPort(3, peer.slavePath());
        SerialLine line;
        ASSERT_EQ(line.setCommPort(3), Status::Ok);
        ASSERT_EQ(line.open(), Status::Ok);
        peer.close();
        if (call == 0) {
            EXPECT_FALSE(line.portOpen());
        } else if (call == 1) {
            EXPECT_TRUE(line.input().isEmpty());
        } else {
            EXPECT_EQ(line.output("x"), Status::WriteFailed);
        }
        EXPECT_FALSE(line.portOpen()) << call;
    }
}

TEST_F(SerialLineTest, StalledDeviceFailsTheWriteInsteadOfHanging)
{
    ASSERT_EQ(m_line.open(), Status::Ok);
    QElapsedTimer elapsed;
    elapsed.start();
    // The peer never reads: the pty's queue fills and stays full.
    EXPECT_EQ(m_line.output(QByteArray(1 << 20, 'x')), Status::WriteFailed);
    // The write must give up by itself within this bound, since nothing will ever make room in the
    // queue.
    EXPECT_LT(elapsed.elapsed(), 5000);
    // A stall is not a loss: the write fails but the port stays open, unlike with a vanished
    // device.
    EXPECT_TRUE(m_line.portOpen());
    // Closing drops what is stuck instead of waiting on it.
    elapsed.restart();
    m_line.close();
    EXPECT_LT(elapsed.elapsed(), 2000);
}

TEST(SerialTimingTest, TransmitTimeFollowsBaudAndFrame)
{
    struct Case {
        const char* settings;
        int count;
        int millis;
    };
    // The time is count times frame bits times 1000 over baud, rounded up. A frame is one start
    // bit plus data, parity and stop bits: 750 frames of 10 bits at 9600 take 781.25 ms, so 782.
    // Space parity still costs a bit, so 256 frames of 11 bits at 256000 take 11 ms.
    const Case cases[] = {
        { "9600,N,8,1", 0, 0 },
        { "9600,N,8,1", 1, 2 }, // 10 bits: 1.04 ms, rounded up
        { "9600,N,8,1", 96, 100 },
        { "9600,N,8,1", 750, 782 },
        { "1200,E,7,2", 120, 1100 }, // 11 bits
        { "110,N,5,1.5", 11, 750 }, // 7.5 bits
        { "110,N,5,2", 11, 750 }, // a UART sends 1.5 stop bits at five data bits
        { "256000,S,8,1", 256, 11 },
    };
    for (const Case& c : cases) {
        SerialLine line;
        ASSERT_EQ(line.setSettings(c.settings), SerialLine::Status::Ok);
        // The port was never opened here; the settings are enough for the calculation.
        EXPECT_EQ(line.transmitMillis(c.count), c.millis) << c.settings << " " << c.count;
    }
}
