// The flip and flash of a claimed square on the operator's board, the step after the
// flash, the bonus display and the blank square of an undo.
#include "game/engine/AnimationFlash.h"
#include "game/engine/AnimationFlip.h"
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/ShowRoutines.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmBonus.h"
#include "game/presentation/frmFSBonus.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"

#include <QPushButton>

namespace {
// Gives the picture of a player's piece for one animation frame: player 2 with frame A gives
// imgOa's. The pointer leads into the image control, so it is not the caller's to delete. Null,
// for no frame or a player outside 1 to 3, tells the callers to leave the square as it is.
const QPixmap* pieceFrame(frmMain& main, int player, PieceFrame frame)
{
    Controls::ImageControl* a[] = { main.imgXa, main.imgOa, main.imgTa };
    Controls::ImageControl* b[] = { main.imgXb, main.imgOb, main.imgTb };
    if (player < 1 || player > 3 || frame == PieceFrame::None)
        return nullptr;
    return &(frame == PieceFrame::A ? a : b)[player - 1]->Picture();
}

// The next step of the game type once a claim (or its bonus display) is over.
void startNextQuestionTimer(frmMain& main)
{
    // The interval is set before the timer is enabled, so the first wait already uses the current
    // setting.
    main.tmrAutoContinue->setInterval(AutoContinueIntervalMs(Module1.gintAutoContinue));
    main.tmrAutoContinue->setEnabled(true);
}
} // namespace

void frmMain::tmrFlipPlayerPiece_Timer()
{
    // The cast gives null when no square is set or the object is not an image control; the timer
    // then stops itself instead of ticking on with nothing to flip.
    auto* square = dynamic_cast<Controls::ImageControl*>(Module1.gobjFlipSquare.data());
    if (!square) {
        tmrFlipPlayerPiece->setEnabled(false);
        return;
    }
    // The locals carry the square's height and top through FlipStep, and Move applies them with
    // the left edge and width unchanged.
    double height = square->Height();
    double top = square->Top();
    const FlipTick tick = FlipStep(
        Show::State().flip, height, top, Module1.gintFlipStep, Module1.gintFlipHeight, Module1.gintFlipPlayer);
    square->Move(square->Left(), top, square->Width(), height);
    if (const QPixmap* picture = pieceFrame(*this, Module1.gintFlipPlayer, tick.picture))
        square->setPicture(*picture);
    if (tick.ended) {
        tmrFlipPlayerPiece->setEnabled(false);
        const int type = Module1.gintGameType;
        // Game types 1 and 2 pass the current player to the cursor choice, the others pass 0. The
        // projector then gets the icon just set here.
        setMouseIcon(Show::CursorPicture(type == 1 || type == 2 ? Module1.gintCurrentPlayer : 0));
        Projector::SetMouseIcon(MouseIcon());
    }
}

void frmMain::tmrAnswer_Timer()
{
    ShowState& show = Show::State();
    const FlashTick tick = FlashStep(show.flash, Module1.gintFlipPlayer, mstrLastSquare);
    // A flip still running (a busy projector board) ends first, while it still knows
    // the claiming player, so that its last frame does not follow the flash's.
    if (tick.endStep)
        FinishFlips();
    if (const QPixmap* picture = pieceFrame(*this, Module1.gintFlipPlayer, tick.picture)) {
        // The square's name is its row digit followed by its column digit, so "23" is row 2,
        // column 3.
        const int row = mstrLastSquare[0].digitValue();
        const int column = mstrLastSquare[1].digitValue();
        img(row, column)->setPicture(*picture);
        Projector::SetSquarePicture(row, column, *picture);
    }
    if (!tick.endStep)
        return;

    // Stopped first, so that the steps below run once per claim.
    tmrAnswer->setEnabled(false);
    MainWindowForms::EnableBoards(nullptr);
    const bool over = IsGameOver(false);
    AfterFlashPlan plan = PlanAfterFlash(Module1.gintGameType, Module1.gintAutoContinue, mintClaimPoints, over,
        show.gameOverShown, HasNextQuestion(mintQuestionIndex, Module1.gintGameQuestionCount));
    // The question has changed since the one recorded in claimQuestion, so the steps that would
    // move on from it are dropped. The others, such as undo and reopening the board, still apply.
    if (mintQuestionIndex != show.claimQuestion)
        plan.disableContinue = plan.enableContinue = plan.startAutoContinue = plan.questionsLeftNotice = false;
    if (plan.stopMusic) {
        StopBackgroundMusic();
        tmrBGMusic->setEnabled(false);
    }
    // With a bonus to show, the buttons and the board wait for tmrBonus_Timer, which makes its own
    // plan when the display ends.
    if (plan.showBonus) {
        ShowBonus();
    } else {
        // Disabling comes before enabling, so if a plan asks for both, the button ends up enabled.
        if (plan.disableContinue)
            btnContinue->setEnabled(false);
        if (plan.enableContinue)
            btnContinue->setEnabled(true);
        if (plan.startAutoContinue)
            startNextQuestionTimer(*this);
        if (plan.enableUndoResetEndGame) {
            btnUndo->setEnabled(UndoPossible());
            btnReset->setEnabled(true);
            btnEndGame->setEnabled(true);
        }
        if (plan.reopenBoard)
            Module1.gblnSquareSelectable = true;
        if (plan.questionsLeftNotice)
            ShowQuestionsLeftNotice();
    }
    // Reset after the plan and the last picture have used them, and before GameOver, which then
    // finds the claim closed.
    mintClaimPoints = 0;
    Module1.gintFlipPlayer = 0;
    show.flash.ticks = 0;
    if (plan.runGameOver)
        GameOver();
}

