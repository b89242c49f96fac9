// Every way a press reaches SelectPlayer, and every way the game's state goes back out,
// through the real main window: the consoles and the input/output box on a pseudo-terminal
// the test plays byte for byte, the LED signs on pseudo-terminals of their own, the
// transceiver as a scripted HID device, and the keys as typed characters.
#include "tests/game_engine/ShowFixture.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/frmPlayerScreen.h"
#include "game/shell/ShellRoutines.h"
#include "tests/common/PtyPeer.h"
#include "tests/lumaroll/LoopbackSign.h"

#include <QDeadlineTimer>
#include <QThread>
#include <functional>
#include <optional>

using Controls::isVisibleFlag;

namespace {

constexpr std::uint16_t TransceiverVendor = 0x0003;
constexpr std::uint16_t FramedModel = 0x1003;

// A framed input report of buzzer id with button code 4 ("A").
std::vector<std::uint8_t> FramedPress(std::uint8_t id)
{
    std::vector<std::uint8_t> frame { 0, 0xFA, 7, 0, id, 4, 0, 0 };
    frame[6] = frame[1] ^ frame[2] ^ frame[3] ^ frame[4] ^ frame[5];
    return frame;
}

QByteArray Frame(char unit, const char* score, char colour, char light)
{
    QByteArray f;
    f += '\x02';
    f += unit;
    f += score;
    f += '\x0b';
    f += colour;
    f += '\x12';
    f += light;
    f += '\x03';
    return f;
}

class EndToEnd : public ShowTest {
protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        Module1.gintComPort = 3;
        TestEnv::mapPort(3, peer.slavePath());
        // A sign without a port falls back to port 1: never the machine's own line.
        TestEnv::mapPort(1, portOne.slavePath());
    }

    frmMain& loadOn(InterfaceType type)
    {
        Module1.gintSerialComm = type;
        frmMain& main = load();
        drain();
        return main;
    }

    // Trivia Mode C with a set of five questions, the first one shown.
    void startQuestion(frmMain& main)
    {
        select(main.optGameType[4]);
        loadSet(main, writeGameSet(5));
        click(main.btnStart);
        ASSERT_TRUE(isVisibleFlag(main.picQuestion));
        ASSERT_EQ(Module1.gintCurrentPlayer, 0);
    }

    // Everything the game wrote to the port so far.
    QByteArray drain()
    {
        QByteArray all;
        for (QByteArray more = peer.readAvailable(30); !more.isEmpty(); more = peer.readAvailable(30))
            all += more;
        return all;
    }

    // The device's bytes, there for the game's next read.
    void feed(const QByteArray& bytes)
    {
        ASSERT_TRUE(peer.write(bytes));
        QDeadlineTimer deadline(1000);
        while (MainForm().MSComm1.inBufferCount() < bytes.size() && !deadline.hasExpired())
            QThread::msleep(1);
    }

