/*
 * Builds the projector's name window and puts it in place. The constructor sets up the pop-up base
 * at a fixed client size, lays the picture at the bottom and adds three boxes with their prompts
 * from tables in twips. It ends with Form_Load(), which works out the position from the window's
 * own size and the projector origin in Module1. Nothing here reacts to typing.
 */
#include "game/presentation/frmFSPlayerNames.h"

#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShowColors.h"
#include "platform/core/Twips.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

using Controls::LabelControl;

namespace {
using namespace ShowColors;

// Prompts and name boxes share this font, so a typed name has the same look as the text around it.
QFont twinFont()
{
    return Controls::designFont(QStringLiteral("Arial"), 30, true);
}

LabelControl* label(
    QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h)
{
    auto* lbl = new LabelControl(parent, name, caption);
    lbl->setTransparent(true);
    lbl->setForeColor(White);
    lbl->setFont(twinFont());
    lbl->setAlignment(Qt::AlignCenter);
    // "Player 1" just fills its box at this size: one line, as the design has it.
    lbl->setWordWrap(false);
    lbl->Move(l, t, w, h);
    return lbl;
}
} // namespace

frmFSPlayerNames::frmFSPlayerNames()
    : AnswerPopup(FormName, ClientWidth, ClientHeight, Qt::Tool | Qt::WindowTitleHint)
    , imgBackground(new Controls::ImageControl(this, QStringLiteral("imgBackground")))
    , lblPlayerNamePrompt(
          label(this, QStringLiteral("lblPlayerNamePrompt"), QStringLiteral("Enter Player Name"), 2865, 600, 7110, 900))
{
    MainWindowForms::BelongToProjectorBoard(this);
    setWindowTitle(QStringLiteral("Enter Player Names"));
    imgBackground->Move(0, 0, 12855, 8205);
    imgBackground->LoadPicture(Popups::BackgroundPicturePath());
    // Keeps the picture beneath the heading label, which already exists at this point.
    imgBackground->lower();

    // Two boxes stand side by side and the third below, centred: 4845 + 3150 / 2 = 6420, half of
    // the client width 12840.
    static const double boxes[3][2] = { { 2768, 2325 }, { 6923, 2325 }, { 4845, 4965 } };
    static const double prompts[3][3] = { { 3281, 3495, 855 }, { 7264, 3495, 855 }, { 5273, 6255, 870 } };
    for (int i = 0; i < 3; ++i) {
        txtPlayerName[i] = new QLineEdit(this);
        txtPlayerName[i]->setObjectName(QStringLiteral("txtPlayerName_%1").arg(i));
        txtPlayerName[i]->setAlignment(Qt::AlignCenter);
        txtPlayerName[i]->setFont(twinFont());
        Controls::placeTwips(txtPlayerName[i], boxes[i][0], boxes[i][1], 3150, 930);
        // Boxes are numbered from 0 but prompts from 1: i = 0 pairs txtPlayerName_0 with
        // lblPlayer1Prompt and "Player 1".
        lblPlayerPrompt[i] = label(this, QStringLiteral("lblPlayer%1Prompt").arg(i + 1),
            QStringLiteral("Player %1").arg(i + 1), prompts[i][0], prompts[i][1], 2295, prompts[i][2]);
    }
    Form_Load();
}

void frmFSPlayerNames::Form_Load()
{
    // Centred on the projector board's width, but on the primary screen's height: the
    // board's origin may lie lower than the primary screen's top.
    const frmFSMain* board = LoadedProjectorForm();
    // Widths and heights are the windows' outer ones, frames included.
    const std::int32_t boardWidth = board ? Twips::fromPixels(board->frameGeometry().width()) : frmFSMain::ClientWidth;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const std::int32_t screenHeight = primary ? Twips::fromPixels(primary->geometry().height()) : 0;
    const QRect own = frameGeometry();
    // Half the board minus half this window gives the left margin: with widths of 15240 and 12840
    // the window starts 7620 - 6420 = 1200 twips right of the projector origin.
    placeAt(double(Module1.glngSecondaryLeft) + boardWidth / 2.0 - Twips::fromPixels(own.width()) / 2.0,
        screenHeight / 2.0 - Twips::fromPixels(own.height()) / 2.0);
}
