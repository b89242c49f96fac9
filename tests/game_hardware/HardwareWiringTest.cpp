// The hardware routines on the main window's serial port, with a pseudo-terminal playing
// the consoles or the input/output box byte for byte. Timers are driven by calling their
// handlers.
#include "game/engine/GameFlowState.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/core/Processes.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QThread>

namespace {

// Takes the place of the process starter and runs nothing. A call adds one list to starts, the
// program path first and the arguments after it, and reports success, so starts[0][1] is the first
// argument of the first start.
class RecordingLauncher final : public Processes::Launcher {
public:
    bool start(const QString& path, const QStringList& arguments, const QString&) override
    {
        starts << (QStringList { path } + arguments);
        return true;
    }
    QList<QStringList> starts;
};

class HardwareWiringTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // The reset comes before gintComPort is set, or it could wipe the port number. Port 3
        // leads to the slave end of the pseudo-terminal, so what the main window writes comes out
        // at peer.
        ResetModuleState();
        FormRegistry::instance().reset();
        boxes = std::make_unique<ScriptedMessageBoxes>();
        Hardware::setLauncher(&launcher);
        Module1.gintComPort = 3;
        TestEnv::mapPort(3, peer.slavePath());
    }
    void TearDown() override
    {
        // The launcher is a member of this fixture and dies with it, so the pointer to it is taken
        // back first.
        Hardware::setLauncher(nullptr);
        FormRegistry::instance().reset();
        // Objects handed to deleteLater wait for an event loop; this call frees them now, so that
        // no form of one test lives on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes.reset();
        ResetModuleState();
    }

    // Opens port 3 before the timer handlers are connected. Tests that need a closed port call
    // MainForm() themselves.
    frmMain& openMain(const QString& settings = QStringLiteral("19200,n,8,1"))
    {
        frmMain& main = MainForm();
        main.MSComm1.setCommPort(3);
        main.MSComm1.setSettings(settings);
        main.MSComm1.setInputLen(1);
        EXPECT_EQ(main.MSComm1.open(), SerialLine::Status::Ok);
        Hardware::ConnectHardwareTimers(main);
        return main;
    }

    // Lets the port's bytes reach the main window's side before a handler reads them.
    void feed(const QByteArray& bytes)
    {
        // The wait ends when the buffer holds at least as many bytes as were written, or after
        // about 200 ms without an error. It counts the whole buffer, so bytes left from an earlier
        // feed would end it too soon: run the handler that reads them before feeding again. A
        // failed write leaves this helper only, not the test that called it.
        ASSERT_TRUE(peer.write(bytes));
        for (int i = 0; i < 200 && MainForm().MSComm1.inBufferCount() < bytes.size(); ++i)
            QThread::msleep(1);
    }

    PtyPeer peer;
    RecordingLauncher launcher;
    std::unique_ptr<ScriptedMessageBoxes> boxes;
};

} // namespace

TEST_F(HardwareWiringTest, PlayerLightsAndResetFramesGoldenBytes)
{
    openMain();
    // Three frames of 8 bytes: 02, the letter A to C (41 to 43), "0", 0b with a digit, 12 with a
    // digit, 03. For player 2 the digit after 12 is "3" (33) in the second frame and "0" (30) in
    // the others; the reset frames have "0" in all three.
    SetPlayerLights(2);
    EXPECT_EQ(peer.read(24, 1000).toHex(),
        QByteArray("024130" "0b31" "1230" "03" "024230" "0b32" "1233" "03" "024330" "0b33" "1230" "03"));
    SendConsoleResetFrames();
    EXPECT_EQ(peer.read(24, 1000).toHex(),
        QByteArray("024130" "0b31" "1230" "03" "024230" "0b32" "1230" "03" "024330" "0b33" "1230" "03"));
}