    static bool runUntil(const std::function<bool()>& done, int timeoutMs = 2000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

    QString soundFileOf(int player) const
    {
        return Module1.soundEffect(Module1.gintSoundSet, player)
            .section(QLatin1Char('/'), -1)
            .section(QLatin1Char('\\'), -1);
    }

    // The load of DotMatrixDisplays with the box answering its display query; the answer
    // comes between the two halves of the hardware start, which the test runs itself.
    // beforeSigns runs on the loaded window just before its signs are set up.
    frmMain& answeredDotMatrixLoad(const std::function<void(frmMain&)>& beforeSigns = {})
    {
        Module1.gintSerialComm = DotMatrixDisplays;
        frmMain& main = load();
        EXPECT_EQ(drain(), QByteArray("J\r\n"));
        feed("?");
        if (beforeSigns)
            beforeSigns(main);
        // No test waits the two seconds a real sign needs after its memory is set.
        signPauses.emplace(std::initializer_list<Marquee*> { main.Marquee1, main.Marquee2, main.Marquee3 });
        StartHardwareAfterShow();
        EXPECT_TRUE(Module1.gblnDotMatrixPresent);
        drain();
        return main;
    }

    PtyPeer peer;
    PtyPeer portOne;
    std::optional<PauseSkipper> signPauses;
};

TEST_F(EndToEnd, TransceiverPressRingsInTheRoutedPlayerAndLightsThePressedBuzzer)
{
    const auto node = devices.Add("/dev/hidraw1", TransceiverVendor, FramedModel, 8, 12);
    frmMain& main = loadOn(RFTransceiver);
    ASSERT_TRUE(main.kvTransceiver);
    Module1.gintRouting[7] = 2;
    const auto pressAndWait = [&](std::uint8_t id) {
        const int reads = node->ReadCount();
        node->QueueReport(FramedPress(id));
        runUntil([&] { return node->ReadCount() > reads + 1; });
    };

    pressAndWait(7); // standby covers the board: the gate is closed
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_TRUE(node->WrittenReports().empty());

    startQuestion(main);
    pressAndWait(21); // no slot for buzzer 21
    pressAndWait(4); // routed to slot 4: nobody
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_TRUE(node->WrittenReports().empty());

    mediaLog.clear();
    pressAndWait(7);
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(main.btnCorrect->isEnabled());
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
    // SelectPlayer's ring-in sound, then the same sound once more from its start.
    const QStringList sounds = eventSounds();
    ASSERT_GE(sounds.size(), 2);
    EXPECT_EQ(sounds.mid(sounds.size() - 2), QStringList({ soundFileOf(2), soundFileOf(2) }));
    // The LED of buzzer 7 (not slot 2) lights briefly.
    ASSERT_EQ(node->WrittenReports().size(), 1u);
    const auto led = node->WrittenReports().front();
    EXPECT_EQ(led[4], 7);
    EXPECT_EQ(led[6], 2) << "LEDOnShort";

    pressAndWait(1); // the floor is held
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_EQ(node->WrittenReports().size(), 1u);

    // Judged incorrect: the floor opens again; a modeless dialog over the window closes the gate.
    click(main.btnQuestionIncorrect);
    ASSERT_EQ(Module1.gintCurrentPlayer, 0);
    main.setEnabled(false);
    pressAndWait(1);
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    main.setEnabled(true);
    pressAndWait(1);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
}

TEST_F(EndToEnd, Serial232ReplyRingsInAndLocksOutTheSecondBit)
{
    frmMain& main = loadOn(Serial232);
    startQuestion(main);
    ASSERT_TRUE(main.tmrMainTimer->Enabled());
    Module1.gintPenaltyPoints = 10;
    Module1.gblnPlayer3Penalty = true;
    main.lblP3Score->setCaption("40");
    drain();

    // Status "3" after ETX: bits of players 1 and 2, the first reply checks 2, 3, 1.
    feed(QByteArray("\x03"
                    "3",
        2));
    main.tmrMainTimer->fire();
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_EQ(main.lblP1Score->Caption(), "0") << "player 1 is locked out without a penalty";
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
    drain();

    // A locked-out press of player 3, whose penalty is on.
    feed(QByteArray("\x03"
                    "4",
        2));
    main.tmrMainTimer->fire();
    EXPECT_EQ(main.lblP3Score->Caption(), "30");
    EXPECT_EQ(main.lblPlayer3Score->Caption(), "30");
    EXPECT_EQ(ProjectorForm().Label11[2]->Caption(), "30");
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);

    // The next tick shows the floor on the consoles: B lit, the others idle.
    drain();
    main.tmrMainTimer->fire();
    const QByteArray sent = drain();
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 2 Selected!");
    EXPECT_TRUE(sent.contains(QByteArray("\x02"
                                         "B",
        2)))
        << sent.toHex().constData();
    EXPECT_TRUE(sent.contains(QByteArray("\x12"
                                         "3",
        2)))
        << sent.toHex().constData();
}

