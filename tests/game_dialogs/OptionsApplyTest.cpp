// Apply of the options dialog: the globals in their order, the serial hardware reopened
// only for a changed port, and the LCD screens.
#include <gtest/gtest.h>

#include "game/dialogs/OptionsApply.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "platform/core/SerialLine.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"

#include <QFile>

namespace {
class RecordedDevices final : public OptionsDevices {
public:
    SerialLine port;
    QStringList log;
    // The answer LoadBackgroundMusicList gives; false plays a folder without music.
    bool musicFound = false;

    SerialLine& MSComm1() override { return port; }
    // Gives each player a different caption, 100, 200 and 300 for players 1 to 3, so the greeting
    // sent to the consoles shows whose score went where.
    QString scoreCaption(int player) override { return QString::number(player * 100); }
    void setStatusBar(const QString& text) override { log << QStringLiteral("status ") + text; }
    void showPlayer1Selected() override { log << QStringLiteral("player 1 red"); }
    void enableMainTimer() override { log << QStringLiteral("main timer"); }
    void setPlayerScreensTop(int top) override { log << QStringLiteral("top %1").arg(top); }
    void SetPlayerScreenColors() override { log << QStringLiteral("screen colours"); }
    void ArrangePlayerScreens() override { log << QStringLiteral("arrange"); }
    void StopBackgroundMusic() override { log << QStringLiteral("stop music"); }
    bool LoadBackgroundMusicList() override
    {
        // Logged before the answer is given, so a search that finds nothing is recorded as well.
        log << QStringLiteral("music list");
        return musicFound;
    }
};
} // namespace

class OptionsApplyTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // Module1 is global and outlives a test, so it is reset first; the values below must come
        // after, or the reset would undo them.
        ResetModuleState();
        Module1.gintGameType = 3;
        // Port 1 and comPortElement 0 below mean the same port, because the element counts from
        // zero. The defaults therefore describe an unchanged port, and a test that wants a change
        // picks another element.
        Module1.gintComPort = 1;
        Module1.gintLCDResolutions = 1;
        // The lights are characters, not numbers: they return as the last digit of each console's
        // greeting, 1 for the first player and 0 for the other two.
        Module1.gintPlayerLight1 = '1';
        Module1.gintPlayerLight2 = '0';
        Module1.gintPlayerLight3 = '0';
        choices.comPortElement = 0;
        // Resolution 1 and element 0 below agree in the same way, so no resolution change is
        // pending unless a test makes one.
        choices.loadedLCDResolution = 1;
        choices.lcdResolutionElement = 0;
        // Routes every buzzer to itself: index i stands for number i + 1, so index 19 becomes 20
        // in gintRouting[20].
        for (int i = 0; i < 20; ++i)
            choices.routingIndex[i] = i;
    }
    OptionsChoices choices;
    RecordedDevices devices;
};

TEST_F(OptionsApplyTest, CopiesTheControlsIntoTheGlobals)
{
    choices.routingIndex[0] = 2; // buzzer 1 rings in as 3
    choices.screenAdjust = -450;
    choices.ledEffect = 2;
    choices.ledSpeed = 7;
    choices.mics = true;
    choices.interfaceType = Serial485;
    // These elements are port numbers as they stand, without the step of one that comPortElement
    // has: 4 gives port 4 and 0 gives 0, while -1 keeps the port already set, here the 9 below.
    choices.dmdPortElement = { 4, -1, 0 };
    Module1.gintDMD2ComPort = 9;
    choices.pictureTimerIndex = 15;
    choices.fullScreenGameBoard = true;
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gintRouting[1], 3);
    EXPECT_EQ(Module1.gintRouting[20], 20);
    EXPECT_EQ(Module1.gintLCDScreensTop, -450);
    EXPECT_EQ(Module1.gintLedEffects, 2);
    EXPECT_EQ(Module1.gintLedSpeed, 7);
    EXPECT_TRUE(Module1.gblnMicsOnWithBuzzer);
    EXPECT_EQ(Module1.gintSerialComm, Serial485);
    EXPECT_EQ(Module1.gintDMD1ComPort, 4);
    EXPECT_EQ(Module1.gintDMD2ComPort, 9);
    EXPECT_EQ(Module1.gintDMD3ComPort, 0);
    EXPECT_EQ(Module1.gintQPXPictureTimer, 20);
    EXPECT_TRUE(Module1.gblnFullScreenGameBoard);
    // Only the type changed, on the same port: no device is touched.
    EXPECT_EQ(devices.log, QStringList { QStringLiteral("top -450") });
    EXPECT_FALSE(devices.port.portOpen());
}

