// The show's handlers on the projector board (its piece flip) are connected here.
#include "game/presentation/frmFSMain.h"

#include "game/engine/AnimationFlip.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"

void frmFSMain::ConnectShowHandlers()
{
    m_fsFlipPhase = std::make_shared<FlipPhase>();
    connect(tmrFSFlipPlayerPiece, &VbTimer::Timer, this, &frmFSMain::tmrFSFlipPlayerPiece_Timer);
}

// The same flip as the operator's board, on the projector's square, with its own phase;
// the pictures come from the main window's piece holders, and no pointer changes here.
void frmFSMain::tmrFSFlipPlayerPiece_Timer()
{
    auto* square = dynamic_cast<Controls::ImageControl*>(Module1.gobjFSFlipSquare.data());
    frmMain* main = LoadedMainForm();
    if (!square || !main) {
        tmrFSFlipPlayerPiece->setEnabled(false);
        return;
    }
    double height = square->Height();
    double top = square->Top();
    const FlipTick tick = FlipStep(
        *m_fsFlipPhase, height, top, Module1.gintFSFlipStep, Module1.gintFSFlipHeight, Module1.gintFlipPlayer);
    square->Move(square->Left(), top, square->Width(), height);
    if (tick.picture != PieceFrame::None && Module1.gintFlipPlayer >= 1 && Module1.gintFlipPlayer <= 3) {
        Controls::ImageControl* a[] = { main->imgXa, main->imgOa, main->imgTa };
        Controls::ImageControl* b[] = { main->imgXb, main->imgOb, main->imgTb };
        const int p = Module1.gintFlipPlayer - 1;
        square->setPicture((tick.picture == PieceFrame::A ? a[p] : b[p])->Picture());
    }
    if (tick.ended) {
        tmrFSFlipPlayerPiece->setEnabled(false);
        // A flip that ends under the claim's flash (the projector's runs longer) shows
        // the flash's frame, so that both boards flash alike from here on.
        const QString& claimed = main->mstrLastSquare;
        if (main->tmrAnswer->Enabled() && !main->tmrFlipPlayerPiece->Enabled() && claimed.size() >= 2)
            square->setPicture(main->img(claimed[0].digitValue(), claimed[1].digitValue())->Picture());
    }
}