TEST_F(EndToEnd, Serial485TickReadsEachUnitInItsSlotWithoutHoldingTheThread)
{
    frmMain& main = loadOn(Serial485);
    startQuestion(main);
    main.tmrMainTimer->setEnabled(false);
    drain();

    main.tmrMainTimer->fire();
    EXPECT_TRUE(Hardware::PollCycleRunning()) << "the tick returned before the units' slots";
    const QByteArray unitA = peer.read(7, 1000);
    EXPECT_TRUE(unitA.startsWith(QByteArray("\x02"
                                            "A0\x12",
        4)))
        << unitA.toHex().constData();
    EXPECT_TRUE(unitA.endsWith(QByteArray("\x09\x03", 2)));
    // Unit A answers an even status (no ring-in) within its slot; unit B answers odd.
    ASSERT_TRUE(peer.write(QByteArray("\x03"
                                      "0",
        2)));
    QByteArray sent;
    bool answeredB = false;
    ASSERT_TRUE(runUntil([&] {
        sent += peer.readAvailable(0);
        if (!answeredB
            && sent.startsWith(QByteArray("\x02"
                                          "B",
                2))
            && sent.endsWith(QByteArray("\x09\x03", 2))) {
            EXPECT_EQ(Module1.gintCurrentPlayer, 0);
            answeredB = peer.write(QByteArray("\x03"
                                              "1",
                2));
        }
        return !Hardware::PollCycleRunning();
    }));
    EXPECT_TRUE(answeredB) << sent.toHex().constData();
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    // B's second ETX after its reply, then C's frame and its second ETX.
    sent += drain();
    EXPECT_TRUE(sent.contains(QByteArray("\x09\x03\x03\x02"
                                         "C",
        5)))
        << sent.toHex().constData();
    EXPECT_TRUE(sent.endsWith(QByteArray("\x09\x03\x03", 3))) << sent.toHex().constData();

    // Unit A answering while player 2 holds the floor rings in nobody.
    main.tmrMainTimer->fire();
    ASSERT_TRUE(peer.write(QByteArray("\x03"
                                      "1",
        2)));
    ASSERT_TRUE(runUntil([] { return !Hardware::PollCycleRunning(); }));
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
}

TEST_F(EndToEnd, Serial485CycleStopsWithItsTimer)
{
    frmMain& main = loadOn(Serial485);
    startQuestion(main);
    ASSERT_TRUE(main.tmrMainTimer->Enabled());
    ASSERT_TRUE(runUntil([] { return Hardware::PollCycleRunning(); }));
    // "Hide" while a unit's slot runs: the rest of that poll never reaches the line.
    click(main.btnStandbyMode);
    ASSERT_FALSE(main.tmrMainTimer->Enabled());
    ASSERT_TRUE(runUntil([] { return !Hardware::PollCycleRunning(); }));
    main.tmrRotate->setEnabled(false);
    drain();
    QCoreApplication::processEvents();
    QThread::msleep(3 * 26);
    QCoreApplication::processEvents();
    EXPECT_TRUE(peer.readAvailable(10).isEmpty());

    // The exit while a slot runs: the quiet frames are the last bytes on the line.
    click(main.btnPlayMode);
    ASSERT_TRUE(runUntil([] { return Hardware::PollCycleRunning(); }));
    main.fileExit_Click();
    const QByteArray sent = drain();
    EXPECT_TRUE(sent.endsWith(Frame('A', "0", '1', '0') + Frame('B', "0", '2', '0') + Frame('C', "0", '3', '0')))
        << sent.toHex().constData();
    QThread::msleep(3 * 26);
    QCoreApplication::processEvents();
    EXPECT_TRUE(peer.readAvailable(10).isEmpty());
}

TEST_F(EndToEnd, NonBuzzerTimerRefreshesTheConsolesAndDropsTheirInput)
{
    frmMain& main = loadOn(Serial232);
    main.lblP2Score->setCaption("75");
    feed("junk");
    drain();
    main.tmrNonBuzzer->fire();
    const QByteArray sent = drain();
    EXPECT_EQ(sent.count('\x02'), 3);
    EXPECT_TRUE(sent.contains(QByteArray("\x02"
                                         "B75\x0b",
        5)))
        << sent.toHex().constData();
    EXPECT_EQ(main.MSComm1.inBufferCount(), 0);
}

