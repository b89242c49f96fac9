#pragma once
// Loading a game set for play. The load resets the player displays of the hardware
// in use and pauses the header rotation; it reaches those through the outputs below,
// which the operator's window fills in with its real signs, screens and timers.
// Every function does nothing by default.
#include <QString>

class GameSetLoadOutputs {
public:
    virtual ~GameSetLoadOutputs() = default;

    // Caption of the operator's name label lblPlayer1(index), index 0 to 2.
    virtual QString lblPlayer1(int index) const { return QString(); }
    // Caption of the score label of player 1 to 3 (lblP1Score to lblP3Score).
    virtual QString lblPScore(int player) const { return QString(); }

    // QuickDisplay of the LED sign of player 1 to 3 (Marquee1 to Marquee3).
    virtual void QuickDisplay(int sign, const QString& p_tText, const QString& p_tColor, const QString& p_tFont,
        const QString& p_tMode, const QString& p_tSpecial, const QString& p_tPosition)
    {
    }
    // Player screen frmScreen1 to frmScreen3: lblPlayerName(0) = name, lblScore(0)
    // emptied, picStandby hidden.
    virtual void ResetPlayerScreen(int screen, const QString& lblPlayerName) { }
    // tmrOptionalHeaders.Enabled.
    virtual void tmrOptionalHeaders(bool enabled) { }
    // The operator's window's ClearCommBuffer: drops what the serial port received.
    virtual void ClearCommBuffer() { }
};

// Reads pstrFilename into Module1.gudtGameQuestions and sets gintGameQuestionCount,
// gstrGameSetFile and gstrGameSetFolder. True when the file was opened and read;
// False for a blank name (no message) or a file that cannot be opened (the error box
// names it; the count is then 0 and gstrGameSetFile empty).
bool LoadGameSet(const QString& pstrFilename, GameSetLoadOutputs& outputs);
