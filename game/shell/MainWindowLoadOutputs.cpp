/*
 * Carries a game-set load's requests to the window's labels, signs and timer, the player screens
 * and the serial buffer. It keeps no state beyond the window reference, so captions are read
 * afresh at each call.
 */
#include "game/shell/MainWindowLoadOutputs.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/frmPlayerScreen.h"
#include "game/shell/frmMain.h"
#include "signctl/Marquee.h"

QString MainWindowLoadOutputs::lblPlayer1(int index) const
{
    return m_main.lblPlayer1[index]->Caption();
}

QString MainWindowLoadOutputs::lblPScore(int player) const
{
    return m_main.scoreLabel(player)->Caption();
}

void MainWindowLoadOutputs::QuickDisplay(int sign, const QString& p_tText, const QString& p_tColor,
    const QString& p_tFont, const QString& p_tMode, const QString& p_tSpecial, const QString& p_tPosition)
{
    // Signs count from 1, so sign 1 is entry 0; a sign without a marquee is skipped.
    if (Marquee* marquee = m_main.marquees()[sign - 1])
        marquee->QuickDisplay(p_tText, p_tColor, p_tFont, p_tMode, p_tSpecial, p_tPosition);
}

void MainWindowLoadOutputs::ResetPlayerScreen(int screen, const QString& lblPlayerName)
{
    // The standby picture goes, so the name and the empty score show for the new set.
    frmPlayerScreen& lcd = PlayerScreen(screen);
    lcd.lblPlayerName[0]->setCaption(lblPlayerName);
    lcd.lblScore[0]->setCaption(QString());
    lcd.picStandby->hide();
}

void MainWindowLoadOutputs::tmrOptionalHeaders(bool enabled)
{
    m_main.tmrOptionalHeaders->setEnabled(enabled);
}

// The leading :: picks the global routine; without it the method would call itself without end.
void MainWindowLoadOutputs::ClearCommBuffer()
{
    ::ClearCommBuffer();
}
