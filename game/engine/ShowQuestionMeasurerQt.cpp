/*
 * Converts twips to pixels for Qt's font metrics and the measured size back to twips.
 */
#include "game/engine/ShowQuestionMeasurerQt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

QSizeF QtTextMeasurer::measure(const FitFont& font, int pointSize, const QString& text, double widthTwips) const
{
    QFont f(font.name);
    f.setPointSize(pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double twipsPerPixel = 1440.0 / dpi;
    const QFontMetricsF metrics(f);
    // At 96 dpi a pixel is 15 twips, so 1500 twips wrap at 100 pixels; a zero or negative width
    // becomes one pixel.
    const QRectF box(0, 0, std::max(1.0, widthTwips / twipsPerPixel), 1.0e6);
    const QRectF used = metrics.boundingRect(box, Qt::TextWordWrap, text);
    return { used.width() * twipsPerPixel, used.height() * twipsPerPixel };
}
