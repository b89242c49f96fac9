#pragma once
// What a game-set load does to the devices of the operator's window: the LED signs, the
// players' LCD screens, the header timer and the serial port's buffer.
#include "game/gamesets/GameSetLoader.h"

class frmMain;

class MainWindowLoadOutputs final : public GameSetLoadOutputs {
public:
    explicit MainWindowLoadOutputs(frmMain& main)
        : m_main(main)
    {
    }

    QString lblPlayer1(int index) const override;
    QString lblPScore(int player) const override;
    void QuickDisplay(int sign, const QString& p_tText, const QString& p_tColor, const QString& p_tFont,
        const QString& p_tMode, const QString& p_tSpecial, const QString& p_tPosition) override;
    void ResetPlayerScreen(int screen, const QString& lblPlayerName) override;
    void tmrOptionalHeaders(bool enabled) override;
    void ClearCommBuffer() override;

private:
    frmMain& m_main;
};
