/*
 * Builds a fixed-size dialog from one picture and lays a clickable area over the exit button drawn
 * in it. A click there ends the dialog's modal loop and returns control to the caller.
 */
#include "game/shell/frmProjectorHelp.h"

#include "game/shell/FormControls.h"
#include "platform/core/Paths.h"
#include "platform/core/Twips.h"

frmConnectToProjector::frmConnectToProjector(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(FormName);
    setWindowTitle(QStringLiteral("Connect to Projector"));
    // The picture is 1016 x 734 pixels; its exit button is drawn at (839, 665), 154 x 47.
    setFixedSize(1016, 734);
    imgBackground = new Controls::ImageControl(this, QStringLiteral("imgBackground"));
    imgBackground->Move(0, 0, Twips::fromPixels(1016), Twips::fromPixels(734));
    imgBackground->setPicture(
        Controls::loadPictureFile(Paths::programFile(QStringLiteral("Images/Connect To Projector.bmp"))));
    // Created after the background, so it is stacked above it and receives the clicks.
    imgExit = new Controls::ImageControl(this, QStringLiteral("imgExit"));
    imgExit->Move(Twips::fromPixels(839), Twips::fromPixels(665), Twips::fromPixels(154), Twips::fromPixels(47));
    imgExit->setCursor(Qt::PointingHandCursor);
    imgExit->setToolTip(QStringLiteral("Exit"));
    connect(imgExit, &Controls::ImageControl::Click, this, &frmConnectToProjector::imgExit_Click);
}

void frmConnectToProjector::imgExit_Click()
{
    // Ends the exec() call in mnuHelpProjector_Click, which ignores the result code.
    done(QDialog::Accepted);
}