TEST_F(OptionsApplyTest, ANewPortGreetsTheConsolesOneElementAtATime)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.isOpen());
    // The mapping must exist before ApplyOptions runs, since that call opens the port. Element 3
    // below selects port 4.
    TestEnv::mapPort(4, peer.slavePath());
    choices.interfaceType = Serial232;
    choices.comPortElement = 3;
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gintComPort, 4);
    ASSERT_TRUE(devices.port.portOpen());
    EXPECT_EQ(devices.port.settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(devices.port.inputLen(), 1);
    // The speed is checked at the peer's end too, so the settings must have reached the line and
    // not just the SerialLine object.
    EXPECT_EQ(peer.line()->baud, 19200u);
    // One message per player, from \x02 to \x03. The literal is split after \x02, \x0B and \x12
    // because a hex escape swallows every hex digit that follows: "\x0B1" would be read as a
    // single character.
    const QByteArray expected = QByteArrayLiteral("\x02"
                                                  "A100\x0B"
                                                  "1\x12"
                                                  "1\x03"
                                                  "\x02"
                                                  "B200\x0B"
                                                  "3\x12"
                                                  "0\x03"
                                                  "\x02"
                                                  "C300\x0B"
                                                  "3\x12"
                                                  "0\x03");
    // Compared as hex so that a mismatch prints its control bytes legibly.
    EXPECT_EQ(peer.read(expected.size(), 2000).toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(devices.log.contains(QStringLiteral("status Player 1 Selected!")));
    EXPECT_TRUE(devices.log.contains(QStringLiteral("player 1 red")));
    EXPECT_FALSE(devices.log.contains(QStringLiteral("main timer")));
}

TEST_F(OptionsApplyTest, ExternalControllerStartsWithN0UnlessBrumwick150)
{
    for (bool brumwick : { false, true }) {
        RecordedDevices local;
        PtyPeer peer;
        TestEnv::mapPort(5, peer.slavePath());
        // The pass before left port 5 here; without going back to 1, the second pass would see no
        // change and open nothing.
        Module1.gintComPort = 1;
        Module1.gblnBrumwick150 = brumwick;
        choices.interfaceType = ExternalController;
        choices.brumwick150 = brumwick;
        choices.comPortElement = 4;
        ApplyOptions(choices, local);
        ASSERT_TRUE(local.port.portOpen()) << brumwick;
        EXPECT_EQ(local.port.settings(), QStringLiteral("9600,n,8,1"));
        // Silence can only be shown by waiting it out, so the pass that expects nothing is given
        // 50 instead of 2000.
        EXPECT_EQ(peer.readAvailable(brumwick ? 50 : 2000), brumwick ? QByteArray() : QByteArrayLiteral("N0\r\n"));
        EXPECT_TRUE(local.log.contains(QStringLiteral("main timer")));
    }
}

TEST_F(OptionsApplyTest, APortThatWillNotOpenIsReportedAndNothingIsSent)
{
    // A path that does not exist under the test's own folder makes the open fail whatever ports
    // the machine has.
    TestEnv::mapPort(7, TestEnv::root() + QStringLiteral("/no-such-device"));
    choices.interfaceType = Serial232;
    choices.comPortElement = 6;
    ApplyOptions(choices, devices);
    // The chosen port is kept in the globals even though it could not be opened.
    EXPECT_EQ(Module1.gintComPort, 7);
    EXPECT_TRUE(devices.log.contains(QStringLiteral("status Cannot Open Com7:")));
    EXPECT_FALSE(devices.log.contains(QStringLiteral("player 1 red")));
}

TEST_F(OptionsApplyTest, PortChangesOutsideTriviaModesOrForClosedLcdTouchNoDevice)
{
    for (int gameType : { 1, 2 }) {
        RecordedDevices local;
        Module1.gintGameType = static_cast<std::int16_t>(gameType);
        // Set back on each pass so that element 6, port 7, is a change every time.
        Module1.gintComPort = 1;
        choices.interfaceType = Serial232;
        choices.comPortElement = 6;
        ApplyOptions(choices, local);
        EXPECT_EQ(Module1.gintComPort, 7);
        // The whole log is compared: a try at opening the port would have added a status line. The
        // screens' top is still set, to the default adjustment of 0.
        EXPECT_EQ(local.log, QStringList { QStringLiteral("top 0") }) << gameType;
    }
    RecordedDevices lcd;
    // The element is still 6 from the loop, so the port changes here as well, now with the LCD
    // screens as the interface.
    Module1.gintGameType = 4;
    Module1.gintComPort = 1;
    choices.interfaceType = LCDDisplays;
    ApplyOptions(choices, lcd);
    EXPECT_EQ(lcd.log, QStringList { QStringLiteral("top 0") });
}

TEST_F(OptionsApplyTest, Brumwick150WinsTheTypeAfterThePortStepsUsedTheSelectedOne)
{
    PtyPeer peer;
    TestEnv::mapPort(3, peer.slavePath());
    choices.interfaceType = Serial485;
    choices.brumwick150 = true;
    choices.comPortElement = 2;
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gintSerialComm, ExternalController);
    EXPECT_TRUE(Module1.gblnBrumwick150);
    // An external controller would have been opened at 9600, so 19200 shows that the port was set
    // up for Serial485 before the type was replaced.
    EXPECT_EQ(devices.port.settings(), QStringLiteral("19200,n,8,1"));
}

