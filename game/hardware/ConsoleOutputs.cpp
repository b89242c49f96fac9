// The one-shot frames to the wired player consoles and the buzzers' armed state.
#include "game/hardware/ConsoleFrame.h"
#include "game/hardware/HardwarePort.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include <QPushButton>

namespace {

// A player other than 1 or 2 gets the third colour, so callers pass 1..3.
QString ColourOf(const frmMain& main, int player)
{
    return player == 1 ? main.mstrConsoleColor1 : player == 2 ? main.mstrConsoleColor2 : main.mstrConsoleColor3;
}

// Falls through to player 3 in the same way as ColourOf. The value is a character code, 48..51 or
// 0, not the digit itself.
int LightOf(int player)
{
    return player == 1 ? Module1.gintPlayerLight1 : player == 2 ? Module1.gintPlayerLight2 : Module1.gintPlayerLight3;
}

// Frames A, B, C with score "0" and the colours "1", "2", "3".
void SendZeroScoreFrames(frmMain& main, int litPlayer)
{
    // With litPlayer 2 the light codes go out as '0', '3', '0'. A litPlayer of 0 equals no p, so
    // all three frames carry '0'.
    for (int p = 1; p <= 3; ++p) {
        HardwarePort::WriteFrame(main.MSComm1,
            ConsoleFrame::Plain(
                ConsoleFrame::UnitLetter(p), QStringLiteral("0"), QString::number(p), p == litPlayer ? '3' : '0'));
    }
}

// The status line and highlights of the current player after console frames went out.
void ShowCurrentPlayerOnBoard(frmMain& main)
{
    // Tested first, so on a closed port the highlights stay as they were and the status line names
    // the port.
    if (!main.MSComm1.portOpen()) {
        main.lblStatusBar->setCaption(QStringLiteral("Cannot Open Com%1:").arg(Module1.gintComPort));
        return;
    }
    const int cur = Module1.gintCurrentPlayer;
    // Without a current player the status line and colours are left alone. The check also keeps
    // cur - 1 within hosk below.
    if (cur < 1 || cur > 3) {
        return;
    }
    main.lblStatusBar->setCaption(QStringLiteral("Player %1 Selected!").arg(cur));
    for (int p = 1; p <= 3; ++p) {
        main.scoreLabel(p)->setBackColor(p == cur ? 255 : 65535);
    }
    static constexpr std::int32_t hosk[3] = { 255, 65535, 65280 };
    main.lblHoskCommand->setBackColor(hosk[cur - 1]);
    if (Module1.gblnProjectorActive) {
        ProjectorForm().lblHoskCommand->setBackColor(hosk[cur - 1]);
    }
}

} // namespace

// Needs no port test of its own, because WriteFrame drops the frame when the port is closed.
void Hardware::SendConsoleFrames()
{
    frmMain& main = MainForm();
    for (int p = 1; p <= 3; ++p) {
        HardwarePort::WriteFrame(main.MSComm1,
            ConsoleFrame::Plain(
                ConsoleFrame::UnitLetter(p), main.scoreLabel(p)->Caption(), ColourOf(main, p), LightOf(p)));
    }
}

void SetDuzoreDtates(bool pblnBuzzer1, bool pblnBuzzer2, bool pblnBuzzer3)
{
    frmMain& main = MainForm();
    const bool armed[3] = { pblnBuzzer1, pblnBuzzer2, pblnBuzzer3 };
    for (int i = 0; i < 3; ++i) {
        // A button that does not exist is skipped, and the others still get their state.
        if (main.btnBuzzer[i]) {
            main.btnBuzzer[i]->setEnabled(armed[i]);
        }
    }
}

void SendConsoleResetFrames()
{
    SendZeroScoreFrames(MainForm(), 0);
}

void SetPlayerLights(int player)
{
    SendZeroScoreFrames(MainForm(), player);
}

void SelectPlayerOnConsoles()
{
    frmMain& main = MainForm();
    const int cur = Module1.gintCurrentPlayer;
    // With no current player the stored lights and colours are kept, and the send below repeats
    // them.
    if (cur >= 1 && cur <= 3) {
        // For cur 2 the lights become '0', '3', '0' and the colours "3", "1", "3". The lights are
        // stored as character codes, which is the form Plain takes.
        const auto light = [cur](int p) { return std::int16_t(p == cur ? '3' : '0'); };
        const auto colour = [cur](int p) { return p == cur ? QStringLiteral("1") : QStringLiteral("3"); };
        Module1.gintPlayerLight1 = light(1);
        Module1.gintPlayerLight2 = light(2);
        Module1.gintPlayerLight3 = light(3);
        main.mstrConsoleColor1 = colour(1);
        main.mstrConsoleColor2 = colour(2);
        main.mstrConsoleColor3 = colour(3);
    }
    // Comes after the assignments, because the frames are built from the stored lights and
    // colours.
    SendScoresToConsoles();
}

void SendScoresToConsoles()
{
    frmMain& main = MainForm();
    // Only the frames depend on the interface type; the status line and highlights below are
    // refreshed for every type.
    if (serialConsoles()) {
        Hardware::SendConsoleFrames();
    }
    ShowCurrentPlayerOnBoard(main);
}
