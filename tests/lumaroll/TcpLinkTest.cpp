// The TCP link on loopback: kept open from Initialize on, or opened around every packet.
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

using LumarollTest::hex;

namespace {

// Each test points controls at a loopback sign, then compares the bytes the sign got and the lines
// the controls logged. Both the sign and the log path belong to the fixture, so two controls in
// one test write to the same log.
class TcpSign : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against a sign that is not listening.
        ASSERT_TRUE(m_sign.listening());
        m_log = TestEnv::root() + QStringLiteral("/sign.log");
    }

    // Returns a control that is set up but not connected. The test calls Initialize or
    // InitializeAdv itself, which leaves room to put a PauseSkipper in place first.
    std::unique_ptr<Marquee> control(std::int16_t port)
    {
        auto m = std::make_unique<Marquee>();
        m->setMarqueeConnectMode(1);
        m->setNetworkAddress(QStringLiteral("127.0.0.1"));
        m->setNetworkPort(port);
        m->setMarqueeLogFile(m_log);
        return m;
    }

    // A port nobody listens on.
    static std::int16_t refusedPort()
    {
        // The port number comes from a real listener that is then closed, so a connection to it is
        // refused at once instead of running into a timeout.
        LoopbackSign gone;
        const std::int16_t port = gone.port();
        gone.stopListening();
        return port;
    }

    // The packet this makes is 33 bytes long: 19 before the text, 13 of text and the closing 04.
    static void showPlayerLine(Marquee& m)
    {
        EXPECT_TRUE(m.QuickDisplay(QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"),
            QStringLiteral("Hold"), QString(), QStringLiteral("Fill")));
    }

    // Reads the file anew on every call, so a list taken earlier does not grow with later entries.
    QStringList log() const { return LumarollTest::readLines(m_log); }

    LoopbackSign m_sign;
    QString m_log;
};

TEST_F(TcpSign, KeptOpenAndPerPacketDeliverTheSameBytes)
{
    // Five packets in sending order. The text comes from showPlayerLine and the soft reset from
    // Reset, which leaves the first three to the initialisation.
    const QByteArray expected = SignPackets::blankTextFile(0, All)
        + LumarollTest::readHexFixture(QStringLiteral("memory-configuration-00-0020.hex"))
        + SignPackets::runSequence(0, All)
        + LumarollTest::bytes(
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 1C 31 1A 33 50 4C 41 59 45 52 20 31 20 20 31 32 30 04")
        + SignPackets::softReset(0, All);

    auto keptOpen = control(m_sign.port());
    // Declared after the control, so it is destroyed first, while the control it points to still
    // exists.
    PauseSkipper skipKept { keptOpen.get() };
    ASSERT_TRUE(keptOpen->Initialize());
    EXPECT_EQ(keptOpen->GetSocketState(), QStringLiteral("Connected [7]"));
    showPlayerLine(*keptOpen);
    EXPECT_TRUE(keptOpen->Reset());
    // A send can return before the sign has read the bytes, so events run until enough have come.
    // With >= a surplus byte ends the wait and shows up in the comparison below.
    ASSERT_TRUE(pumpUntil([&] { return m_sign.received(0).size() >= expected.size(); }));
    EXPECT_EQ(m_sign.connectionCount(), 1);
    EXPECT_EQ(hex(m_sign.received(0)), hex(expected));

    LoopbackSign perPacketSign;
    auto perPacket = control(perPacketSign.port());
    PauseSkipper skipPer { perPacket.get() };
    // The second argument asks for a connection per packet; the probe below confirms it.
    ASSERT_TRUE(perPacket->InitializeAdv(32, true));
    EXPECT_TRUE(MarqueeProbe::openClosePerPacket(*perPacket));
    // In this mode Closed is the normal state between packets, not a sign of failure.
    EXPECT_EQ(perPacket->GetSocketState(), QStringLiteral("Closed [0]"));
    showPlayerLine(*perPacket);
    EXPECT_TRUE(perPacket->Reset());
    EXPECT_EQ(perPacket->GetSocketState(), QStringLiteral("Closed [0]"));
    // The packets are spread over several connections here, so the bytes of all of them are joined
    // before comparing.
    ASSERT_TRUE(pumpUntil([&] { return perPacketSign.allReceived().size() >= expected.size(); }));
    EXPECT_EQ(perPacketSign.connectionCount(), 5); // one connection per packet
    EXPECT_EQ(hex(perPacketSign.allReceived()), hex(expected));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(TcpSign, DroppedConnectionFailsUntilResetCommunication)
{
    auto m = control(m_sign.port());
    PauseSkipper skip { m.get() };
    ASSERT_TRUE(m->Initialize());
    m_sign.dropConnections();
    // The control learns of the drop only when its events run. Without this wait the next send
    // could still find the socket connected.
    ASSERT_TRUE(pumpUntil([&] { return m->GetSocketState() == QStringLiteral("Closed [0]"); }));

    // A kept-open link is not reopened by a send: the call fails and leaves a single line in the
    // log.
    EXPECT_FALSE(m->QuickDisplay(QStringLiteral("lost")));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("  -->  Error: -2147221504, QWBMarqueeControl[SendToMarquee]; "
                                         "Attempt to use socket connection when not connected.  STATE=Closed [0]\"")))
        << qPrintable(lines[0]);

    EXPECT_TRUE(m->ResetCommunication());
    EXPECT_EQ(m->GetSocketState(), QStringLiteral("Connected [7]"));
    showPlayerLine(*m);
    // The second connection carries just the 33 bytes of the text packet, so ResetCommunication
    // reconnects without repeating the packets of Initialize.
    ASSERT_TRUE(pumpUntil([&] { return m_sign.connectionCount() == 2 && m_sign.received(1).size() == 33; }));
    EXPECT_TRUE(m_sign.received(1).contains("PLAYER 1  120"));
    EXPECT_EQ(log().size(), 1);
}