TEST_F(OptionsApplyTest, BackgroundMusicModes)
{
    const QString song = TestEnv::root() + QStringLiteral("/song.mp3");
    QFile file(song);
    // Only the file's existence matters here, so it is left empty.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Single file, present: mode 2, nothing started or stopped.
    Module1.gstrBgMusicFileName = song;
    choices.backgroundMusic = 2;
    choices.backgroundMusicLabel = QStringLiteral("song.mp3");
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gintBackgroundMusic, 2);
    EXPECT_FALSE(devices.log.contains(QStringLiteral("stop music")));

    // Single file that has gone: dropped.
    QFile::remove(song);
    ApplyOptions(choices, devices);
    // The choice still asks for mode 2; the missing file alone turns the mode to 0 and clears the
    // name.
    EXPECT_EQ(Module1.gintBackgroundMusic, 0);
    EXPECT_TRUE(Module1.gstrBgMusicFileName.isEmpty());

    // Single file with an empty label: music stops.
    Module1.gblnMusicPlaying = true;
    choices.backgroundMusicLabel.clear();
    ApplyOptions(choices, devices);
    EXPECT_TRUE(devices.log.contains(QStringLiteral("stop music")));
    EXPECT_FALSE(Module1.gblnMusicPlaying);

    // Folder without music: mode 0, playback off; with music: mode 1 from the first file.
    choices.backgroundMusic = 1;
    // Switched on again because the step before turned it off; otherwise the check below would
    // pass without ApplyOptions doing anything.
    Module1.gblnMusicPlaying = true;
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gintBackgroundMusic, 0);
    EXPECT_FALSE(Module1.gblnMusicPlaying);
    devices.musicFound = true;
    // Starts away from 0 so that the return to the first file can be seen.
    Module1.gintMusicIndex = 4;
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gintBackgroundMusic, 1);
    EXPECT_TRUE(Module1.gblnMusicPlaying);
    EXPECT_EQ(Module1.gintMusicIndex, 0);
}

TEST_F(OptionsApplyTest, ScreenStylesOnlyWhileTheScreensAreInUseAndEveryResolutionChangeArranges)
{
    choices.styles[2].FontName = QStringLiteral("Arial");
    choices.styles[2].FontSize = 64;
    choices.styles[2].ForeColor = 255;
    // A font unlike the chosen one, so that a style copied too early would show.
    Module1.gudtScreenText[2].FontName = QStringLiteral("Comic Sans MS");
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gudtScreenText[2].FontName, QStringLiteral("Comic Sans MS"));
    EXPECT_FALSE(devices.log.contains(QStringLiteral("screen colours")));

    Module1.gblnLCDDisplays = true;
    choices.lcdResolutionElement = 2;
    ApplyOptions(choices, devices);
    // The same choices applied again still arrange the screens, though gintLCDResolutions is
    // already 3: loadedLCDResolution in the choices is still 1 and differs from the selection.
    ApplyOptions(choices, devices);
    EXPECT_EQ(Module1.gudtScreenText[2].FontName, QStringLiteral("Arial"));
    EXPECT_EQ(Module1.gudtScreenText[2].FontSize, 64);
    EXPECT_EQ(Module1.gudtScreenText[2].ForeColor, 255);
    EXPECT_EQ(Module1.gintLCDResolutions, 3);
    EXPECT_EQ(Module1.gintLCDWidth, 1024);
    // The height is kept in twips, 15 to a pixel: 768 pixels make 11520.
    EXPECT_EQ(Module1.gintLCDHeightTwips, 768 * 15);
    // The log spans all three calls; the first, with the resolution unchanged and the screens not
    // in use, adds neither entry.
    EXPECT_EQ(devices.log.count(QStringLiteral("arrange")), 2);
    EXPECT_EQ(devices.log.count(QStringLiteral("screen colours")), 2);
}