TEST_F(HardwareWiringTest, SelectPlayerOnConsolesMarksTheCurrentPlayer)
{
    frmMain& main = openMain();
    Module1.gintSerialComm = 0;
    Module1.gintCurrentPlayer = 2;
    // The captions go out as text, so a frame's length follows the score: "10" and "75" make
    // frames of 9 bytes, "0" one of 8, together the 26 read below. The current player's frame has
    // "1" after 0b and "3" after 12, the other two have "3" and "0".
    main.lblP1Score->setCaption("10");
    main.scoreLabel(2)->setCaption("75");
    main.scoreLabel(3)->setCaption("0");
    SelectPlayerOnConsoles();
    EXPECT_EQ(peer.read(26, 1000).toHex(),
        QByteArray("02413130" "0b33" "1230" "03" "02423735" "0b31" "1233" "03" "024330" "0b33" "1230" "03"));
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 2 Selected!");
    // Colours are numbers with red in the lowest byte: 255 is red, 65535 yellow, 65280 green.
    EXPECT_EQ(main.scoreLabel(2)->BackColor(), 255);
    EXPECT_EQ(main.scoreLabel(1)->BackColor(), 65535);
    EXPECT_EQ(main.lblHoskCommand->BackColor(), 65535);

    Module1.gintCurrentPlayer = 3;
    // Sending the scores names the current player in the status line too, but turns the command
    // label green where the selection left it yellow.
    SendScoresToConsoles();
    EXPECT_EQ(main.lblHoskCommand->BackColor(), 65280);
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 3 Selected!");
}

TEST_F(HardwareWiringTest, ClosedPortNamesThePort)
{
    frmMain& main = MainForm();
    Module1.gintComPort = 12;
    Module1.gintCurrentPlayer = 1;
    // The message takes its number from gintComPort. The light and colour codes are worked out
    // although nothing can be sent.
    SelectPlayerOnConsoles();
    EXPECT_EQ(main.lblStatusBar->Caption(), "Cannot Open Com12:");
    EXPECT_EQ(Module1.gintPlayerLight1, '3');
    EXPECT_EQ(main.mstrConsoleColor2, "3");
}

TEST_F(HardwareWiringTest, ExternalControllerPollEchoAndPenalty)
{
    frmMain& main = openMain(QStringLiteral("9600,n,8,1"));
    Module1.gintSerialComm = 1;
    Module1.gintPenaltyPoints = 5;
    main.scoreLabel(2)->setCaption("100");
    // Disarms the three buzzers, so that a ring-in costs points and does not take the floor.
    SetDuzoreDtates(false, false, false);
    main.tmrMainTimer->fire();
    EXPECT_TRUE(peer.readAvailable(20).isEmpty());
    // The poll goes out on the second tick and then on every third, so the tick that reads the
    // input further down sends none.
    main.tmrMainTimer->fire();
    EXPECT_EQ(peer.read(4, 1000), QByteArray("I0\r\n"));
    EXPECT_EQ(main.lblStatusBar->Caption(), "Waiting for Player Buzzer...");
    // The echo of a flasher command rings in nobody; "2" on a disarmed buzzer costs points.
    feed("T1\r\n2");
    main.tmrMainTimer->fire();
    EXPECT_EQ(main.scoreLabel(2)->Caption(), "95");
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
}

TEST_F(HardwareWiringTest, DotMatrixPenaltyOnlyWithTheFlag)
{
    frmMain& main = openMain(QStringLiteral("9600,n,8,1"));
    Module1.gintSerialComm = 3;
    Module1.gintPenaltyPoints = 5;
    main.scoreLabel(2)->setCaption("100");
    SetDuzoreDtates(false, false, false);
    feed("2");
    main.tmrMainTimer->fire();
    // Without the flag the ring-in is read and costs nothing. The 95 below, not 90, shows that
    // this first "2" was used up here and not charged later.
    EXPECT_EQ(main.scoreLabel(2)->Caption(), "100");
    Module1.gblnPlayer2Penalty = true;
    feed("2");
    main.tmrMainTimer->fire();
    EXPECT_EQ(main.scoreLabel(2)->Caption(), "95");
}

TEST_F(HardwareWiringTest, FlasherAndResetExternalController)
{
    frmMain& main = openMain(QStringLiteral("9600,n,8,1"));
    Module1.gintSerialComm = 1;
    Module1.gintCurrentPlayer = 2;
    // Sends the reset command and starts the flasher timer, whose tick sends "T" with the current
    // player's number.
    ResetExternalController();
    EXPECT_EQ(peer.read(4, 1000), QByteArray("N0\r\n"));
    EXPECT_TRUE(main.tmrExternalCtrlFlasher->Enabled());
    main.tmrExternalCtrlFlasher->fire();
    EXPECT_EQ(peer.read(4, 1000), QByteArray("T2\r\n"));
}

