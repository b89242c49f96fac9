// The two halves of the hardware start, each run on its own against a pseudo-terminal
// that plays the consoles or the input/output box.
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/QormInfo.h"
#include "game/hardware/frmPlayerScreen.h"
#include <QGuiApplication>
#include <QScreen>
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include <QCoreApplication>
#include <QThread>

namespace {
// Runs each half of the hardware start on freshly reset globals and forms. A test sets
// gintSerialComm and any other options first, then calls StartHardwareBeforeShow and, where it
// needs the second half, StartHardwareAfterShow.
class HardwareStartTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry::instance().reset();
        boxes = std::make_unique<ScriptedMessageBoxes>();
        Module1.gintComPort = 4;
        Module1.gintPlayers = 3;
        // Port 4 leads to the pseudo-terminal, so what the game writes can be read from peer, and
        // what peer writes lands in MSComm1's input buffer.
        TestEnv::mapPort(4, peer.slavePath());
    }
    void TearDown() override
    {
        FormRegistry::instance().reset();
        // No event loop runs between tests, so deletions queued with deleteLater are carried out
        // here, before the message boxes and module state go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes.reset();
        ResetModuleState();
    }
    // Bytes written by peer take a moment to reach the port. The wait gives up silently after
    // roughly 200 ms, leaving the test's own expectations to fail.
    void waitForInput(int count)
    {
        for (int i = 0; i < 200 && MainForm().MSComm1.inBufferCount() < count; ++i) QThread::msleep(1);
    }
    PtyPeer peer;
    std::unique_ptr<ScriptedMessageBoxes> boxes;
};
} // namespace

TEST_F(HardwareStartTest, ConsolesGetTheirFirstFrames)
{
    Module1.gintSerialComm = 0;
    StartHardwareBeforeShow();
    frmMain& main = MainForm();
    // Three frames of 8 bytes make the 24. The first is 02, 41 ("A"), 30 (score "0"), 0b 31
    // (colour "1"), 12 30 (light "0"), 03. A longer score would lengthen its frame.
    EXPECT_EQ(peer.read(24, 1000).toHex(),
        QByteArray("024130" "0b31" "1230" "03" "024230" "0b32" "1230" "03" "024330" "0b33" "1230" "03"));
    EXPECT_EQ(peer.line()->baud, 19200u);
    EXPECT_EQ(main.lblStatusBar->Caption(), "Waiting for Player");
    EXPECT_TRUE(main.tmrRotate->Enabled());
    EXPECT_EQ(main.lblHoskCommand->BackColor(), 255);
}

TEST_F(HardwareStartTest, ConsolesWithoutAPort)
{
    Module1.gintSerialComm = 2;
    Module1.gintComPort = 5;
    // The mapped path does not exist, so opening port 5 fails. The second half must then leave the
    // polling timer off.
    TestEnv::mapPort(5, TestEnv::root() + "/no-such-device");
    StartHardwareBeforeShow();
    EXPECT_EQ(MainForm().lblStatusBar->Caption(), "Gameshow hardware not detected.");
    StartHardwareAfterShow();
    EXPECT_FALSE(MainForm().tmrMainTimer->Enabled());
}

TEST_F(HardwareStartTest, DotMatrixBoxAnswersTheQuery)
{
    Module1.gintSerialComm = 3;
    StartHardwareBeforeShow();
    EXPECT_EQ(peer.read(3, 1000), QByteArray("J\r\n"));
    EXPECT_EQ(peer.line()->baud, 9600u);
    // The "?" is found behind a stray byte, and the bytes after it are discarded too. All four
    // must have arrived before the second half runs, or the check for an empty buffer proves
    // nothing.
    peer.write("x?zz");
    waitForInput(4);
    StartHardwareAfterShow();
    EXPECT_TRUE(Module1.gblnDotMatrixPresent);
    EXPECT_EQ(MainForm().MSComm1.inBufferCount(), 0);
    EXPECT_EQ(peer.read(4, 1000), QByteArray("N0\r\n"));
    EXPECT_EQ(MainForm().lblStatusBar->Caption(), "Initializing Dot Matrix");
    EXPECT_TRUE(MainForm().tmrMainTimer->Enabled());
}

TEST_F(HardwareStartTest, DotMatrixBoxWithAnotherAnswer)
{
    Module1.gintSerialComm = 3;
    StartHardwareBeforeShow();
    // Takes the "J" query off the line, so the later empty read shows that the second half sent no
    // "N0".
    peer.read(3, 1000);
    peer.write("x");
    waitForInput(1);
    StartHardwareAfterShow();
    EXPECT_FALSE(Module1.gblnDotMatrixPresent);
    EXPECT_TRUE(peer.readAvailable(30).isEmpty());
    EXPECT_TRUE(MainForm().tmrMainTimer->Enabled());
}

