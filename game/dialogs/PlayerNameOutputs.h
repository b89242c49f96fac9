#pragma once
// Where the names dialog's OK sends the players' names beyond the two boards: the LED
// signs (interface type Dot Matrix Displays) or the LCD player screens and their player
// display messages. Nothing is checked about the devices; an absent one has no effect.
#include <QString>
#include <array>

class PlayerNameOutputs {
public:
    virtual ~PlayerNameOutputs() = default;
    // QuickDisplay on Marquee1..3 (sign 1..3).
    virtual void QuickDisplay(int sign, const QString& p_tText, const QString& p_tColor, const QString& p_tFont,
        const QString& p_tMode, const QString& p_tSpecial, const QString& p_tPosition)
        = 0;
    // lblPlayerName(0) of frmScreen1..3.
    virtual void SetPlayerScreenName(int player, const QString& name) = 0;
    // MSComm1.PortOpen.
    virtual bool interfacePortOpen() = 0;
    virtual void SendQormInfo(int player) = 0;
};

// The names (the captions of lblPlayer1) and scores (lblP1Score..lblP3Score) to send.
struct PlayerNameCaptions {
    std::array<QString, 3> names;
    std::array<QString, 3> scores;
};

// Sends the names by interface type, number of players and the LCD and wireless flags
// of the module state; sets gstrQormCode before each display message.
void SendPlayerNames(const PlayerNameCaptions& captions, PlayerNameOutputs& outputs);

// The main window's signs, the LCD screens and the hardware's display message.
PlayerNameOutputs& MainWindowPlayerNameOutputs();