TEST_F(EndToEnd, InputOutputBoxesRingInWithStatusAndProjectorScores)
{
    struct Case {
        InterfaceType type;
        char press;
        int player;
    } cases[] = {
        { ExternalController, '2', 2 },
        { ExternalController, '\x03', 3 },
        { DotMatrixDisplays, '4', 3 },
        { LCDDisplays, '3', 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        TearDown();
        SetUp();
        frmMain& main = loadOn(c.type);
        startQuestion(main);
        ASSERT_TRUE(main.tmrMainTimer->Enabled());
        main.lblP1Score->setCaption("15");
        feed(QByteArray(1, c.press));
        main.tmrMainTimer->fire();
        EXPECT_EQ(Module1.gintCurrentPlayer, c.player);
        EXPECT_EQ(main.lblStatusBar->Caption(), QStringLiteral("Player %1 Selected!").arg(c.player));
        EXPECT_EQ(ProjectorForm().Label11[0]->Caption(), "15");
        EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
    }
}

TEST_F(EndToEnd, RelayHandshakeThenPollingInBrumwickOneFiftyMode)
{
    Module1.gblnBrumwick150 = true;
    boxes->expect("If you are using your Brumwick-150 to play");
    frmMain& main = loadOn(ExternalController);
    ASSERT_TRUE(main.tmrBrumwick150Relay1On->Enabled());
    ASSERT_TRUE(main.tmrMainTimer->Enabled());
    startQuestion(main);
    drain();

    // The box echoes "N1": the handshake asks "S1" at once, and "N1" again after the loop.
    feed("N1\r\n");
    main.tmrBrumwick150Relay1On->fire();
    EXPECT_EQ(drain(), QByteArray("S1\r\nN1\r\n"));
    // With "S1" out the poll leaves the port to the handshake.
    feed("S1\r\n");
    main.tmrMainTimer->fire();
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_EQ(main.MSComm1.inBufferCount(), 4);
    main.tmrBrumwick150Relay1On->fire();
    EXPECT_EQ(drain(), QByteArray("N1\r\n"));
    // A quiet tick stops the polling; the answer "on" ends the handshake.
    main.tmrBrumwick150Relay1On->fire();
    EXPECT_FALSE(main.tmrMainTimer->Enabled());
    EXPECT_EQ(drain(), QByteArray("S1\r\n"));
    feed("S1\r\n1");
    main.tmrBrumwick150Relay1On->fire();
    EXPECT_FALSE(main.tmrBrumwick150Relay1On->Enabled());

    // Showing the board starts the polling again: "4" is player 3 in this mode, "3" nobody.
    click(main.btnStandbyMode);
    click(main.btnPlayMode);
    ASSERT_TRUE(main.tmrMainTimer->Enabled());
    feed("3");
    main.tmrMainTimer->fire();
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    feed("4");
    main.tmrMainTimer->fire();
    EXPECT_EQ(Module1.gintCurrentPlayer, 3);
}

// The box's answer "1" to "S1" is the relay's state, never player 1: the box answers each
// command byte for byte while the handshake and the poll take turns on the port, the
// handshake first each round as when it sees the echo of "N1" before the poll does.
TEST_F(EndToEnd, TheRelayAnswerIsNoRingIn)
{
    for (const bool questionShown : { false, true }) {
        SCOPED_TRACE(questionShown ? "question shown" : "buzzers disarmed at start-up");
        TearDown();
        SetUp();
        Module1.gblnBrumwick150 = true;
        boxes->expect("If you are using your Brumwick-150 to play");
        Module1.gintSerialComm = ExternalController;
        frmMain& main = load();
        ASSERT_TRUE(main.tmrBrumwick150Relay1On->Enabled());
        Module1.gintPenaltyPoints = 5;
        if (questionShown)
            startQuestion(main);
        else
            ASSERT_FALSE(main.btnBuzzer[0]->isEnabled());
        main.lblP1Score->setCaption("20");

        // Echoes every command written since the last call; "S1" gets the relay's state.
        bool relayOn = false;
        const auto box = [&] {
            const QByteArray written = drain();
            QByteArray answer;
            for (const QByteArray& command : written.split('\n')) {
                const QByteArray name = command.trimmed();
                if (name.isEmpty())
                    continue;
                answer += name + "\r\n";
                relayOn = relayOn || name == "N1";
                if (name == "S1")
                    answer += relayOn ? '1' : '0';
            }
            if (!answer.isEmpty())
                feed(answer);
        };
        for (int round = 0; round < 3; ++round) {
            box();
            if (main.tmrBrumwick150Relay1On->Enabled())
                main.tmrBrumwick150Relay1On->fire();
            for (int poll = 0; poll < 2; ++poll) {
                box();
                if (main.tmrMainTimer->Enabled())
                    main.tmrMainTimer->fire();
            }
        }
        EXPECT_FALSE(main.tmrBrumwick150Relay1On->Enabled());
        EXPECT_TRUE(relayOn);
        EXPECT_EQ(Module1.gintCurrentPlayer, 0);
        EXPECT_EQ(main.lblP1Score->Caption(), "20");
    }
}

TEST_F(EndToEnd, RemoteKeysAndKeyboardKeys)
{
    {
        frmMain& main = loadOn(Brumwick110);
        startQuestion(main);
        Module1.gintRouting[11] = 1;
        type(&main, '5');
        EXPECT_EQ(Module1.gintCurrentPlayer, 0) << "buzzer 5 rings in as slot 5: nobody";
        type(&main, '!');
        EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    }
    TearDown();
    SetUp();
    {
        frmMain& main = loadOn(PelloryQLMB);
        startQuestion(main);
        Module1.gintRouting[20] = 2;
        type(&main, ')');
        EXPECT_EQ(Module1.gintCurrentPlayer, 2);
        EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "11").toText(), "PLAYER 2");
    }
    TearDown();
    SetUp();
    {
        frmMain& main = loadOn(Serial232);
        startQuestion(main);
        type(&main, '!');
        EXPECT_EQ(Module1.gintCurrentPlayer, 0);
        type(&main, '2');
        EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    }
}