TEST_F(TcpSign, RefusedPortLogsTheSocketErrorThenInitialize)
{
    auto m = control(refusedPort());
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(m->Initialize());
    // No PauseSkipper is in place, so this is real time: a refusal has to end the wait early.
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_FALSE(MarqueeProbe::initialized(*m));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 2) << qPrintable(lines.join('\n'));
    // 10061 is the Winsock number for a refused connection, logged here on every platform the test
    // runs on.
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("  -->  SOCKET Error: 10061, wskLAN; Connection refused.  STATE=Error [9]\"")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(
        lines[1].endsWith(QStringLiteral("  -->  Error: -2147221504, QWBMarqueeControl[Initialize]; Socket error.\"")))
        << qPrintable(lines[1]);
    EXPECT_EQ(m->GetSocketState(), QStringLiteral("Error [9]"));

    // Still changeable after a failed Initialize; and ResetCommunication reports its own failure.
    EXPECT_FALSE(m->ResetCommunication());
    // The log is appended to: two lines from Initialize, then two more, with the one of
    // ResetCommunication itself last.
    const QStringList more = log();
    ASSERT_EQ(more.size(), 4);
    EXPECT_TRUE(
        more[3].endsWith(QStringLiteral("[ResetCommunication]; Socket Connect attempt failed.  STATE=Error [9]\"")))
        << qPrintable(more[3]);
    // An empty result means the port was accepted, and the Initialize below then reaches the
    // listening sign.
    EXPECT_FALSE(m->setNetworkPort(m_sign.port()).has_value());
    PauseSkipper skip { m.get() };
    EXPECT_TRUE(m->Initialize());
}

TEST_F(TcpSign, PerPacketSendToAnAbsentSignFailsAfterOneRetry)
{
    auto m = control(m_sign.port());
    PauseSkipper skip { m.get() };
    ASSERT_TRUE(m->InitializeAdv(32, true));
    // The sign goes away only after the initialisation has made its connections, so the next
    // packet is the first to be refused.
    m_sign.stopListening();
    EXPECT_FALSE(m->QuickDisplay(QStringLiteral("x")));
    const QStringList lines = log();
    // One line for the refused first try, one for the refused retry, then ResetCommunication's
    // failure and last the one of SendToMarquee.
    ASSERT_EQ(lines.size(), 4) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("SOCKET Error: 10061")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("SOCKET Error: 10061")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("[ResetCommunication]; Socket Connect attempt failed.")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("QWBMarqueeControl[SendToMarquee]; Socket error.\"")));
}

TEST_F(TcpSign, APacketArrivingWhileAPerPacketSendWaitsIsRefused)
{
    auto m = control(m_sign.port());
    PauseSkipper skip { m.get() };
    ASSERT_TRUE(m->InitializeAdv(32, true));
    // Connections are numbered from 0, so the count so far is also the index of the one the outer
    // packet will open.
    const int before = m_sign.connectionCount();
    // Starts as true, so the check for false below also proves that the inner call ran.
    bool inner = true;
    // A zero timer fires as soon as events run, which here is inside the wait of the outer send.
    QTimer::singleShot(0, m.get(), [&] { inner = m->QuickDisplay(QStringLiteral("inner")); });
    EXPECT_TRUE(m->QuickDisplay(QStringLiteral("outer")));
    EXPECT_FALSE(inner);
    // 04 is the last byte of a packet, so the outer one has arrived whole before its content is
    // checked.
    ASSERT_TRUE(
        pumpUntil([&] { return m_sign.connectionCount() == before + 1 && m_sign.received(before).endsWith('\x04'); }));
    EXPECT_TRUE(m_sign.received(before).contains("outer"));
    EXPECT_FALSE(m_sign.allReceived().contains("inner"));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[SendToMarquee]; Re-entrant call to SendToMarquee.\"")));
}

