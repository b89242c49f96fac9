/*
 * Carries the game's state out to the hardware and brings wireless button presses and remote keys
 * back in as player selections. Console frames are built from the score captions and the stored
 * colours and lights, so a selection has to store those before it sends. The display message goes
 * to the serial port when that is open, otherwise to the bridge program if wireless support is on.
 * Station score lines are written to the registry instead. Both ways in pass through the routing
 * table, where 0 means that no player is meant.
 */
#include "game/hardware/HardwareOutputs.h"
#include "game/engine/Scores.h"
#include "game/engine/ShowRoutinesHardware.h"
#include "game/hardware/ConsoleFrame.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/IOCCommand.h"
#include "game/hardware/QormInfo.h"
#include "game/hardware/StationScoreLines.h"
#include "game/hardware/WirelessRouting.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/core/Processes.h"
#include "platform/ui/MessageBoxes.h"
#include "transceiver/Transceiver.h"
#include "transceiver/TransceiverData.h"
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Holds the launcher that setLauncher stores, for the life of the program. Null makes
// StartVellicast fall back to a launcher of its own.
Processes::Launcher*& launcherSlot()
{
    static Processes::Launcher* launcher = nullptr;
    return launcher;
}

bool IsConsoleType(int type) { return type == 0 || type == 2; }

// Does not look at the port; SendConsoleResetFrames, SetPlayerLights and SendScoresToConsoles test
// it before their frames get here. Empty elements, such as an unset colour, cause no write.
void WriteElements(frmMain& main, const ConsoleFrame::Elements& elements)
{
    for (const QByteArray& e : elements) {
        if (!e.isEmpty()) {
            main.MSComm1.output(e);
        }
    }
}

// Anything but 1 or 2 counts as player 3, so the range has to be kept by the caller.
QString ColourOf(const frmMain& main, int player)
{
    return player == 1 ? main.mstrConsoleColor1 : player == 2 ? main.mstrConsoleColor2 : main.mstrConsoleColor3;
}

int LightOf(int player)
{
    return player == 1 ? Module1.gintPlayerLight1 : player == 2 ? Module1.gintPlayerLight2 : Module1.gintPlayerLight3;
}

} // namespace

// Writes without testing the port or the interface type; SendScoresToConsoles does both before
// calling.
void HardwareOutputs::SendScoresToConsolesFramesOnly()
{
    frmMain& main = MainForm();
    for (int p = 1; p <= 3; ++p) {
        WriteElements(main, ConsoleFrame::Plain(ConsoleFrame::UnitLetter(p), main.scoreLabel(p)->Caption(),
                                ColourOf(main, p), LightOf(p)));
    }
}

namespace {

// The status line and highlights of the current player after console frames went out.
void ShowCurrentPlayerOnBoard(frmMain& main)
{
    // A closed port ends the update here, so the highlights keep showing the earlier selection.
    if (!main.MSComm1.portOpen()) {
        main.lblStatusBar->setCaption(QStringLiteral("Cannot Open Com%1:").arg(Module1.gintComPort));
        return;
    }
    const int cur = Module1.gintCurrentPlayer;
    if (cur < 1 || cur > 3) {
        return;
    }
    main.lblStatusBar->setCaption(QStringLiteral("Player %1 Selected!").arg(cur));
    for (int p = 1; p <= 3; ++p) {
        main.scoreLabel(p)->setBackColor(p == cur ? 255 : 65535);
    }
    // Indexed by cur - 1, which the range check above keeps at 0..2; player 2, for example, takes
    // 65535. The projector's label gets the same colour while it is active.
    static constexpr std::int32_t hosk[3] = { 255, 65535, 65280 };
    main.lblHoskCommand->setBackColor(hosk[cur - 1]);
    if (Module1.gblnProjectorActive) {
        ProjectorForm().lblHoskCommand->setBackColor(hosk[cur - 1]);
    }
}

void StartVellicast(const QString& message)
{
    const QString path = HardwareOutputs::VellicastPath();
    if (path.isEmpty()) {
        return;
    }
    // Must outlive the start call below, since launcher may point to it.
    Processes::SystemLauncher system;
    Processes::Launcher* launcher = launcherSlot() ? launcherSlot() : &system;
    launcher->start(path, { message }, {}); // a bridge that will not start is passed over
}

} // namespace

