/*
 * Sends the players' names to the LED signs or to the LCD screens, depending on the interface
 * type. SendPlayerNames makes that choice from Module1 and reaches the devices only through
 * PlayerNameOutputs; the class at the end ties that interface to the main window and the free
 * hardware functions.
 */
#include "game/dialogs/PlayerNameOutputs.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "signctl/Marquee.h"

namespace {
// A typed name never carries the sign protocol's framing bytes to the wire.
QString signText(const QString& text)
{
    // Each control character becomes a blank instead of being removed, so the text keeps its
    // length.
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return out;
}
} // namespace

void SendPlayerNames(const PlayerNameCaptions& captions, PlayerNameOutputs& outputs)
{
    ModuleState& m = Module1;
    if (m.gintSerialComm == DotMatrixDisplays) {
        // One or two players fill two signs; from three players on the third is used too.
        const int signs = m.gintPlayers > 2 ? 3 : 2;
        for (int p = 0; p < signs; ++p)
            outputs.QuickDisplay(p + 1, signText(captions.names[p] + QStringLiteral("  ") + captions.scores[p]),
                QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"), QString(), QStringLiteral("Fill"));
        // The signs exclude the LCD screens, even with gblnLCDDisplays set.
        return;
    }
    if (!m.gblnLCDDisplays)
        return;
    // All three screens and messages, whatever the number of players.
    for (int p = 0; p < 3; ++p)
        outputs.SetPlayerScreenName(p + 1, captions.names[p]);
    // The screens have their names by now; only the messages need an open port or Nuvo support.
    if (!outputs.interfacePortOpen() && !m.gblnNuvoSupport)
        return;
    static const char* const Codes[3] = { "139", "140", "141" };
    for (int p = 0; p < 3; ++p) {
        // SendQormInfo is given just the player, so the code must be in the global before each
        // call: player 2 goes with 140.
        m.gstrQormCode = QString::fromLatin1(Codes[p]);
        outputs.SendQormInfo(p + 1);
    }
}

namespace {
// Signs count from 1 and marquees() from 0; an empty slot is skipped.
class MainWindowOutputs final : public PlayerNameOutputs {
public:
    void QuickDisplay(int sign, const QString& text, const QString& color, const QString& font, const QString& mode,
        const QString& special, const QString& position) override
    {
        // The result is not examined, as the names have always gone out.
        if (Marquee* marquee = MainForm().marquees()[sign - 1])
            marquee->QuickDisplay(text, color, font, mode, special, position);
    }
    void SetPlayerScreenName(int player, const QString& name) override { ::SetPlayerScreenName(player, name); }
    bool interfacePortOpen() override { return MainForm().MSComm1.portOpen(); }
    void SendQormInfo(int player) override { ::SendQormInfo(player); }
};
} // namespace

PlayerNameOutputs& MainWindowPlayerNameOutputs()
{
    static MainWindowOutputs outputs;
    return outputs;
}