TEST_F(TcpSign, ControlDestroyedWhileAPacketWaitsIsNotTouchedAgain)
{
    // Released from the unique_ptr because the timer below deletes the control; two owners would
    // delete it twice.
    auto* m = control(m_sign.port()).release();
    {
        // The inner scope ends the skipper before the control is deleted, as it holds a pointer to
        // it.
        PauseSkipper skip { m };
        ASSERT_TRUE(m->InitializeAdv(32, true));
    }
    // Fires inside the wait of QuickDisplay, so the call returns through a control that no longer
    // exists and must report False without using its members.
    QTimer::singleShot(0, [m] { delete m; });
    EXPECT_FALSE(m->QuickDisplay(QStringLiteral("x")));
}

// Each display operation may be in the middle of any of its per-packet sends when the
// host destroys the control; it then returns False and touches nothing more.
TEST_F(TcpSign, ControlDestroyedInTheMiddleOfADisplayOperation)
{
    // The name labels failures and also picks the operation that needs an alarm added beforehand.
    const std::vector<std::pair<const char*, std::function<bool(Marquee&)>>> operations = {
        { "ChangeMode TEMPLATE", [](Marquee& m) { return m.ChangeMode(QStringLiteral("TEMPLATE")); } },
        { "ChangeMode STRING", [](Marquee& m) { return m.ChangeMode(QStringLiteral("STRING")); } },
        { "ChangeMode ALARM", [](Marquee& m) { return m.ChangeMode(QStringLiteral("ALARM")); } },
        { "UpdateVariable", [](Marquee& m) { return m.UpdateVariable(QStringLiteral("p"), QStringLiteral("1")); } },
        { "AlarmAdd", [](Marquee& m) { return m.AlarmAdd(); } },
        { "AlarmAcknowledgeAll", [](Marquee& m) { return m.AlarmAcknowledgeAll(); } },
    };
    for (const auto& [name, operation] : operations) {
        // The control goes in the nth pass of the events its waits run: the first pass
        // is inside the first send, later ones in later sends or after the operation.
        for (int nth = 1; nth <= 12; ++nth) {
            // The QPointer turns null when the control is deleted, which tells the checks below
            // whether it went during the operation.
            QPointer<Marquee> m = control(m_sign.port()).release();
            m->setMessageFile(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/show.xml"));
            m->setTemplateName(QStringLiteral("Twice"));
            m->setStringName(QStringLiteral("Temp"));
            m->setAlarmName(QStringLiteral("Fire"));
            {
                PauseSkipper skip { m.data() };
                ASSERT_TRUE(m->InitializeAdv(32, true));
            }
            // With Twice on show the name "p" has two rows, so UpdateVariable makes two sends and
            // can lose the control in either.
            ASSERT_TRUE(m->ChangeMode(QStringLiteral("TEMPLATE")));
            if (QLatin1String(name) == QLatin1String("AlarmAcknowledgeAll")) {
                ASSERT_TRUE(m->AlarmAdd());
            }
            int passes = 0;
            QTimer everyPass;
            // A zero-interval timer fires again whenever events are processed, so the passes count
            // how far the operation has come.
            QObject::connect(&everyPass, &QTimer::timeout, [&] {
                if (++passes == nth && m)
                    delete m.data();
            });
            everyPass.start(0);
            const bool result = operation(*m);
            // Stopped before the checks, so no later event loop can delete the control behind
            // them.
            everyPass.stop();
            if (nth == 1) {
                EXPECT_TRUE(m.isNull()) << name;
            }
            // A high nth may never be reached. The control then survives, and the result is not
            // judged.
            if (!m) {
                EXPECT_FALSE(result) << name << " " << nth;
            }
            // Frees a control that outlived the operation; on a null pointer delete does nothing.
            delete m.data();
        }
    }
}

TEST_F(TcpSign, WhatTheSignSendsIsReadAndDropped)
{
    auto m = control(m_sign.port());
    PauseSkipper skip { m.get() };
    ASSERT_TRUE(m->Initialize());
    // The sign can answer only on a connection it has accepted, which may come later than the
    // control's own Connected state.
    ASSERT_TRUE(pumpUntil([&] { return m_sign.connectionCount() == 1; }));
    // The sign talks back; the control takes it off the socket and keeps working.
    ASSERT_TRUE(m_sign.talkBack(0, QByteArray(5000, 'x')));
    // The condition is never true, so events run for the full 100 ms and the control gets time to
    // read.
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(MarqueeProbe::socketBytesWaiting(*m), 0);
    showPlayerLine(*m);
    EXPECT_EQ(m->GetSocketState(), QStringLiteral("Connected [7]"));
}

} // namespace
