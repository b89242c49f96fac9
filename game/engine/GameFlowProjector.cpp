/*
 * Carries the show's changes over to the projector board, one small change per function. The calls
 * share a single gate, board(), which hands out the form or null, and they keep no copy of what
 * was asked for: a caption or picture sent while the projector is off is dropped, not replayed
 * later. Functions that return something answer null or 0 in that case. FinishFlip is the
 * exception to the gate, since it looks for a loaded form instead of the flag.
 */
#include "game/engine/GameFlowProjector.h"

#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Twips.h"

#include <QGroupBox>

namespace Projector {
namespace {
// The projector board while it is in use (loaded on first use), else nothing.
frmFSMain* board()
{
    // The flag is tested first, so ProjectorForm() is not reached while the projector is off and a
    // mere update cannot load the form.
    return Module1.gblnProjectorActive ? &ProjectorForm() : nullptr;
}
} // namespace

bool Active()
{
    return Module1.gblnProjectorActive;
}

void SetScore(int player, const QString& caption)
{
    // Takes a player number counted from 1, so player 3 writes Label11[2]; 0 or 4 is ignored.
    if (frmFSMain* fs = board(); fs && player >= 1 && player <= 3)
        fs->Label11[player - 1]->setCaption(caption);
}

void SetPlayerName(int index, const QString& name)
{
    // Unlike SetScore this takes an index counted from 0: player 1 is index 0.
    if (frmFSMain* fs = board(); fs && index >= 0 && index <= 2)
        fs->lblPlayer[index]->setCaption(name);
}

void SetPlayerPanel(int index, const QPixmap& picture)
{
    if (frmFSMain* fs = board(); fs && index >= 0 && index <= 2)
        fs->picPlayer[index]->setPicture(picture);
}

void SetThirdPlayerVisible(bool visible)
{
    if (frmFSMain* fs = board()) {
        fs->picPlayer[2]->setVisible(visible);
        fs->picPlayer3Score->setVisible(visible);
    }
}

void SetSquarePicture(int row, int column, const QPixmap& picture)
{
    // The bounds are those of the full 6 by 6 image array, whatever board size is laid out, so a
    // reset can clear all 36 squares.
    if (frmFSMain* fs = board(); fs && row >= 0 && row <= 5 && column >= 0 && column <= 5)
        fs->img(row, column)->setPicture(picture);
}

Controls::ImageControl* Square(int row, int column)
{
    frmFSMain* fs = board();
    // Null means either no projector or a square outside 0..5, so callers must test the result
    // before using it.
    return fs && row >= 0 && row <= 5 && column >= 0 && column <= 5 ? fs->img(row, column) : nullptr;
}

void StartFlip()
{
    if (frmFSMain* fs = board())
        fs->tmrFSFlipPlayerPiece->setEnabled(true);
}

void FinishFlip()
{
    // Calls the timer's handler directly until the handler switches its timer off. If that happens
    // on the 12th call, the loop ends there; with no flip running it makes no call. The cap keeps
    // a timer that stays enabled from hanging the show.
    if (frmFSMain* fs = LoadedProjectorForm())
        for (int tick = 0; tick < MaxFlipTicks && fs->tmrFSFlipPlayerPiece->Enabled(); ++tick)
            fs->tmrFSFlipPlayerPiece_Timer();
}

void SetHoskCaption(const QString& caption)
{
    if (frmFSMain* fs = board())
        fs->lblHoskCommand->setCaption(caption);
}

void SetHoskBackColor(std::int32_t color)
{
    if (frmFSMain* fs = board())
        fs->lblHoskCommand->setBackColor(color);
}

void SetHoskVisible(bool visible)
{
    if (frmFSMain* fs = board())
        fs->lblHoskCommand->setVisible(visible);
}

void SetHoskEntryPicture(const QPixmap& picture)
{
    if (frmFSMain* fs = board())
        fs->imgHoskEntry->setPicture(picture);
}

void SetStandbyVisible(bool visible)
{
    if (frmFSMain* fs = board()) {
        fs->picStandby->setVisible(visible);
        // Raised only when shown, because panels shown since may lie above it in the stacking
        // order.
        if (visible)
            fs->picStandby->raise();
    }
}

void SetStandbyPicture(const QPixmap& picture)
{
    if (frmFSMain* fs = board())
        fs->imgStandby->setPicture(picture);
}

void HideQuestionPanels()
{
    if (frmFSMain* fs = board()) {
        fs->picQuestion->hide();
        fs->picQuestionPicture->hide();
        fs->picSound->hide();
    }
}

void SetQuestionVisible(bool visible)
{
    if (frmFSMain* fs = board())
        fs->picQuestion->setVisible(visible);
}

void SetQuestionPictureVisible(bool visible)
{
    if (frmFSMain* fs = board())
        fs->picQuestionPicture->setVisible(visible);
}

void SetSoundVisible(bool visible)
{
    if (frmFSMain* fs = board())
        fs->picSound->setVisible(visible);
}

void SetSoundButtonsVisible(bool visible)
{
    if (frmFSMain* fs = board())
        fs->frmSoundButtons->setVisible(visible);
}

Controls::LabelControl* QuestionLabel()
{
    frmFSMain* fs = board();
    return fs ? fs->lblQuestion : nullptr;
}

void ShowQuestionPicture(const QString& path, const QPixmap& picture)
{
    if (frmFSMain* fs = board()) {
        fs->picImageResize->setPicture(picture);
        fs->picQuestionPicture->show();
        fs->picQuestionPicture->raise();
        fs->FSImageResize(path);
    }
}

void SetWinner(const QString& text)
{
    if (frmFSMain* fs = board())
        fs->lblWinner->setCaption(text);
}

void SetWinnerVisible(bool visible)
{
    if (frmFSMain* fs = board()) {
        fs->lblWinner->setVisible(visible);
        if (visible)
            fs->lblWinner->raise();
    }
}

void SetMouseIcon(const QPixmap& picture)
{
    if (frmFSMain* fs = board())
        fs->setMouseIcon(picture);
}

void SetEnabled(bool enabled)
{
    if (frmFSMain* fs = board())
        fs->setEnabled(enabled);
}

double WidthTwips()
{
    frmFSMain* fs = board();
    return fs ? Twips::fromPixels(fs->frameGeometry().width()) : 0.0;
}

void LayOutBoard(int gridSize)
{
    frmFSMain* fs = board();
    if (!fs)
        return;
    // In each case the first two numbers times gridSize + 1 give 10560 and 8040, for example 2640
    // * 4 and 1760 * 6. Any other size leaves the present layout alone.
    switch (gridSize) {
    case 3:
        fs->MakeFSGameBoard(2640, 2010, 3);
        break;
    case 4:
        fs->MakeFSGameBoard(2112, 1608, 4);
        break;
    case 5:
        fs->MakeFSGameBoard(1760, 1340, 5);
        break;
    default:
        break;
    }
}

void PlaceAndShow()
{
    // This calls the form's own method of the same name, not this function again.
    if (frmFSMain* fs = board())
        fs->PlaceAndShow();
}

} // namespace Projector