namespace HardwareOutputs {

void setLauncher(Processes::Launcher* launcher) { launcherSlot() = launcher; }

QString VellicastPath()
{
    const QString dir = Paths::programDir();
    // Tries the plain name before the one with the extension and returns the first that is an
    // executable file.
    for (const QString& name : { QStringLiteral("Vellicast"), QStringLiteral("Vellicast.exe") }) {
        const QString path = Paths::resolve(QDir(dir).filePath(name));
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable()) {
            return info.absoluteFilePath();
        }
    }
    return {};
}

} // namespace HardwareOutputs

void SetDuzoreDtates(bool pblnBuzzer1, bool pblnBuzzer2, bool pblnBuzzer3)
{
    frmMain& main = MainForm();
    const bool armed[3] = { pblnBuzzer1, pblnBuzzer2, pblnBuzzer3 };
    for (int i = 0; i < 3; ++i) {
        if (main.btnBuzzer[i]) {
            main.btnBuzzer[i]->setEnabled(armed[i]);
        }
    }
}

// On a closed port the command is dropped, not kept for later.
void SendIOCCommand(const QString& command)
{
    frmMain& main = MainForm();
    if (main.MSComm1.portOpen()) {
        main.MSComm1.output(IOC::IOCCommand(command));
    }
}

void SendConsoleResetFrames()
{
    frmMain& main = MainForm();
    // Tested once for all three frames, because WriteElements does not test it.
    if (!main.MSComm1.portOpen()) {
        return;
    }
    for (int p = 1; p <= 3; ++p) {
        WriteElements(main, ConsoleFrame::Plain(ConsoleFrame::UnitLetter(p), QStringLiteral("0"), QString::number(p), '0'));
    }
}

void SetPlayerLights(int player)
{
    frmMain& main = MainForm();
    if (!main.MSComm1.portOpen()) {
        return;
    }
    for (int p = 1; p <= 3; ++p) {
        // The score and colours are the same as in the reset frames; only the light differs.
        // Player 3 gives '0', '0', '3', and a number outside 1..3 lights nobody.
        WriteElements(main, ConsoleFrame::Plain(ConsoleFrame::UnitLetter(p), QStringLiteral("0"), QString::number(p),
                                p == player ? '3' : '0'));
    }
}

void SelectPlayerOnConsoles()
{
    frmMain& main = MainForm();
    const int cur = Module1.gintCurrentPlayer;
    // Outside 1..3 nothing is stored, so the consoles get the previous lights and colours again.
    if (cur >= 1 && cur <= 3) {
        // The current player gets light '3' and colour "1", the others '0' and "3". With cur 1 the
        // lights are '3', '0', '0' and the colours "1", "3", "3".
        const auto light = [cur](int p) { return std::int16_t(p == cur ? '3' : '0'); };
        const auto colour = [cur](int p) { return p == cur ? QStringLiteral("1") : QStringLiteral("3"); };
        Module1.gintPlayerLight1 = light(1);
        Module1.gintPlayerLight2 = light(2);
        Module1.gintPlayerLight3 = light(3);
        main.mstrConsoleColor1 = colour(1);
        main.mstrConsoleColor2 = colour(2);
        main.mstrConsoleColor3 = colour(3);
    }
    SendScoresToConsoles();
}

void SendScoresToConsoles()
{
    frmMain& main = MainForm();
    // Guards the frames alone. The call below runs in any case, and on a closed port it reports
    // that in the status line.
    if (main.MSComm1.portOpen() && IsConsoleType(Module1.gintSerialComm)) {
        HardwareOutputs::SendScoresToConsolesFramesOnly();
    }
    ShowCurrentPlayerOnBoard(main);
}

void ResetExternalController()
{
    frmMain& main = MainForm();
    if (!main.MSComm1.portOpen() || Module1.gintSerialComm == int(InterfaceType::LCDDisplays)) {
        return;
    }
    main.MSComm1.output(IOC::IOCCommand("N0"));
    // Started after "N0" has been written, and only when the early return above was not taken.
    main.tmrExternalCtrlFlasher->setEnabled(true);
}