TEST_F(HardwareStartTest, LcdDisplaysGetTheirFirstMessagesThenTheResetRecord)
{
    Module1.gintSerialComm = 4;
    StartHardwareBeforeShow();
    StartHardwareAfterShow();
    // Each record is 114 bytes: players 1 to 3 start at 0, 114 and 228, the reset record at 342.
    // The field at offset 103 is 138 plus the player number, so player 3 has 141 at 228 + 103.
    const QByteArray sent = peer.read(4 * 114, 2000);
    ASSERT_EQ(sent.size(), 4 * 114);
    EXPECT_EQ(sent.mid(103, 3), "139");
    EXPECT_EQ(sent.mid(114 + 103, 3), "140");
    EXPECT_EQ(sent.mid(228 + 103, 3), "141");
    EXPECT_EQ(sent.mid(228, 12), "03^PLAYER 3~");
    EXPECT_EQ(QString::fromLatin1(sent.mid(342)), QormInfo::ResetRecord());
    EXPECT_TRUE(Module1.gblnLCDDisplays);
}

TEST_F(HardwareStartTest, Brumwick150RelayAndReminder)
{
    Module1.gintSerialComm = 1;
    Module1.gblnBrumwick150 = true;
    StartHardwareBeforeShow();
    EXPECT_TRUE(peer.readAvailable(30).isEmpty()); // no "N0" in this mode
    boxes->expect("If you are using your Brumwick-150 to play");
    // The reminder box opens inside this call, so its expectation has to be registered beforehand.
    StartHardwareAfterShow();
    EXPECT_EQ(peer.read(4, 1000), QByteArray("N1\r\n"));
    EXPECT_TRUE(MainForm().tmrBrumwick150Relay1On->Enabled());
}

TEST_F(HardwareStartTest, StationLinesAtStart)
{
    Module1.gintSerialComm = 9;
    // Set before the start, which writes the scores out: value "11" holds player 2's line.
    MainForm().scoreLabel(2)->setCaption("40");
    StartHardwareBeforeShow();
    EXPECT_EQ(MainForm().lblStatusBar->Caption(), "QLMB System");
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Pavoran7", "11").number, 40);
}

TEST_F(HardwareStartTest, PlayerScreensAreArrangedAndShown)
{
    Module1.gintSerialComm = 4;
    Module1.gintLCDResolutions = 2;
    Module1.gintLCDWidth = 800;
    Module1.gintLCDHeight = 600;
    Module1.gintLCDWidthTwips = 12000;
    Module1.gintLCDHeightTwips = 9000;
    StartHardwareBeforeShow();
    StartHardwareAfterShow();
    // Positions are in twips, 15 to a pixel, which also makes the 800 pixel screen 12000 wide.
    const int sw = QGuiApplication::primaryScreen()->geometry().width() * 15;
    for (int p = 1; p <= 3; ++p) {
        frmPlayerScreen& s = PlayerScreen(p);
        EXPECT_TRUE(s.isVisible());
        // The screens stand side by side from twice the primary width. With a 1920 pixel primary,
        // sw is 28800 and player 2 starts at 57600 + 12000 = 69600.
        EXPECT_EQ(s.Left(), 2 * sw + (p - 1) * 12000);
        EXPECT_EQ(s.Width(), 12000);
        EXPECT_EQ(s.picStandby->width(), 800);
        EXPECT_EQ(s.lblScore[0]->font().pointSize(), 150);
    }
    // A style's font size changes the name only.
    Module1.gudtScreenText[0] = ScreenText { "Arial", 48, false, true, 255, 65280 };
    // Applies the style record to the screens: its size 48 reaches the name, while the score keeps
    // 150 but takes the text colour.
    SetPlayerScreenColors();
    EXPECT_EQ(PlayerScreen(1).lblPlayerName[0]->font().pointSize(), 48);
    EXPECT_EQ(PlayerScreen(1).lblScore[0]->font().pointSize(), 150);
    EXPECT_EQ(PlayerScreen(1).BackColor(), 255);
    EXPECT_EQ(PlayerScreen(1).lblScore[0]->ForeColor(), 65280);

    SetPlayerScreenScore(2, "75");
    EXPECT_EQ(PlayerScreen(2).lblScore[0]->Caption(), "75");
    // Standby clears the "75" just set and puts the default player names back.
    ShowPlayerScreensStandby();
    EXPECT_EQ(PlayerScreen(2).lblScore[0]->Caption(), "");
    EXPECT_EQ(PlayerScreen(3).lblPlayerName[0]->Caption(), "PLAYER 3");
    EXPECT_TRUE(Controls::isVisibleFlag(PlayerScreen(3).picStandby));
}
