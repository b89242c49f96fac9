/*
 * Builds a fixed-size, non-modal window, laid out in twips, with a picture, a version label and an
 * OK button. OK, Escape (through reject) and the frame's close button all enable the boards and
 * hide the window.
 */
#include "game/shell/frmHelpAbout.h"

#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "platform/core/Paths.h"
#include "platform/core/Twips.h"

#include <QCloseEvent>
#include <QPushButton>

using Controls::designFont;

frmHelpAbout::frmHelpAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("About Quadrivo"));
    setModal(false);
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    Image1 = new Controls::ImageControl(this, QStringLiteral("Image1"));
    Image1->Move(0, 0, ClientWidth, ClientHeight);
    Image1->setPicture(Controls::loadPictureFile(Paths::programFile(QStringLiteral("Images/About.bmp"))));
    // Created after Image1, so Qt stacks it above the picture, which shows through the transparent
    // label.
    lblVersion = new Controls::LabelControl(this, QStringLiteral("lblVersion"), QStringLiteral("07/08/2016"));
    lblVersion->setTransparent(true);
    lblVersion->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    lblVersion->Move(600, 9360, 2400, 330);
    frmHelp = new QPushButton(QStringLiteral("OK"), this);
    frmHelp->setObjectName(QStringLiteral("frmHelp"));
    frmHelp->setToolTip(QStringLiteral("Click to close this window."));
    frmHelp->setDefault(true);
    Controls::placeTwips(frmHelp, 8460, 9300, 1440, 450);
    connect(frmHelp, &QPushButton::clicked, this, &frmHelpAbout::frmHelp_Click);
}

void frmHelpAbout::frmHelp_Click()
{
    MainWindowForms::EnableBoards(this);
    hide();
}

void frmHelpAbout::Form_Unload()
{
    MainWindowForms::EnableBoards(this);
    hide();
}

void frmHelpAbout::closeEvent(QCloseEvent* event)
{
    // The window is hidden before the base class runs. QDialog's handler calls reject() only while
    // the dialog is visible, so the boards are not enabled a second time.
    Form_Unload();
    QDialog::closeEvent(event);
}
