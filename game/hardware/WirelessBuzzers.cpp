// The two wireless roads into SelectPlayer: the transceiver's presses and the remote keys
// typed by the keystroke program, both through the routing table.
#include "game/engine/GameFlowState.h"
#include "game/engine/TurnPassing.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/StationScoreLines.h"
#include "game/hardware/WirelessRouting.h"
#include "game/presentation/Playback.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "transceiver/Transceiver.h"
#include "transceiver/TransceiverData.h"

void kvTransceiver_OnButtonPressed(const std::shared_ptr<TransceiverData>& TRData)
{
    frmMain& main = MainForm();
    const bool questionShown = main.QuestionPanelShown();
    const int cur = Module1.gintCurrentPlayer;
    if (!TRData || !main.isVisible() || !main.isEnabled() || !questionShown || (cur >= 1 && cur <= 3)
        || (main.picStandby && !main.picStandby->isHidden())) {
        return;
    }
    const int p = WirelessRouting::RoutedPlayer(Module1.gintRouting, TRData->Remote());
    if (p == 0) {
        return;
    }
    if (!main.SelectPlayer(p))
        return;
    PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, p));
    if (main.kvTransceiver) {
        main.kvTransceiver->LEDOnShort(TRData->Remote());
    }
}

void SelectPlayerByRemoteKey(int kind, int digit)
{
    const int b = WirelessRouting::BuzzerForRemoteKey(kind, digit);
    if (b == 0) {
        return;
    }
    const int p = WirelessRouting::RoutedPlayer(Module1.gintRouting, b);
    if (p == 0) {
        return;
    }
    const bool nobodyHeldTheTurn = NobodyHoldsTheTurn();
    MainForm().btnSelectPlayer_Click(p - 1);
    // The station marks the player and makes it current whatever the button did (it acts
    // only in Trivia Mode C); never for a player the game does not have, nor under the
    // winner display.
    if (p > Module1.gintPlayers || Show::State().gameOverShown)
        return;
    if (Module1.gintSerialComm == PelloryQLMB) {
        SetRegistryValue(HKEY_CURRENT_USER, QString::fromLatin1(StationScoreLines::KeyPath),
            StationScoreLines::ValueName(p), StationScoreLines::Marker(p));
        // In Trivia Mode B, where nobody holds the turn after a skip, the player the station
        // makes current takes the turn, so that a wrong answer passes it on from there.
        if (Module1.gintGameType == 4 && nobodyHeldTheTurn)
            GiveTurnTo(p);
        else
            Module1.gintCurrentPlayer = std::int16_t(p);
    }
}