TEST_F(HardwareWiringTest, RelayHandshakeOverThePort)
{
    frmMain& main = openMain(QStringLiteral("9600,n,8,1"));
    main.tmrMainTimer->setEnabled(true);
    main.tmrBrumwick150Relay1On->setEnabled(true);
    // The first tick turns the main timer off, since its handler reads the same port and could
    // take the answer, and asks with "S1".
    main.tmrBrumwick150Relay1On->fire();
    EXPECT_FALSE(main.tmrMainTimer->Enabled());
    EXPECT_EQ(peer.read(4, 1000), QByteArray("S1\r\n"));
    // The echo of the question comes first, then the answer: the "1" after the line end counts,
    // the one in "S1" does not.
    feed("S1\r\n1");
    main.tmrBrumwick150Relay1On->fire();
    EXPECT_FALSE(main.tmrBrumwick150Relay1On->Enabled());
    EXPECT_TRUE(peer.readAvailable(20).isEmpty());
    // The end of the handshake does not turn polling on again.
    EXPECT_FALSE(main.tmrMainTimer->Enabled());
}

TEST_F(HardwareWiringTest, ClearCommBufferKeepsThePollingState)
{
    frmMain& main = openMain();
    feed("xyz");
    // Clearing must leave the timer as it found it, so both states are tried; starting it here
    // would resume polling that another routine had stopped.
    main.tmrMainTimer->setEnabled(false);
    ClearCommBuffer();
    EXPECT_FALSE(main.tmrMainTimer->Enabled());
    EXPECT_EQ(main.MSComm1.inBufferCount(), 0);
    main.tmrMainTimer->setEnabled(true);
    ClearCommBuffer();
    EXPECT_TRUE(main.tmrMainTimer->Enabled());
}

TEST_F(HardwareWiringTest, QormInfoOnThePortAndThroughTheBridge)
{
    frmMain& main = openMain(QStringLiteral("9600,n,8,1"));
    // lblPlayer1 counts from 0 and scoreLabel from 1, so both lines set up player 2.
    main.lblPlayer1[1]->setCaption("Sam");
    main.scoreLabel(2)->setCaption("1200");
    Module1.gudtScreenText[1].FontName = "Arial";
    Module1.gudtScreenText[1].FontSize = 48;
    Module1.gudtScreenText[1].FontBold = true;
    Module1.gdblQormColor1 = 255;
    Module1.gstrQormCode = "140";
    Module1.gblnQormSelected = true;
    SendQormInfo(2);
    // The fields have fixed widths, padded with "~" and parted by "^": player 2, name 10, score 7
    // with its sign, two numbers of 10, font name 50, size 3, two flags, code 3 and four flags.
    // That is 101 characters and 13 separators, 114 in all.
    EXPECT_EQ(peer.read(114, 1000),
        QByteArray("02^Sam~~~~~~~^+001200^255~~~~~~~^0~~~~~~~~~^Arial~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~^048^T^F^"
                   "140^F^F^F^T"));
    // The flag counts for one message and is cleared once that has gone out.
    EXPECT_FALSE(Module1.gblnQormSelected);

    // Port closed, bridge support on: the bridge gets the message as one argument, and
    // only when the program is there.
    main.MSComm1.close();
    Module1.gblnNuvoSupport = true;
    SendQormInfo(2);
    EXPECT_TRUE(launcher.starts.isEmpty());
    const QString bridge = QDir(programDir()).filePath("Vellicast.exe");
    QFile f(bridge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    // An empty code goes out as "999" and is stored back in gstrQormCode.
    Module1.gstrQormCode = "";
    SendQormInfo(1);
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].size(), 2);
    EXPECT_TRUE(launcher.starts[0][1].startsWith("01^"));
    EXPECT_EQ(launcher.starts[0][1].size(), 114);
    // The part before the code takes indexes 0 to 101, so the "^" at 102 opens the field and the
    // code fills 103 to 105.
    EXPECT_EQ(launcher.starts[0][1].mid(102, 5), "^999^");
    EXPECT_EQ(Module1.gstrQormCode, "999");
}

