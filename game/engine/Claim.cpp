// The claim of a square by the player who holds the turn or the floor.
#include "game/engine/ClaimPoints.h"
#include "game/engine/ClaimSettings.h"
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/GameOverText.h"
#include "game/engine/Scores.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/TurnRules.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/KeyControl.h"
#include "game/presentation/Playback.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"

#include <QPushButton>

void SelectSquare(int row, int column, const QString& square)
{
    MainForm().SelectSquare(row, column, square);
}

void frmMain::SelectSquare(int row, int column, const QString& square)
{
    ShowState& show = Show::State();
    const int player = Module1.gintCurrentPlayer;
    // The claim is decided and counted on a copy of the board; MarkSquare then gives the
    // square to the player. Without a player in play holding the turn, or under the winner
    // display, nothing happens.
    LinesBoard board = LinesBoard::from(Module1.gintBoard);
    const ClaimOutcome outcome = ClaimSquareOnBoard(board, row, column, mintBoardRows, player, Module1.gintPlayers,
        Module1.gblnSquareSelectable && !show.gameOverShown, ReadScoringSetting(), ReadBonusSetting());
    if (outcome.result == ClaimResult::Refused)
        return;
    mstrSquareEntry.clear();
    if (show.keys)
        show.keys->clearSquareEntry();
    lblHoskCommand->setCaption(QString());
    Projector::SetHoskCaption(QString());
    if (outcome.result == ClaimResult::Taken || !MarkSquare(row, column)) {
        Module1.gblnSquareSelectable = true;
        return;
    }

    Module1.gblnSquareSelectable = false;
    Module1.gblnGameInProgress = true;
    lblHoskCommand->setVisible(Module1.gblnKeyControl);
    Projector::SetHoskVisible(Module1.gblnKeyControl);
    // The last claim's flip ends first, so that its square is not left part-way; and Undo
    // waits for the end of this claim's flash, which would paint the taken-back piece again.
    FinishFlips();
    EndFlash();
    btnUndo->setEnabled(false);

    Module1.gobjFlipSquare = img(row, column);
    Module1.gobjFSFlipSquare = Projector::Square(row, column);
    if (const auto flip = FlipConstantsFor(Module1.gintGridSize)) {
        Module1.gintFlipStep = flip->step;
        Module1.gintFlipHeight = flip->endHeight;
        tmrFlipPlayerPiece->setEnabled(true);
        Module1.gintFSFlipStep = flip->fsStep;
        Module1.gintFSFlipHeight = flip->fsEndHeight;
        Projector::StartFlip();
    }
    mstrLastSquare = square;
    show.claimQuestion = mintQuestionIndex;
    Module1.gintFlipPlayer = static_cast<std::int16_t>(player);

    const ClaimPoints& points = outcome.points;
    mintClaimPoints = points.total;

    Show::SetPlayerScore(player, Scores::AddPoints(Show::PlayerScore(player), points.total));
    if (Module1.gintSerialComm == DotMatrixDisplays && Module1.gblnDotMatrixPresent) {
        Show::ShowScoreOnSign(player);
    } else if (Module1.gblnLCDDisplays) {
        for (int p = 1; p <= 3; ++p)
            SetPlayerScreenScore(p, scoreLabel(p)->Caption());
    } else if (Module1.gintSerialComm == PelloryQLMB) {
        WriteStationScoreLine(player);
    }
    if (Show::QormOnTurnChange()) {
        Module1.gdblQormColor1 = 255;
        Module1.gstrQormCode = PlayerQormCode(player);
        SendQormInfo(player);
    }

    tmrAnswer->setEnabled(true);

    Module1.gintUndoPoints = points.total;
    Module1.gintUndoCol = static_cast<std::int16_t>(column);
    Module1.gintUndoRow = static_cast<std::int16_t>(row);
    Module1.gintUndoPlayer = static_cast<std::int16_t>(player);

    if (Module1.gintGameType == 1 || Module1.gintGameType == 3) {
        Show::SendN0IfExternalController();
        AdvanceToNextPlayer();
    }
    PlayEventSound(Paths::programFile(QStringLiteral("\\Sound Effects\\Pawn.Wav")));
    if (IsGameOver(points.isLined))
        GameOver();
    picQuestion->hide();
    picSound->hide();
    picQuestionPicture->hide();
    if (Module1.gintGameType == 5) {
        btnCorrect->setEnabled(false);
        // The name panel too, for a player who claimed before being judged.
        Show::SetAllBoxesPlain();
        Module1.gintCurrentPlayer = 0;
        // A player who rang in and claimed before being judged leaves no answer to judge:
        // Correct and Incorrect go with the floor.
        ShowAnswerButtons(false, false);
    }
}

bool frmMain::IsGameOver(bool IsLined)
{
    const LinesBoard board = LinesBoard::from(Module1.gintBoard);
    return IsGameOverAfterClaim(IsLined, Module1.gblnGameEnds, board.isFull(mintBoardRows, mintBoardCols));
}
