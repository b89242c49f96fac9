/*
 * Copies the dialog's choices into Module1 and carries out what follows from them on the devices.
 * ApplyOptions runs the steps in order: board options, music, interface and ports, screen styles,
 * resolution, and last the Brumwick-150 group. The steps share their results through Module1, so a
 * later one reads what an earlier one stored. The serial hardware is touched only when the
 * interface port changed.
 */
#include "game/dialogs/OptionsApply.h"

#include "game/hardware/ConsoleFrame.h"
#include "game/hardware/HardwarePort.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/SerialLine.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

namespace {

// Choice 2 is a music file, 1 the music list and 0 no music; -1 matches no branch and leaves the
// music as it is. For a file the label only tells whether one was chosen: the name that is checked
// is the one already in gstrBgMusicFileName.
void applyMusic(const OptionsChoices& c, OptionsDevices& devices)
{
    ModuleState& m = Module1;
    if (c.backgroundMusic == 2) {
        if (!c.backgroundMusicLabel.trimmed().isEmpty()) {
            // The file is not started or stopped here: it plays from the next game set on.
            if (FileExists(m.gstrBgMusicFileName.trimmed())) {
                m.gintBackgroundMusic = 2;
            } else {
                // A file that is gone turns the choice into no music, and the name is cleared with
                // it.
                m.gintBackgroundMusic = 0;
                m.gstrBgMusicFileName.clear();
            }
        } else {
            devices.StopBackgroundMusic();
            m.gintBackgroundMusic = 0;
            m.gblnMusicPlaying = false;
        }
    } else if (c.backgroundMusic == 0) {
        devices.StopBackgroundMusic();
        m.gintBackgroundMusic = 0;
        m.gblnMusicPlaying = false;
    } else if (c.backgroundMusic == 1) {
        // The list counts as chosen only when it loads; otherwise the setting falls back to 0, so
        // gintBackgroundMusic never says 1 for a list that failed here.
        if (devices.LoadBackgroundMusicList()) {
            m.gblnMusicPlaying = true;
            m.gintMusicIndex = 0;
            m.gintBackgroundMusic = 1;
        } else {
            m.gintBackgroundMusic = 0;
            m.gintMusicIndex = 0;
            m.gblnMusicPlaying = false;
        }
    }
}

// Opens MSComm1 on gintComPort at the interface type's speed; false (with the status line) when it stays closed.
bool openInterfacePort(OptionsDevices& devices)
{
    if (HardwarePort::Open(devices.MSComm1()))
        return true;
    devices.setStatusBar(CannotOpenComText(Module1.gintComPort));
    return false;
}

// Sends consoles 1 to 3 a frame with their score, colour and light. Console 1 gets colour "1" and
// the others "3", in step with player 1 being shown as selected afterwards. The mask keeps the low
// byte of a light value: 261 goes out as 5.
void greetConsoles(OptionsDevices& devices)
{
    const QString colours[3] = { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3") };
    const std::int16_t lights[3] = { Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3 };
    for (int p = 1; p <= 3; ++p) {
        HardwarePort::WriteFrame(devices.MSComm1(),
            ConsoleFrame::Plain(
                ConsoleFrame::UnitLetter(p), devices.scoreCaption(p), colours[p - 1], lights[p - 1] & 0xFF));
    }
    devices.setStatusBar(QStringLiteral("Player 1 Selected!"));
    devices.showPlayer1Selected();
}

// Works from the globals, so the new port and interface type must be stored before the call. Game
// types outside 3 to 5 leave the line as it is.
void reopenSerialHardware(OptionsDevices& devices)
{
    ModuleState& m = Module1;
    if (m.gintGameType < 3 || m.gintGameType > 5)
        return;
    SerialLine& port = devices.MSComm1();
    // The LCD interface with the LCD displays switched off needs no line, so an open one is closed
    // and not reopened.
    if (m.gintSerialComm == LCDDisplays && !m.gblnLCDDisplays) {
        if (port.portOpen())
            port.close();
        return;
    }
    // A line already open on the wanted port is kept, and the consoles are not greeted a second
    // time.
    if (port.portOpen() && port.commPort() == m.gintComPort)
        return;
    // A line open on another port is closed before the switch; for interface types without a case
    // below it then stays closed.
    if (port.portOpen())
        port.close();
    switch (m.gintSerialComm) {
    case Serial232:
    case Serial485:
        if (openInterfacePort(devices))
            greetConsoles(devices);
        break;
    case ExternalController:
        if (openInterfacePort(devices)) {
            // In Brumwick-150 mode the box is not sent N0, but the main timer is started all the
            // same.
            if (!m.gblnBrumwick150)
                port.output(QByteArrayLiteral("N0\r\n"));
            devices.enableMainTimer();
        }
        break;
    default:
        break;
    }
}

// Rounds halves to even, so 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast because
// converting a double outside the 16-bit range is undefined; 40000 becomes 32767.
std::int16_t wholeNumber(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

// Routing, the screens' top, the LEDs and the microphones.
void applyBoardOptions(const OptionsChoices& c, OptionsDevices& devices)
{
    ModuleState& m = Module1;
    // List indexes and the routing array's used slots differ by one, as do the stored values:
    // index 4 in routingIndex[0] puts 5 into gintRouting[1].
    for (int i = 0; i < 20; ++i)
        if (c.routingIndex[i] >= 0)
            m.gintRouting[i + 1] = static_cast<std::int16_t>(c.routingIndex[i] + 1);

    m.gintLCDScreensTop = static_cast<std::int16_t>(c.screenAdjust);
    devices.setPlayerScreensTop(m.gintLCDScreensTop);

    if (c.ledEffect >= 0 && c.ledEffect <= 3)
        m.gintLedEffects = static_cast<std::int16_t>(c.ledEffect);
    m.gintLedSpeed = static_cast<std::int16_t>(c.ledSpeed);
    m.gblnMicsOnWithBuzzer = c.mics;
}

// The interface type and the ports; true when the interface port changed.
bool applyInterfaceAndPorts(const OptionsChoices& c)
{
    ModuleState& m = Module1;
    if (c.interfaceType >= 0)
        m.gintSerialComm = static_cast<std::int16_t>(c.interfaceType);

    bool portChanged = false;
    // Elements count from 0 and ports from 1: element 2 is port 3, and choosing it while
    // gintComPort is 3 is no change. A new interface type alone leaves the result false.
    if (c.comPortElement >= 0 && c.comPortElement != m.gintComPort - 1) {
        m.gintComPort = static_cast<std::int16_t>(c.comPortElement + 1);
        portChanged = true;
    }

    // The sign ports take the element number unshifted, unlike the interface port, and do not
    // count towards the result.
    std::array<std::int16_t*, 3> signPorts { &m.gintDMD1ComPort, &m.gintDMD2ComPort, &m.gintDMD3ComPort };
    for (int i = 0; i < 3; ++i)
        if (c.dmdPortElement[i] >= 0)
            *signPorts[i] = static_cast<std::int16_t>(c.dmdPortElement[i]);
    return portChanged;
}

// Without LCD displays the edited styles are dropped and the globals keep theirs. The screens are
// recoloured once, after all three records are stored.
void applyScreenStyles(const OptionsChoices& c, OptionsDevices& devices)
{
    ModuleState& m = Module1;
    if (!m.gblnLCDDisplays)
        return;
    for (int i = 0; i < 3; ++i) {
        ScreenText& target = m.gudtScreenText[i];
        const ScreenText& working = c.styles[i];
        target.FontName = working.FontName;
        target.FontSize = wholeNumber(working.FontSize);
        target.FontItalic = working.FontItalic;
        target.FontBold = working.FontBold;
        target.BackColor = working.BackColor;
        target.ForeColor = working.ForeColor;
    }
    devices.SetPlayerScreenColors();
}

// Element 1 gives resolution 2, 800 by 600 pixels, which is 12000 by 9000 twips at 15 twips a
// pixel. The largest width, 1024, gives 15360 and still fits 16 bits.
void applyResolution(const OptionsChoices& c, OptionsDevices& devices)
{
    ModuleState& m = Module1;
    static constexpr int Widths[3] = { 640, 800, 1024 };
    static constexpr int Heights[3] = { 480, 600, 768 };
    if (c.lcdResolutionElement >= 0 && c.lcdResolutionElement <= 2) {
        m.gintLCDResolutions = static_cast<std::int16_t>(c.lcdResolutionElement + 1);
        m.gintLCDWidth = static_cast<std::int16_t>(Widths[c.lcdResolutionElement]);
        m.gintLCDHeight = static_cast<std::int16_t>(Heights[c.lcdResolutionElement]);
    }
    // Worked out even without a selection, from the pixel size the globals already hold.
    m.gintLCDWidthTwips = static_cast<std::int16_t>(m.gintLCDWidth * 15);
    m.gintLCDHeightTwips = static_cast<std::int16_t>(m.gintLCDHeight * 15);
    // Arranging comes after the new sizes are stored, and only when the resolution differs from
    // the loaded one.
    if (m.gintLCDResolutions != c.loadedLCDResolution)
        devices.ArrangePlayerScreens();
}

// The Brumwick-150 mode, the Showcue picture time and the full-screen board.
void applyLastOptions(const OptionsChoices& c)
{
    ModuleState& m = Module1;
    // This overrides the interface type stored by applyInterfaceAndPorts, so it has to run after
    // it. Clearing the mode leaves the interface type alone.
    if (c.brumwick150) {
        m.gblnBrumwick150 = true;
        m.gintSerialComm = ExternalController;
    } else {
        m.gblnBrumwick150 = false;
    }
    // The list starts at 5: index 0 stores 5 and index 3 stores 8.
    if (c.pictureTimerIndex >= 0)
        m.gintQPXPictureTimer = static_cast<std::int16_t>(c.pictureTimerIndex + 5);
    m.gblnFullScreenGameBoard = c.fullScreenGameBoard;
}

} // namespace

QString CannotOpenComText(int port)
{
    return QStringLiteral("Cannot Open Com") + QString::number(port).trimmed() + QStringLiteral(":");
}

void ApplyOptions(const OptionsChoices& c, OptionsDevices& devices)
{
    applyBoardOptions(c, devices);
    applyMusic(c, devices);
    // reopenSerialHardware takes no choices and reads the port back from Module1, hence the
    // storing as the condition.
    if (applyInterfaceAndPorts(c))
        reopenSerialHardware(devices);
    applyScreenStyles(c, devices);
    applyResolution(c, devices);
    // The Brumwick-150 flag is stored here, after the serial step, which therefore sees the flag
    // as it stood before this Apply.
    applyLastOptions(c);
}