TEST_F(HardwareWiringTest, QormInfoLengthBoxClearsFlags)
{
    frmMain& main = openMain();
    // With its sign this score has 8 characters where the field holds 7, so the message comes to
    // 115 instead of 114. It is not sent, yet the flag is cleared as after a good one.
    main.scoreLabel(1)->setCaption("1000000");
    Module1.gstrQormCode = "139";
    Module1.gblnQormCorrect = true;
    boxes->expect("Message Length Incorrect: 115");
    SendQormInfo(1);
    EXPECT_FALSE(Module1.gblnQormCorrect);
    EXPECT_TRUE(peer.readAvailable(20).isEmpty());
}

TEST_F(HardwareWiringTest, StationLinesAndRemoteKeyMarker)
{
    frmMain& main = MainForm();
    main.scoreLabel(1)->setCaption("1200");
    main.scoreLabel(2)->setCaption("-300");
    main.scoreLabel(3)->setCaption("x");
    WriteStationScoreLines();
    const QString key = QStringLiteral("Software\\Pavoran7");
    // Values "10", "11" and "12" belong to players 1, 2 and 3. A score that is not a number is
    // written as 0.
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, key, "10").number, 1200);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, key, "11").number, -300);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, key, "12").number, 0);

    // The marker follows a ring-in the game takes: Trivia Mode C with a question up.
    Module1.gintSerialComm = 9;
    Module1.gintGameType = 5;
    Module1.gintPlayers = 2;
    main.picQuestion->show();
    // Each remote key first leads to the slot of its own number; key 7 is then turned to slot 2,
    // so pressing it must select player 2.
    for (int r = 1; r <= 20; ++r) Module1.gintRouting[std::size_t(r)] = std::int16_t(r);
    Module1.gintRouting[7] = 2;
    SelectPlayerByRemoteKey(0, 7);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, key, "11").text, "PLAYER 2");
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    SelectPlayerByRemoteKey(0, 5); // routed to slot 5: nobody
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);

    // A key for a slot the game does not have marks no station.
    Module1.gintCurrentPlayer = 0;
    Module1.gintRouting[8] = 3;
    SelectPlayerByRemoteKey(0, 8);
    EXPECT_NE(GetRegistryValue(HKEY_CURRENT_USER, key, "12").text, "PLAYER 3");
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
}

// The station marks the remote key's player and makes it current whatever the player
// button did with the key (it acts only on a question of Trivia Mode C); not under the
// winner display.
TEST_F(HardwareWiringTest, RemoteKeyMarksItsStationInEveryGameType)
{
    frmMain& main = openMain();
    const QString key = QStringLiteral("Software\\Pavoran7");
    Module1.gintSerialComm = 9;
    Module1.gintPlayers = 3;
    for (int r = 1; r <= 20; ++r) Module1.gintRouting[std::size_t(r)] = std::int16_t(r);
    for (int type = 1; type <= 5; ++type) {
        for (const bool questionShown : { false, true }) {
            SCOPED_TRACE(QStringLiteral("game type %1, question %2").arg(type).arg(questionShown).toStdString());
            Module1.gintGameType = std::int16_t(type);
            main.picQuestion->setVisible(questionShown);
            Module1.gintCurrentPlayer = 0;
            // Overwrites the marker of the pass before; otherwise an old "PLAYER 3" would let the
            // check succeed though the key did nothing.
            WriteStationScoreLines();
            SelectPlayerByRemoteKey(0, 3);
            EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, key, "12").text, "PLAYER 3");
            EXPECT_EQ(Module1.gintCurrentPlayer, 3);
        }
    }
    Show::State().gameOverShown = true;
    Module1.gintCurrentPlayer = 0;
    WriteStationScoreLines();
    SelectPlayerByRemoteKey(0, 3);
    EXPECT_NE(GetRegistryValue(HKEY_CURRENT_USER, key, "12").text, "PLAYER 3");
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    main.MSComm1.close();
}

