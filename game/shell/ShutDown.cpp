#include "game/shell/ShutDown.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/shell/InterfaceFile.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/core/Processes.h"
#include "platform/ui/FormRegistry.h"
#include "signctl/Marquee.h"
#include "transceiver/Transceiver.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace ShutDown {
namespace {
bool g_running = false;
bool g_done = false;

std::function<void()>& ender()
{
    static std::function<void()> e;
    return e;
}

std::function<void(const QString&)>& companionEnder()
{
    static std::function<void(const QString&)> e;
    return e;
}

void stopTimers(frmMain& main)
{
    for (VbTimer* timer : { main.tmr5QuestionTimer, main.tmrAnswer, main.tmrArrowsTimer, main.tmrAutoContinue,
             main.tmrBGMusic, main.tmrBonus, main.tmrExternalCtrlFlasher, main.tmrFind12IOCPort,
             main.tmrFlipPlayerPiece, main.tmrMainTimer, main.tmrNonBuzzer, main.tmrOptionalHeaders,
             main.tmrReadCommPort, main.tmrRotate, main.tmrWinner })
        timer->setEnabled(false);
    // Not in the list the exit always stopped, but it drives a device from a timer too.
    main.tmrBrumwick150Relay1On->setEnabled(false);
}

void quietHardware(frmMain& main)
{
    const int type = Module1.gintSerialComm;
    const bool portOpen = main.MSComm1.portOpen();
    if (serialConsoles()) {
        if (portOpen)
            SendConsoleResetFrames();
    } else if (type == ExternalController) {
        if (portOpen) {
            SendIOCCommand(QStringLiteral("F0"));
            if (!Module1.gblnBrumwick150)
                SendIOCCommand(QStringLiteral("F0"));
        }
    } else if (type == DotMatrixDisplays) {
        const bool connected[]
            = { Module1.gblnMarquee1Connected, Module1.gblnMarquee2Connected, Module1.gblnMarquee3Connected };
        const int ports[] = { Module1.gintDMD1ComPort, Module1.gintDMD2ComPort, Module1.gintDMD3ComPort };
        const auto signs = main.marquees();
        for (int i = 0; i < 3; ++i)
            if (connected[i] && ports[i] > 0 && signs[i])
                signs[i]->QuickDisplay(QString());
    } else if (type == LCDDisplays || Module1.gblnNuvoSupport) {
        if (portOpen || Module1.gblnNuvoSupport) {
            for (int p = 1; p <= 3; ++p)
                main.scoreLabel(p)->setCaption(QStringLiteral("0"));
            Module1.gstrQormCode = QStringLiteral("999");
            SendQormInfo(1);
            SendQormInfo(2);
            SendQormInfo(3);
            if (portOpen)
                WriteQormResetRecord();
        }
    } else if (type == PelloryQLMB) {
        WriteStationScoreLines();
    }
}

void endCompanion(const QString& name)
{
    if (companionEnder()) {
        companionEnder()(name);
        return;
    }
    // Only this user's processes of exactly that program name.
    if (IsProcessRunning(name + QStringLiteral(".exe")) > 0)
        Processes::endByName(name, 1000);
}

// The exit is off the show's path, so its settings wait for their turn behind every other
// writer of the suite, however busy, rather than for a running show's few seconds. The
// bound is for the saves together: a store whose lock hangs holds the exit up once.
constexpr std::chrono::milliseconds ExitSaveWait { 15000 };

// Nobody is asked anything at the exit: a save that fails goes to the log.
void saveSettingsAndInterfaceFile()
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + ExitSaveWait;
    const auto left = [&] {
        return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()),
            std::chrono::milliseconds(0));
    };
    if (!SettingsStore::saveRouting(Module1, left()))
        qWarning("Exit: the routing settings could not be saved");
    WriteInterfaceFile();
    if (!SettingsStore::saveAtExit(Module1, left()))
        qWarning("Exit: the settings could not be saved");
}

const char* const UnloadOrder[] = { "frmBonus", "frmConfigKeys", "frmCorrectSWF", "frmDialog2", "frmEditChoice",
    "frmEditor", "frmFSBonus", "frmFSCorrectSWF", "frmFSHideQuestion", "frmFSIncorrectSWF", "frmFSMain",
    "frmFSPlayerNames", "frmFSSplash", "frmGameInProgress", "frmGameTypeHelp", "frmHelpAbout", "frmHideQuestion",
    "frmIncorrectSWF", "frmOptionalHeaders", "frmOptions", "frmPlayerNames", "frmSoundEffects", "frmSplash",
    "frmScreen1", "frmScreen2", "frmScreen3" };
} // namespace

bool Run()
{
    if (g_running || g_done)
        return false;
    g_running = true;
    frmMain* main = LoadedMainForm();

    // The transceiver goes first on every way out: no press arrives during the exit.
    if (main)
        main->kvTransceiver.reset();

    SetSendKeyPress(false);
    if (main)
        stopTimers(*main);
    saveSettingsAndInterfaceFile();
    if (main)
        quietHardware(*main);
    endCompanion(QStringLiteral("Tappenly"));
    endCompanion(QStringLiteral("Quenfoil"));
    if (main && main->MSComm1.portOpen())
        main->MSComm1.close();
    if (Module1.gblnResolutionChanged) {
        SetScreenResolution(Module1.gintSavedScreenWidth, Module1.gintSavedScreenHeight);
        SetDisplayFrequency(Module1.gintSavedDisplayFrequency);
    }
    for (const char* name : UnloadOrder)
        FormRegistry::instance().unload(QString::fromLatin1(name));

    g_done = true;
    g_running = false;
    EndThisProcess();
    return true;
}

bool HasRun()
{
    return g_done;
}

void EndThisProcess()
{
    if (ender()) {
        ender()();
        return;
    }
    // Every window still open closes without further steps, then the event loop ends.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void setProcessEnder(std::function<void()> e)
{
    ender() = std::move(e);
}

void setCompanionEnder(std::function<void(const QString&)> e)
{
    companionEnder() = std::move(e);
}

void resetForTests()
{
    g_running = false;
    g_done = false;
}

} // namespace ShutDown
