#pragma once
// Every write of the show to the projector board frmFSMain. Each one does nothing unless
// the projector board is in use (gblnProjectorActive), so the show's routines make the
// same change on both boards by calling the operator's control and then one of these.
#include <QPixmap>
#include <QString>
#include <cstdint>

class QWidget;
namespace Controls {
class ImageControl;
class LabelControl;
}

namespace Projector {

bool Active();

void SetScore(int player, const QString& caption);
void SetPlayerName(int index, const QString& name);
void SetPlayerPanel(int index, const QPixmap& picture);
void SetThirdPlayerVisible(bool visible);

// The square images: picture and, for the flip, the image itself.
void SetSquarePicture(int row, int column, const QPixmap& picture);
Controls::ImageControl* Square(int row, int column);
void StartFlip();
// A running flip to its end at once, so the square stands at its laid-out size again.
void FinishFlip();
// More ticks than any flip of the three board sizes takes.
constexpr int MaxFlipTicks = 100;

void SetHoskCaption(const QString& caption);
void SetHoskBackColor(std::int32_t color);
void SetHoskVisible(bool visible);
void SetHoskEntryPicture(const QPixmap& picture);

void SetStandbyVisible(bool visible);
void SetStandbyPicture(const QPixmap& picture);
void HideQuestionPanels(); // picQuestion, picQuestionPicture, picSound
void SetQuestionVisible(bool visible);
void SetQuestionPictureVisible(bool visible);
void SetSoundVisible(bool visible);
void SetSoundButtonsVisible(bool visible);
// The projector's question label (nullptr while the projector board is not in use).
Controls::LabelControl* QuestionLabel();
// picImageResize takes the picture, picQuestionPicture shows, FSImageResize fits it.
void ShowQuestionPicture(const QString& path, const QPixmap& picture);

void SetWinner(const QString& text);
void SetWinnerVisible(bool visible);
void SetMouseIcon(const QPixmap& picture);
void SetEnabled(bool enabled);
// Outer width of the projector board in twips, its frame included (0 while not in use).
double WidthTwips();
// Lays the projector board out for a board of 3, 4 or 5 squares a side.
void LayOutBoard(int gridSize);
// Shows the projector board at Left 0 (full-screen board) or at the projector origin.
void PlaceAndShow();

} // namespace Projector
