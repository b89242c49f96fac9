#include "signctl/MarqueeFace.h"

#include <QPainter>
#include <QResizeEvent>

namespace {
constexpr int SidePixels = MarqueeFace::SizeTwips / MarqueeFace::TwipsPerPixel;
}

MarqueeFace::MarqueeFace(Marquee* control, QWidget* parent)
    : QWidget(parent)
    , m_control(control)
{
    resize(SidePixels, SidePixels);
}

void MarqueeFace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Whatever size the host asks for, the box keeps its own.
    if (event->size() != QSize(SidePixels, SidePixels))
        resize(SidePixels, SidePixels);
}

void MarqueeFace::paintEvent(QPaintEvent*)
{
    // The toolbox picture: a dark sign board with a row of lit dots.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(32, 32, 32));
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const bool lit = row == 2 || col == row;
            painter.setBrush(lit ? QColor(255, 64, 32) : QColor(80, 24, 16));
            painter.drawEllipse(QRectF(3 + col * 5, 3 + row * 5, 4, 4));
        }
    }
}