// The station learns the remote key's player also where the player buttons do nothing:
// Trivia Mode B, whose turn a skip has left free, with three players and then two.
TEST_F(EndToEnd, RemoteKeyMarksTheStationInTriviaModeB)
{
    for (const int players : { 3, 2 }) {
        SCOPED_TRACE(players);
        frmMain& main = loadOn(PelloryQLMB);
        ASSERT_TRUE(main.MSComm1.portOpen());
        select(main.optGameType[3]);
        select(main.optPlayers[players - 2]);
        Vb::setListIndex(main.cboAutoContinue, 3);
        loadSet(main, writeGameSet(5));
        click(main.btnStart);
        click(main.btnSkipQuestion);
        click(main.btnContinue);
        type(&main, '3');
        const QString line = GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "12").toText();
        if (players == 3) {
            EXPECT_EQ(line, "PLAYER 3");
            EXPECT_EQ(Module1.gintCurrentPlayer, 3);
        } else {
            EXPECT_NE(line, "PLAYER 3") << "the game has no player 3";
            EXPECT_EQ(Module1.gintCurrentPlayer, 0);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(EndToEnd, ConsolesFollowRingInJudgementAndClaim)
{
    frmMain& main = loadOn(Serial232);
    startQuestion(main);
    type(&main, '2');
    ASSERT_EQ(Module1.gintCurrentPlayer, 2);
    click(main.btnQuestionCorrect);
    drain();
    main.img11_Click();
    runClaimAnimations(main);
    EXPECT_EQ(main.lblP2Score->Caption(), "50");
    // The claim's turn marks and scores reach the consoles through their frames.
    main.tmrMainTimer->setEnabled(false);
    SendScoresToConsoles();
    EXPECT_TRUE(drain().contains(QByteArray("\x02"
                                            "B50\x0b",
        5)));
}

TEST_F(EndToEnd, LcdDisplaysGetTheDisplayMessageAndTheScreensAtEveryStep)
{
    frmMain& main = loadOn(LCDDisplays);
    ASSERT_TRUE(Module1.gblnLCDDisplays);
    startQuestion(main);
    drain();
    feed("1");
    main.tmrMainTimer->fire();
    ASSERT_EQ(Module1.gintCurrentPlayer, 1);
    QByteArray sent = drain();
    ASSERT_GE(sent.size(), 114);
    QByteArray message = sent.right(114);
    EXPECT_TRUE(message.startsWith("01^")) << message.constData();
    EXPECT_TRUE(message.contains("^255~~~~~~~^")) << message.constData();
    EXPECT_TRUE(message.endsWith("^139^F^F^F^T")) << "selected";

    click(main.btnQuestionCorrect);
    sent = drain();
    ASSERT_GE(sent.size(), 114);
    EXPECT_TRUE(sent.contains("^139^T^F^F^F")) << "correct: " << sent.constData();

    main.img11_Click();
    runClaimAnimations(main);
    EXPECT_EQ(PlayerScreen(1).lblScore[0]->Caption(), "50");
    const QByteArray claim = drain();
    EXPECT_TRUE(claim.contains("^+000050^255~")) << claim.constData();

    // Game over, then the winner display's end puts the screens back to standby.
    click(main.btnEndGame);
    main.tmrWinner->fire();
    EXPECT_TRUE(isVisibleFlag(PlayerScreen(2).picStandby));
    EXPECT_EQ(PlayerScreen(1).lblScore[0]->Caption(), "");
}

TEST_F(EndToEnd, LedSignsShowTheRingInAndTheClaim)
{
    std::array<PtyPeer, 3> signs;
    for (int i = 0; i < 3; ++i)
        TestEnv::mapPort(5 + i, signs[std::size_t(i)].slavePath());
    Module1.gintDMD1ComPort = 5;
    Module1.gintDMD2ComPort = 6;
    Module1.gintDMD3ComPort = 7;
    frmMain& main = answeredDotMatrixLoad();
    const auto signBytes = [&](int i) {
        QByteArray all;
        for (QByteArray more = signs[std::size_t(i)].readAvailable(50); !more.isEmpty();
             more = signs[std::size_t(i)].readAvailable(50))
            all += more;
        return all;
    };
    EXPECT_TRUE(signBytes(0).contains("Quad"));
    EXPECT_TRUE(signBytes(1).contains("Rivo"));
    select(main.optPlayers[1]);
    startQuestion(main);
    for (int i = 0; i < 3; ++i)
        signBytes(i);

    drain();
    feed("2");
    main.tmrMainTimer->fire();
    ASSERT_EQ(Module1.gintCurrentPlayer, 2);
    const QByteArray rang = signBytes(1);
    EXPECT_TRUE(rang.contains("PLAYER 2  0")) << rang.toHex().constData();
    EXPECT_TRUE(signBytes(0).contains("PLAYER 1  0"));

    click(main.btnQuestionCorrect);
    main.img11_Click();
    runClaimAnimations(main);
    EXPECT_TRUE(signBytes(1).contains("PLAYER 2  50"));
}

TEST_F(EndToEnd, LedSignOnTcpShowsTheRingInAndTheClaim)
{
    LoopbackSign sign;
    ASSERT_TRUE(sign.listening());
    Module1.gintDMD1ComPort = 5; // ignored by a sign on the network, but it marks the sign as fitted
    frmMain& main = answeredDotMatrixLoad([&](frmMain& m) {
        m.Marquee1->setMarqueeConnectMode(1);
        m.Marquee1->setNetworkAddress(QStringLiteral("127.0.0.1"));
        m.Marquee1->setNetworkPort(sign.port());
    });
    ASSERT_TRUE(Module1.gblnMarquee1Connected);
    qsizetype seen = 0;
    const auto signShows = [&](const char* text) {
        const bool shown = pumpUntil([&] { return sign.allReceived().indexOf(text, seen) >= 0; }, 2000);
        seen = sign.allReceived().size();
        return shown;
    };
    EXPECT_TRUE(signShows("Quad"));
    startQuestion(main);

    drain();
    feed("1");
    main.tmrMainTimer->fire();
    ASSERT_EQ(Module1.gintCurrentPlayer, 1);
    EXPECT_TRUE(signShows("PLAYER 1  0")) << sign.allReceived().mid(seen).toHex().constData();

    click(main.btnQuestionCorrect);
    main.img11_Click();
    runClaimAnimations(main);
    EXPECT_TRUE(signShows("PLAYER 1  50")) << sign.allReceived().mid(seen).toHex().constData();
    EXPECT_EQ(sign.connectionCount(), 1) << "the link stays open from the load on";
}

TEST_F(EndToEnd, StationLinesFollowTheClaimAndGameOver)
{
    frmMain& main = loadOn(PelloryQLMB);
    startQuestion(main);
    type(&main, '1');
    ASSERT_EQ(Module1.gintCurrentPlayer, 1);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "10").toText(), "PLAYER 1");
    click(main.btnQuestionCorrect);
    main.img11_Click();
    runClaimAnimations(main);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "10").number, 50);
    main.lblP2Score->setCaption("-20");
    click(main.btnEndGame);
    main.tmrWinner->fire();
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "11").number, -20);
}

