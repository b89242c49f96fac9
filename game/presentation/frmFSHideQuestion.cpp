/*
 * Shows two lines of text on the projector and holds the projector board disabled meanwhile.
 * Form_Load does the disabling and placing; it runs from the constructor and again from showEvent,
 * because the window may be hidden and shown again without being rebuilt. closeEvent is the
 * counterpart that gives the board back, and merely hiding the window does not run it.
 */
#include "game/presentation/frmFSHideQuestion.h"

#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"

#include <QCloseEvent>
#include <QPalette>

frmFSHideQuestion::frmFSHideQuestion()
    : AnswerPopup(QStringLiteral("frmFSHideQuestion"), 15225, 9900)
    , lblPlayerName(new Controls::LabelControl(this, QStringLiteral("lblPlayerName")))
    , lblYourAnswer(
          new Controls::LabelControl(this, QStringLiteral("lblYourAnswer"), QStringLiteral("What is your answer?")))
{
    MainWindowForms::BelongToProjectorBoard(this);
    setAutoFillBackground(true);
    QPalette p = palette();
    // The low byte is red, then green, then blue: 192, 192 and 255 make a pale blue. In the same
    // order the name's colour 192 is a dark red.
    p.setColor(QPalette::Window, Controls::fromWindowsColor(192 + 192 * 256 + 255 * 65536));
    setPalette(p);
    const QFont font = Controls::designFont(QStringLiteral("Arial"), 80.25, true);
    lblPlayerName->Move(2595, 1230, 10035, 2190);
    lblPlayerName->setTransparent(true);
    lblPlayerName->setForeColor(192);
    lblPlayerName->setFont(font);
    lblPlayerName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblYourAnswer->Move(2782, 3795, 9660, 4860);
    lblYourAnswer->setTransparent(true);
    lblYourAnswer->setForeColor(0);
    lblYourAnswer->setFont(font);
    lblYourAnswer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblYourAnswer->setWordWrap(true);
    Form_Load();
}

void frmFSHideQuestion::Form_Load()
{
    // Without a projector the window neither disables a board nor moves.
    if (!Module1.gblnProjectorActive)
        return;
    Popups::SetFormEnabled(QStringLiteral("frmFSMain"), false);
    placeAt(static_cast<double>(Module1.glngSecondaryLeft) + 60, static_cast<double>(Module1.glngSecondaryTop) + 320);
}

void frmFSHideQuestion::showEvent(QShowEvent* event)
{
    AnswerPopup::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // does not count as a new showing.
    if (!event->spontaneous())
        Form_Load();
}

void frmFSHideQuestion::closeEvent(QCloseEvent* event)
{
    // The operator's window, while it shows, keeps the boards.
    if (Module1.gblnProjectorActive)
        MainWindowForms::EnableBoards(nullptr);
    AnswerPopup::closeEvent(event);
}