void frmMain::EndFlash()
{
    // Cuts a running flash short without the steps that follow a full one: no plan is made and no
    // bonus is shown. With no flash running, nothing changes.
    if (!tmrAnswer->Enabled())
        return;
    tmrAnswer->setEnabled(false);
    Show::State().flash = FlashState {};
    // The square may have been caught between frames, so it is left showing frame A on both
    // boards. The picture must be fetched while gintFlipPlayer still names the claiming player.
    const QPixmap* picture = pieceFrame(*this, Module1.gintFlipPlayer, PieceFrame::A);
    if (picture && IsSquareName(mstrLastSquare)) {
        const int row = mstrLastSquare[0].digitValue();
        const int column = mstrLastSquare[1].digitValue();
        img(row, column)->setPicture(*picture);
        Projector::SetSquarePicture(row, column, *picture);
    }
}

void frmMain::ShowBonus()
{
    FormRegistry& forms = FormRegistry::instance();
    auto* bonus = dynamic_cast<frmBonus*>(forms.form(QStringLiteral("frmBonus")));
    MainWindowForms::DisableBoards(bonus);
    PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, 6));
    // From the main window's outer corner, title bar and border included.
    const QRect outer = frameGeometry();
    if (bonus)
        bonus->placeAt(Twips::fromPixels(outer.x()) + 440.0, Twips::fromPixels(outer.y()) + 4260.0);
    if (Projector::Active()) {
        if (auto* twin = dynamic_cast<frmFSBonus*>(forms.form(QStringLiteral("frmFSBonus")))) {
            // Centres the twin across the projector. With a left edge of 15360, a width of 15360
            // and a twin 6000 wide, it goes to 15360 + 7680 - 3000 = 20040, leaving 4680 on either
            // side.
            twin->placeAt(Module1.glngSecondaryLeft + Projector::WidthTwips() / 2 - twin->widthTwips() / 2,
                static_cast<double>(Module1.glngSecondaryTop) + 2000);
            twin->show();
        }
    }
    if (bonus)
        bonus->show();
    // Activated after both windows are shown, so the operator's window rather than the twin ends
    // up in front.
    MainWindowForms::Activate(bonus);
    // The display stays up until this timer's tick, which hides both windows.
    tmrBonus->setEnabled(true);
}

void frmMain::tmrBonus_Timer()
{
    FormRegistry& forms = FormRegistry::instance();
    // loaded() is used here where ShowBonus used form(), as there is no point in making a window
    // just to hide it; null is therefore possible.
    QWidget* bonus = forms.loaded(QStringLiteral("frmBonus"));
    // The main window takes the focus back (its last step) before the window holding it
    // goes, unless a dialog opened meanwhile is left over the boards.
    MainWindowForms::EnableBoards(bonus);
    MainWindowForms::FocusMainWindow(bonus);
    if (bonus)
        bonus->hide();
    if (Projector::Active())
        if (QWidget* twin = forms.loaded(QStringLiteral("frmFSBonus")))
            twin->hide();
    // One tick ends the display; ShowBonus starts the timer again for the next bonus.
    tmrBonus->setEnabled(false);
    AfterBonusPlan plan = PlanAfterBonus(Module1.gintGameType, Module1.gintAutoContinue, Module1.gblnGameEnds,
        Show::State().gameOverShown, HasNextQuestion(mintQuestionIndex, Module1.gintGameQuestionCount));
    // As after a flash, a question that has changed since the claim must not be continued from
    // here.
    if (mintQuestionIndex != Show::State().claimQuestion)
        plan.enableContinue = plan.startAutoContinue = plan.questionsLeftNotice = false;
    if (plan.enableUndo)
        btnUndo->setEnabled(UndoPossible());
    if (plan.enableContinue)
        btnContinue->setEnabled(true);
    if (plan.enableNextPlayer)
        btnNextPlayer->setEnabled(true);
    // A finished game rules out the steps in the other branch, so no next question is timed and
    // the board is not reopened. The buttons above are handled in both cases.
    if (plan.runGameOver) {
        GameOver();
    } else {
        if (plan.startAutoContinue)
            startNextQuestionTimer(*this);
        if (plan.questionsLeftNotice)
            ShowQuestionsLeftNotice();
        if (plan.reopenBoard)
            Module1.gblnSquareSelectable = true;
    }
}

void frmMain::RemovePiece(int pintRow, int pintCol)
{
    // Rows and columns run from 0 to 5; a position outside them is ignored on both boards.
    if (pintRow < 0 || pintRow > 5 || pintCol < 0 || pintCol > 5)
        return;
    // A square is blanked by giving it the background picture, and the projector copies what the
    // square now shows.
    img(pintRow, pintCol)->setPicture(imgBkgnd->Picture());
    Projector::SetSquarePicture(pintRow, pintCol, img(pintRow, pintCol)->Picture());
}

void SetBonusPicture(const QPixmap& picture)
{
    FormRegistry& forms = FormRegistry::instance();
    // form() is used so that the picture can be set before the bonus window has been shown. The
    // twin gets it only if the projector is active at this moment.
    if (auto* bonus = dynamic_cast<frmBonus*>(forms.form(QStringLiteral("frmBonus"))))
        bonus->imgBonus->setPicture(picture);
    if (Projector::Active())
        if (auto* twin = dynamic_cast<frmFSBonus*>(forms.form(QStringLiteral("frmFSBonus"))))
            twin->imgBonus->setPicture(picture);
}
