/*
 * Gives the show's routines their common access to the operator's window, usually writing there
 * first and then to the projector. Scores have no variable here: the label's caption is the store,
 * written by SetPlayerScore and parsed back by PlayerScore. The remaining functions load pictures,
 * drive the signs and test whether a device message is due.
 */
#include "game/engine/GameFlowWindows.h"

#include "game/engine/GameFlowProjector.h"
#include "game/engine/Scores.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "signctl/Marquee.h"

namespace Show {

frmMain& Main()
{
    return MainForm();
}

QPixmap ProgramPicture(const QString& relative)
{
    return Controls::loadPictureFile(Paths::programFile(relative));
}

QPixmap PlainScoreBox()
{
    return ProgramPicture(QStringLiteral("\\Images\\scorebox.bmp"));
}

QPixmap RedScoreBox()
{
    return ProgramPicture(QStringLiteral("\\Images\\scoreboxred.bmp"));
}

void SetPicture(Controls::PictureBoxControl* box, const QPixmap& picture)
{
    if (box)
        box->setPicture(picture);
}

std::int32_t PlayerScore(int player)
{
    const Controls::LabelControl* label = Main().scoreLabel(player);
    // Reads the number back out of the caption, so any other text written to this label changes
    // the score.
    return label ? Scores::ScoreFromCaption(label->Caption()) : 0;
}

void SetPlayerScore(int player, std::int32_t score)
{
    frmMain& main = Main();
    Controls::LabelControl* label = main.scoreLabel(player);
    if (!label)
        return;
    // ScoreFromCaption must be able to read back whatever format this produces, or the next
    // PlayerScore goes wrong.
    const QString caption = Scores::ScoreCaption(score);
    label->setCaption(caption);
    Projector::SetScore(player, caption);
    if (Controls::LabelControl* second = main.secondScoreLabel(player))
        second->setCaption(caption);
}

QString PlayerName(int player)
{
    if (player < 1 || player > 3)
        return {};
    return Main().lblPlayer1[player - 1]->Caption();
}

void SetDefaultPlayerNames()
{
    frmMain& main = Main();
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("PLAYER %1").arg(i + 1);
        main.lblPlayer1[i]->setCaption(name);
        Projector::SetPlayerName(i, name);
    }
}

void ShowScoreOnSign(int player)
{
    frmMain& main = Main();
    // The range check has to precede the array access below, where player 1 is entry 0.
    if (player < 1 || player > 3)
        return;
    if (Marquee* marquee = main.marquees()[player - 1])
        marquee->QuickDisplay(PlayerName(player) + QStringLiteral("  ") + main.scoreLabel(player)->Caption(),
            QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"), QString(), QStringLiteral("Fill"));
}

namespace {

void setNamePanels(frmMain& main, const QPixmap& plain)
{
    for (auto* box : { main.picPlayer1, main.picPlayer2, main.picPlayer3 })
        SetPicture(box, plain);
    // The projector copies what picPlayer1 holds now, so the operator's panels must be set first.
    for (int i = 0; i < 3; ++i)
        Projector::SetPlayerPanel(i, main.picPlayer1->Picture());
}

} // namespace

void SetNamePanelsPlain()
{
    setNamePanels(Main(), PlainScoreBox());
}

void SetAllBoxesPlain()
{
    frmMain& main = Main();
    // One load for all six boxes: every ring-in comes through here, and a picture read
    // from the program folder is the dearest step of it.
    const QPixmap plain = PlainScoreBox();
    for (auto* box : { main.picP1Score, main.picP2Score, main.picP3Score })
        SetPicture(box, plain);
    setNamePanels(main, plain);
}

bool PortOpen()
{
    return Main().MSComm1.portOpen();
}

void SendN0IfExternalController()
{
    if (Module1.gintSerialComm == ExternalController && PortOpen() && !Module1.gblnBrumwick150)
        SendIOCCommand(QStringLiteral("N0"));
}

bool QormOnTurnChange()
{
    const ModuleState& m = Module1;
    // Works out as: the bridge flag alone is enough, otherwise the LCD type, an open port and
    // gblnLCDDisplays are all needed. With the bridge on and the port closed the result is still
    // true.
    return (m.gblnNuvoSupport || (m.gintSerialComm == LCDDisplays && PortOpen()))
        && (m.gblnLCDDisplays || m.gblnNuvoSupport);
}

bool QormOnJudging()
{
    const ModuleState& m = Module1;
    // Grouped differently from QormOnTurnChange but true in exactly the same cases, so changing
    // one makes turn changes and judging differ.
    return (m.gintSerialComm == LCDDisplays || m.gblnNuvoSupport) && (m.gblnLCDDisplays || m.gblnNuvoSupport)
        && (PortOpen() || m.gblnNuvoSupport);
}

QPixmap CursorPicture(int element)
{
    if (element < 0 || element > 3)
        element = 0;
    // An element such as 7 has become 0 by now; an absent image yields an empty pixmap.
    const Controls::ImageControl* cursor = Main().imgCursor[element];
    return cursor ? cursor->Picture() : QPixmap();
}

void SetBothPointers(int element)
{
    // Fetched once so that both boards get the same pointer.
    const QPixmap picture = CursorPicture(element);
    Main().setMouseIcon(picture);
    Projector::SetMouseIcon(picture);
}

} // namespace Show
