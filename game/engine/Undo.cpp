// Taking back the last claim.
#include "game/engine/ClaimPoints.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/Scores.h"
#include "game/engine/TurnPassing.h"
#include "game/engine/TurnRules.h"
#include "game/engine/UndoRules.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"

#include <QPushButton>

namespace {
// The floor as a correct answer left it: the claimer holds it. Only the operator's score
// box marks the claimer; the claim makes it plain again, as it leaves the name panels,
// which a judged answer had already cleared and which would stay lit into the next question.
void giveFloorBack(frmMain& main, int player)
{
    Module1.gintCurrentPlayer = static_cast<std::int16_t>(player);
    main.btnCorrect->setEnabled(true);
    Show::SetPicture(main.scoreBox(player), Show::RedScoreBox());
}
} // namespace

bool frmMain::UndoPossible() const
{
    return UndoRecordHoldsClaim(
        { Module1.gintUndoPlayer, Module1.gintUndoPoints, Module1.gintUndoRow, Module1.gintUndoCol });
}

void frmMain::btnUndo_Click()
{
    const UndoRecord record { Module1.gintUndoPlayer, Module1.gintUndoPoints, Module1.gintUndoRow,
        Module1.gintUndoCol };
    if (!UndoRecordHoldsClaim(record))
        return;
    Module1.gblnSquareSelectable = true;
    btnUndo->setEnabled(false);
    const int n = record.player;
    const int owner = record.row >= 0 && record.row < 7 && record.column >= 0 && record.column < 7
        ? Module1.gintBoard[record.row][record.column]
        : -1;
    if (UndoAppliesToSquare(record, owner)) {
        Show::SetPlayerScore(n, Scores::AddPoints(Show::PlayerScore(n), -static_cast<std::int64_t>(record.points)));
        const QString caption = scoreLabel(n)->Caption();
        if ((Module1.gblnLCDDisplays || Module1.gblnNuvoSupport)
            && (n == 1 || Module1.gintSerialComm == LCDDisplays || Module1.gblnNuvoSupport)) {
            SetPlayerScreenScore(n, caption);
            if (MSComm1.portOpen() || Module1.gblnNuvoSupport) {
                Module1.gdblQormColor1 = Module1.gudtScreenText[n - 1].ForeColor;
                Module1.gstrQormCode = PlayerQormCode(n);
                SendQormInfo(n);
            }
        }
        if (Module1.gintSerialComm == PelloryQLMB)
            WriteStationScoreLine(n);
        Module1.gintBoard[record.row][record.column] = 0;
        RemovePiece(record.row, record.column);
        // The claim passed the turn on; it comes straight back to the claiming player,
        // whoever holds it now (the operator may have passed it on by hand since).
        if (UndoGivesTurnBack(Module1.gintGameType))
            GiveTurnTo(n);
        // Trivia Mode C: the claim cleared the floor; the claiming player gets it back to
        // make the corrected claim.
        if (Module1.gintGameType == 5)
            giveFloorBack(*this, n);
        // The next question waits for the corrected claim, whose flash sets it going again.
        if (IsTriviaMode(Module1.gintGameType)) {
            tmrAutoContinue->setEnabled(false);
            btnContinue->setEnabled(false);
        }
    }
    Module1.gintUndoPoints = 0;
    Module1.gintUndoPlayer = 0;
    setMouseIcon(Show::CursorPicture(Module1.gintCurrentPlayer));
}
