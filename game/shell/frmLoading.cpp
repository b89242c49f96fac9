/*
 * Builds a borderless white window that stays on top, filled by one centred text; the start-up
 * timer's last step hides it.
 */
#include "game/shell/frmLoading.h"

#include "game/shell/FormControls.h"
#include "platform/core/Twips.h"

#include <QGuiApplication>
#include <QScreen>

frmLoading::frmLoading(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(FormName);
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    Label1 = new Controls::LabelControl(this, QStringLiteral("Label1"), QStringLiteral("Loading...."));
    Label1->setTransparent(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Controls::designFont(QStringLiteral("Arial"), 24, true));
    Label1->Move(0, 0, ClientWidth, ClientHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