// The exit leaves each kind of hardware quiet.
TEST_F(EndToEnd, ExitLeavesTheHardwareQuietForEachInterfaceType)
{
    const QByteArray quietConsoles = Frame('A', "0", '1', '0') + Frame('B', "0", '2', '0') + Frame('C', "0", '3', '0');
    struct Case {
        InterfaceType type;
        bool brumwick150;
        std::function<void(const QByteArray&)> check;
    } cases[] = {
        { Serial232, false, [&](const QByteArray& s) { EXPECT_TRUE(s.endsWith(quietConsoles)); } },
        { Serial485, false, [&](const QByteArray& s) { EXPECT_TRUE(s.endsWith(quietConsoles)); } },
        { ExternalController, false, [](const QByteArray& s) { EXPECT_TRUE(s.endsWith("F0\r\nF0\r\n")); } },
        { ExternalController, true,
            [](const QByteArray& s) {
                EXPECT_TRUE(s.endsWith("F0\r\n"));
                EXPECT_FALSE(s.endsWith("F0\r\nF0\r\n"));
            } },
        { LCDDisplays, false,
            [](const QByteArray& s) {
                ASSERT_GE(s.size(), 4 * 114);
                const QByteArray tail = s.right(4 * 114);
                for (int p = 0; p < 3; ++p)
                    EXPECT_TRUE(tail.mid(p * 114).startsWith(QByteArrayLiteral("0") + char('1' + p) + "^"));
                EXPECT_TRUE(tail.mid(2 * 114).contains("^+000000^"));
                EXPECT_TRUE(tail.right(114).startsWith("04^"));
            } },
        { Brumwick110, false, [](const QByteArray& s) { EXPECT_TRUE(s.isEmpty()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("type %1%2").arg(int(c.type)).arg(c.brumwick150 ? " Brumwick-150" : "").toStdString());
        TearDown();
        SetUp();
        Module1.gblnBrumwick150 = c.brumwick150;
        if (c.brumwick150)
            boxes->expect("If you are using your Brumwick-150 to play");
        frmMain& main = loadOn(c.type);
        main.lblP1Score->setCaption("70");
        main.fileExit_Click();
        c.check(drain());
        EXPECT_FALSE(main.MSComm1.portOpen());
    }
}

TEST_F(EndToEnd, ExitBlanksTheConnectedSignsAndKeepsTheStationLines)
{
    {
        std::array<PtyPeer, 2> signs;
        TestEnv::mapPort(5, signs[0].slavePath());
        TestEnv::mapPort(6, signs[1].slavePath());
        Module1.gintDMD1ComPort = 5;
        Module1.gintDMD2ComPort = 0; // sign 2 has no port: left alone
        Module1.gintDMD3ComPort = 6;
        frmMain& main = answeredDotMatrixLoad();
        ASSERT_TRUE(Module1.gblnMarquee1Connected);
        for (PtyPeer& sign : signs)
            while (!sign.readAvailable(50).isEmpty()) { }
        main.fileExit_Click();
        EXPECT_FALSE(signs[0].readAvailable(200).isEmpty()) << "sign 1 is blanked";
        EXPECT_FALSE(signs[1].readAvailable(200).isEmpty()) << "sign 3 is blanked";
    }
    TearDown();
    SetUp();
    {
        frmMain& main = loadOn(PelloryQLMB);
        main.lblP1Score->setCaption("120");
        main.fileExit_Click();
        EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "10").number, 120);
    }
}

} // namespace