void SendQormInfo(int p)
{
    if (p < 1 || p > 3) {
        return;
    }
    frmMain& main = MainForm();
    ModuleState& m = Module1;
    // Stored back into the module state, so the checked code replaces the one that was set.
    m.gstrQormCode = QormInfo::CheckedCode(m.gstrQormCode);
    const ScreenText& style = m.gudtScreenText[std::size_t(p - 1)];
    QormFields f;
    f.player = p;
    f.name = main.lblPlayer1[std::size_t(p - 1)]->Caption();
    f.scoreCaption = main.scoreLabel(p)->Caption();
    f.color1 = m.gdblQormColor1;
    f.color2 = m.gdblQormColor2;
    f.fontName = style.FontName;
    f.fontSize = style.FontSize;
    f.fontBold = style.FontBold;
    f.fontItalic = style.FontItalic;
    f.code = m.gstrQormCode;
    f.correct = m.gblnQormCorrect;
    f.incorrect = m.gblnQormIncorrect;
    f.selected = m.gblnQormSelected;
    const QString message = QormInfo::Build(f);
    // Counts characters before encoding. A wrong length is shown to the user and the message goes
    // nowhere.
    if (message.size() != QormInfo::MessageLength) {
        MsgBox(QStringLiteral("Message Length Incorrect: %1").arg(message.size()), vbOKOnly);
    } else if (main.MSComm1.portOpen()) {
        main.MSComm1.output(QormInfo::Encode(message));
    } else if (m.gblnNuvoSupport) {
        // Reached only with the port closed; the bridge gets the text as built, without Encode.
        StartVellicast(message);
    }
    // These flags describe a single message, so they are cleared after sent and unsent ones alike.
    // Only an invalid player number leaves them standing.
    m.gblnQormCorrect = false;
    m.gblnQormIncorrect = false;
    m.gblnQormSelected = false;
}

void WriteQormResetRecord()
{
    frmMain& main = MainForm();
    if (main.MSComm1.portOpen()) {
        main.MSComm1.output(QormInfo::Encode(QormInfo::ResetRecord()));
    }
}

void WriteStationScoreLine(int player)
{
    if (player < 1 || player > 3) {
        return;
    }
    // Each player has a registry value of its own, and the line is made from the caption as it
    // stands at this moment.
    SetRegistryValue(HKEY_CURRENT_USER, QString::fromLatin1(StationScoreLines::KeyPath),
        StationScoreLines::ValueName(player),
        StationScoreLines::ScoreLineFromCaption(MainForm().scoreLabel(player)->Caption()));
}

void WriteStationScoreLines()
{
    for (int p = 1; p <= 3; ++p) {
        WriteStationScoreLine(p);
    }
}

void kvTransceiver_OnButtonPressed(const std::shared_ptr<TransceiverData>& TRData)
{
    frmMain& main = MainForm();
    // Either the text or the picture form of the question counts as shown. A widget that does not
    // exist counts as not shown.
    const bool questionShown = (main.picQuestion && !main.picQuestion->isHidden())
        || (main.picQuestionPicture && !main.picQuestionPicture->isHidden());
    const int cur = Module1.gintCurrentPlayer;
    // The first press wins: once a current player is set, later presses are ignored until it is
    // cleared. Presses also count for nothing while the window is hidden or disabled, no question
    // is up, or the standby picture is showing.
    if (!TRData || !main.isVisible() || !main.isEnabled() || !questionShown || (cur >= 1 && cur <= 3)
        || (main.picStandby && !main.picStandby->isHidden())) {
        return;
    }
    const int p = WirelessRouting::RoutedPlayer(Module1.gintRouting, TRData->Remote());
    if (p == 0) {
        return;
    }
    main.SelectPlayer(p);
    PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, p));
    if (main.kvTransceiver) {
        // Addressed to the remote that was pressed, not to player p, since routing may map one
        // number to another.
        main.kvTransceiver->LEDOnShort(TRData->Remote());
    }
}

void SelectPlayerByRemoteKey(int kind, int digit)
{
    const int b = WirelessRouting::BuzzerForRemoteKey(kind, digit);
    // Two lookups can fail: the key may belong to no buzzer, and the buzzer may be routed to no
    // player. Either one leaves the selection unchanged.
    if (b == 0) {
        return;
    }
    const int p = WirelessRouting::RoutedPlayer(Module1.gintRouting, b);
    if (p == 0) {
        return;
    }
    // The click handler takes a button index from 0, so player 1 is passed as 0.
    MainForm().btnSelectPlayer_Click(p - 1);
    if (Module1.gintSerialComm == int(InterfaceType::PelloryQLMB)) {
        // Goes into the same registry value as the player's score line, so the next
        // WriteStationScoreLine for this player replaces the marker.
        SetRegistryValue(HKEY_CURRENT_USER, QString::fromLatin1(StationScoreLines::KeyPath),
            StationScoreLines::ValueName(p), StationScoreLines::Marker(p));
        Module1.gintCurrentPlayer = std::int16_t(p);
    }
}
