#include "game/engine/GameFlowWindows.h"

#include "game/engine/GameFlowProjector.h"
#include "game/engine/Scores.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"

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
    return label ? Scores::ScoreFromCaption(label->Caption()) : 0;
}

void SetPlayerScore(int player, std::int32_t score)
{
    frmMain& main = Main();
    Controls::LabelControl* label = main.scoreLabel(player);
    if (!label)
        return;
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
    return (m.gblnNuvoSupport || (m.gintSerialComm == LCDDisplays && PortOpen()))
        && (m.gblnLCDDisplays || m.gblnNuvoSupport);
}

bool QormOnJudging()
{
    const ModuleState& m = Module1;
    return (m.gintSerialComm == LCDDisplays || m.gblnNuvoSupport) && (m.gblnLCDDisplays || m.gblnNuvoSupport)
        && (PortOpen() || m.gblnNuvoSupport);
}

QPixmap CursorPicture(int element)
{
    if (element < 0 || element > 3)
        element = 0;
    const Controls::ImageControl* cursor = Main().imgCursor[element];
    return cursor ? cursor->Picture() : QPixmap();
}

void SetBothPointers(int element)
{
    const QPixmap picture = CursorPicture(element);
    Main().setMouseIcon(picture);
    Projector::SetMouseIcon(picture);
}

} // namespace Show
