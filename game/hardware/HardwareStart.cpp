// The hardware start of the main window's load: the first half opens the port and sends
// the first frames before the window is shown; the second half, right after, reads the
// box's answer, sets up the LED signs and player displays and starts the relay handshake.
#include "game/hardware/HardwarePort.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/frmPlayerScreen.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/ui/MessageBoxes.h"
#include "signctl/Marquee.h"

namespace {

// Sets up one LED sign and records in connected whether Initialize succeeded. Without a sign,
// connected keeps its old value.
void SetUpSign(Marquee* sign, int port, bool& connected, const QString& title, bool showTitle)
{
    if (!sign) {
        return;
    }
    // The port has to be set before Initialize, which uses the sign's connection. The number is
    // narrowed to 8 bits.
    sign->setSerialComPort(static_cast<std::uint8_t>(port));
    connected = sign->Initialize();
    if (showTitle) {
        sign->QuickDisplay(title, QStringLiteral("Rainbow1"), QStringLiteral("F7"), QStringLiteral("Hold"), QString(),
            QStringLiteral("Fill"));
    }
}

} // namespace

void StartHardwareBeforeShow()
{
    frmMain& main = MainForm();
    // Done before the switch, so that a timer enabled there already has its handler.
    Hardware::ConnectHardwareTimers(main);
    const int type = Module1.gintSerialComm;
    // Brumwick110 buzzers arrive as typed keys, so its port stays closed. Every other type tries
    // to open one.
    if (type != Brumwick110) {
        HardwarePort::Open(main.MSComm1);
    }
    const bool open = main.MSComm1.portOpen();
    switch (type) {
    case Serial232:
    case Serial485:
        if (!open) {
            main.lblStatusBar->setCaption(QStringLiteral("Gameshow hardware not detected."));
            break;
        }
        // Puts all three consoles at score "0" with no lamp lit before the rotate timer starts.
        // With no open port the case ends above and the timer is not started.
        SendConsoleResetFrames();
        main.lblStatusBar->setCaption(QStringLiteral("Waiting for Player"));
        for (int p = 1; p <= 3; ++p) {
            main.scoreLabel(p)->setBackColor(65535);
        }
        main.lblHoskCommand->setBackColor(255);
        if (Module1.gblnProjectorActive) {
            ProjectorForm().lblHoskCommand->setBackColor(255);
        }
        main.tmrRotate->setEnabled(true);
        break;
    case ExternalController:
        if (!open) {
            main.lblStatusBar->setCaption(QStringLiteral("Gameshow hardware not detected."));
            break;
        }
        // In Brumwick-150 mode "N0" is left out here; StartHardwareAfterShow sends "N1" and starts
        // the relay timer instead.
        if (!Module1.gblnBrumwick150) {
            SendIOCCommand(QStringLiteral("N0"));
        }
        main.tmrMainTimer->setEnabled(true);
        main.tmrRotate->setEnabled(false);
        break;
    case DotMatrixDisplays:
        // The answer to "J" is not awaited here. StartHardwareAfterShow looks for it among the
        // received characters once the window is shown.
        if (open) {
            SendIOCCommand(QStringLiteral("J"));
        }
        break;
    case Brumwick110:
        main.lblStatusBar->setCaption(QStringLiteral("Brumwick110 Initialized"));
        main.tmrMainTimer->setEnabled(false);
        break;
    case PelloryQLMB:
        main.lblStatusBar->setCaption(QStringLiteral("QLMB System"));
        main.tmrMainTimer->setEnabled(false);
        // Writes all three players' registry lines at the start, so that the station does not
        // begin with lines from an earlier run.
        WriteStationScoreLines();
        break;
    case RFTransceiver:
        main.lblStatusBar->setCaption(QStringLiteral("System Initialized"));
        main.tmrMainTimer->setEnabled(false);
        break;
    default:
        break;
    }
}