TEST_F(HardwareWiringTest, BuzzerArming)
{
    frmMain& main = MainForm();
    // The arguments are players 1 to 3 in order, while the buttons count from 0.
    SetDuzoreDtates(true, false, true);
    EXPECT_TRUE(main.btnBuzzer[0]->isEnabled());
    EXPECT_FALSE(main.btnBuzzer[1]->isEnabled());
    EXPECT_TRUE(main.btnBuzzer[2]->isEnabled());
}

TEST_F(HardwareWiringTest, Serial232PollAndLockedOutReply)
{
    frmMain& main = openMain();
    Module1.gintSerialComm = 0;
    Module1.gintLedSpeed = 5;
    Module1.gintPenaltyPoints = 10;
    Module1.gblnPlayer1Penalty = true;
    main.scoreLabel(1)->setCaption("40");
    main.scoreLabel(3)->setCaption("7");
    SetDuzoreDtates(false, false, false);
    main.tmrRotate->setEnabled(true);
    // The character's low bits name the players: "5" is 35 hex, bits 101, players 1 and 3. The
    // literal is split because "\x035" would be read as one escape.
    feed(QByteArray("\x03" "5", 2));
    main.tmrMainTimer->fire();
    EXPECT_FALSE(main.tmrRotate->Enabled());
    EXPECT_EQ(main.lblStatusBar->Caption(), "Waiting for Player Buzzer...");
    // A: frame with TAB; B and C: no TAB, then the second ETX.
    const QByteArray sent = peer.read(8 + 3 + 8 + 3 + 8 + 3, 1000);
    // The frame still carries 40 (34 30): the penalty found in the same tick lowers the score only
    // after this frame was made.
    EXPECT_EQ(sent.left(8).toHex(), QByteArray("0241" "3430" "1233" "09" "03"));
    EXPECT_TRUE(sent.endsWith(QByteArray("\x03\x03", 2)));
    // Bits of players 1 and 3, both locked out: only player 1's penalty is on.
    EXPECT_EQ(main.scoreLabel(1)->Caption(), "30");
    EXPECT_EQ(main.scoreLabel(3)->Caption(), "7");
    EXPECT_EQ(main.secondScoreLabel(1)->Caption(), "30");
}

// A window over the boards (a Showcue picture, a dialog, the answer window) takes the main
// window's input, not the consoles': an armed buzzer still rings in, with no penalty, and
// the consoles and the status line keep showing who holds the floor.
TEST_F(HardwareWiringTest, ArmedConsolesRingInUnderACoveringWindow)
{
    frmMain& main = openMain();
    Module1.gintSerialComm = 0;
    Module1.gintPlayers = 2;
    Module1.gintPenaltyPoints = 10;
    Module1.gblnPlayer2Penalty = true;
    main.scoreLabel(2)->setCaption("40");
    SetDuzoreDtates(true, true, true);
    // Stands for the covering window: a disabled main window takes no input, but its timer handler
    // still has to read the port.
    main.setEnabled(false);
    feed(QByteArray("\x03" "2", 2));
    main.tmrMainTimer->fire();
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    // Penalty points and flag are both set, so the unchanged 40 shows that an armed ring-in is not
    // charged.
    EXPECT_EQ(main.scoreLabel(2)->Caption(), "40");

    // The next poll lights the floor holder's console, as the status line tells.
    main.tmrMainTimer->fire();
    EXPECT_EQ(main.lblStatusBar->Caption(), "Player 2 Selected!");
    main.MSComm1.close();
}

TEST_F(HardwareWiringTest, ClosedPortIsRetriedAndReported)
{
    frmMain& main = MainForm();
    Hardware::ConnectHardwareTimers(main);
    Module1.gintSerialComm = 0;
    Module1.gintComPort = 6;
    TestEnv::mapPort(6, TestEnv::root() + "/absent");
    main.tmrMainTimer->fire();
    EXPECT_EQ(main.lblStatusBar->Caption(), "Game Show System Not Detected!");
    TestEnv::mapPort(6, peer.slavePath());
    // A failed opening is not final: the next tick tries again, and by now the port leads to the
    // pseudo-terminal.
    main.tmrMainTimer->fire();
    EXPECT_TRUE(main.MSComm1.portOpen());
    EXPECT_EQ(peer.line()->baud, 19200u);
}