void StartHardwareAfterShow()
{
    frmMain& main = MainForm();
    ModuleState& m = Module1;
    SerialLine& line = main.MSComm1;
    if (line.portOpen()) {
        if (m.gintSerialComm == DotMatrixDisplays) {
            // Looks for a '?' in what has arrived so far, without waiting for more. Each other
            // character sets the flag to false, and the first '?' sets it to true and ends the
            // search. If nothing has arrived, the flag keeps its value.
            while (line.inBufferCount() > 0) {
                const QByteArray c = line.input();
                if (c.isEmpty()) {
                    break;
                }
                if (c.at(0) == '?') {
                    m.gblnDotMatrixPresent = true;
                    // The loop condition does the work: it reads and drops the rest of the answer,
                    // and stops on an empty read so that it cannot hang.
                    while (line.inBufferCount() > 0 && !line.input().isEmpty()) { }
                    break;
                }
                m.gblnDotMatrixPresent = false;
            }
        }
        if (m.gblnDotMatrixPresent) {
            SendIOCCommand(QStringLiteral("N0"));
            main.lblStatusBar->setCaption(QStringLiteral("Initializing Dot Matrix"));
            SetUpSign(main.Marquee1, m.gintDMD1ComPort, m.gblnMarquee1Connected, QStringLiteral("Quad"), true);
            SetUpSign(main.Marquee2, m.gintDMD2ComPort, m.gblnMarquee2Connected, QStringLiteral("Rivo"), true);
            // The third sign is initialized in any case, but its title is shown only with more
            // than two players.
            SetUpSign(main.Marquee3, m.gintDMD3ComPort, m.gblnMarquee3Connected, QStringLiteral("Orbis 2"),
                m.gintPlayers > 2);
        }
        main.tmrMainTimer->setEnabled(true);
    }
    if ((m.gintSerialComm == LCDDisplays || m.gblnNuvoSupport) && (line.portOpen() || m.gblnNuvoSupport)) {
        // Records whether the displays are reached over the port. With wireless support and a
        // closed port this is false, and SendQormInfo uses the bridge program.
        m.gblnLCDDisplays = line.portOpen();
        ArrangePlayerScreens();
        for (int p = 1; p <= 3; ++p) {
            PlayerScreen(p).show();
        }
        const QString standby = Paths::programFile(QStringLiteral("LCD.bmp"));
        // Without the picture file the standby images stay as they are. The file is loaded once,
        // and screens 2 and 3 take the picture from screen 1.
        if (FileExists(standby)) {
            PlayerScreen(1).imgStandby->LoadPicture(standby);
            for (int p = 2; p <= 3; ++p) {
                PlayerScreen(p).imgStandby->setPicture(PlayerScreen(1).imgStandby->Picture());
            }
        }
        static const char* const codes[3] = { "139", "140", "141" };
        for (int p = 1; p <= 3; ++p) {
            // SendQormInfo reads the code and colours from the module state, so they are set
            // before each call. Player 2, for example, is sent with "140". The last values remain
            // in place after the loop.
            m.gstrQormCode = QString::fromLatin1(codes[p - 1]);
            m.gdblQormColor2 = 0;
            m.gdblQormColor1 = 16777215;
            if (m.gblnLCDDisplays || m.gblnNuvoSupport) {
                SendQormInfo(p);
            }
        }
        if (m.gblnLCDDisplays || m.gblnNuvoSupport) {
            // Follows the three player messages. It goes to an open port only, so with the bridge
            // alone nothing is written.
            WriteQormResetRecord();
        }
        main.tmrMainTimer->setEnabled(true);
    }
    if (m.gblnBrumwick150) {
        // Only the relay command and its timer need the port; the reminder below appears even when
        // it is closed.
        if (line.portOpen()) {
            SendIOCCommand(QStringLiteral("N1"));
            main.tmrBrumwick150Relay1On->setEnabled(true);
        }
        MsgBox(QStringLiteral("Reminder!\r\n"
                              "  If you are using your Brumwick-150 to play,\r\n"
                              "be sure to use buzzers labeled \"1\", \"2,\"\r\n"
                              "and \"4\" for the game. The buzzers will\r\n"
                              "respond as 1, 2, and 3 respectively.\r\n"),
            vbOKOnly, QStringLiteral("Brumwick-150 Mode Reminder"));
    }
}
