/*
 * Supplies the palette, fonts, canvases and painting helpers that give the show's pictures one
 * look. A caller makes a canvas, calls beginPainting on it, and then passes that painter to the
 * paint functions. Those save and restore the painter's state, so they can be mixed freely with a
 * caller's own pens and brushes. Bevels, strokes and shadows of tiles and pieces are fractions of
 * the area's width, so the same code serves small and large pictures.
 */
#include "tools/assetgen/ShowStyle.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace ShowStyle {

// Players are numbered from 1; any other number gets a neutral near-white instead of failing.
QColor playerColour(int player)
{
    switch (player) {
    case 1:
        return QColor(0xE5, 0x2B, 0x2B);
    case 2:
        return QColor(0xFF, 0xD2, 0x1F);
    case 3:
        return QColor(0x2E, 0xB8, 0x4B);
    }
    return QColor(0xF4, 0xF4, 0xF4);
}

// The outline partner of playerColour, with the same numbering and a dark grey for other numbers.
QColor playerDark(int player)
{
    switch (player) {
    case 1:
        return QColor(0x7A, 0x0E, 0x0E);
    case 2:
        return QColor(0x8A, 0x5E, 0x00);
    case 3:
        return QColor(0x0E, 0x5A, 0x22);
    }
    return QColor(0x20, 0x20, 0x20);
}

QColor boardBlue()
{
    return QColor(0x1F, 0x3F, 0xB0);
}
QColor boardNavy()
{
    return QColor(0x08, 0x12, 0x4A);
}
QColor gold()
{
    return QColor(0xFF, 0xC4, 0x1A);
}

// Callers pass fractions of a picture's height, so the size is rounded: 41.085 becomes 41. It is
// kept at 1 or more because Qt rejects a pixel size of zero. The style hint guides the substitute
// when the family is not installed.
QFont boldFont(double pixelSize, bool rounded)
{
    QFont f(rounded ? QStringLiteral("Comic Neue") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(rounded ? QFont::Decorative : QFont::SansSerif);
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(true);
    return f;
}

QImage canvas(int width, int height, bool transparent)
{
    QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is painted on it.
    image.fill(transparent ? Qt::transparent : Qt::black);
    return image;
}

void beginPainting(QPainter& p, QImage& image)
{
    // begin resets the painter's settings, so the hints must be set after it. The image has to
    // outlive the painting.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void paintStageBackground(QPainter& p, const QRectF& area)
{
    QRadialGradient glow(area.center(), std::max(area.width(), area.height()) * 0.75);
    glow.setColorAt(0, boardBlue());
    glow.setColorAt(1, boardNavy());
    p.fillRect(area, glow);
    // A faint lattice gives the large flat areas some depth without distracting.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 18), std::max(1.0, area.width() / 400)));
    const double step = std::max(8.0, area.width() / 16);
    // Parallel 45-degree lines rising to the right. Starting one height left of the area lets them
    // reach the upper left corner. They overshoot the sides, so area should be the whole image,
    // whose edges cut them off.
    for (double x = area.left() - area.height(); x < area.right(); x += step)
        p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
    p.restore();
}

// Layers from back to front: a black square that shows as a seam between neighbours, a diagonal
// light-to-dark bevel, the face, and the gloss. A 110-pixel tile gets a 6.6-pixel bevel and a
// corner radius of 11.
void paintTile(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom)
{
    const double bevel = std::max(2.0, area.width() * 0.06);
    const double radius = area.width() * 0.1;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(area);
    QLinearGradient edge(area.topLeft(), area.bottomRight());
    edge.setColorAt(0, top.lighter(170));
    edge.setColorAt(1, bottom.darker(180));
    p.setBrush(edge);
    p.drawRoundedRect(area.adjusted(1, 1, -1, -1), radius, radius);
    QLinearGradient face(area.topLeft(), area.bottomLeft());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.setBrush(face);
    const QRectF inner = area.adjusted(bevel, bevel, -bevel, -bevel);
    p.drawRoundedRect(inner, radius * 0.7, radius * 0.7);
    // Gloss across the upper half, like a lit game-show panel.
    QLinearGradient gloss(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2), radius * 0.7, radius * 0.7);
    p.restore();
}

namespace {
// Builds a single outline: a cross for player 1, a ring for 2, a T for 3. Any other number gives
// an empty path, so paintPiece then draws nothing. Proportions come from the width, so a should be
// square.
QPainterPath pieceShape(const QRectF& a, int player)
{
    QPainterPath path;
    const double w = a.width();
    const double stroke = w * 0.22;
    switch (player) {
    case 1: {
        // Two crossing bars with rounded ends.
        QPainterPathStroker stroker;
        stroker.setWidth(stroke);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath lines;
        // The round caps reach half a stroke beyond the line ends; an inset of 0.6 keeps them
        // inside the area.
        const double m = stroke * 0.6;
        lines.moveTo(a.left() + m, a.top() + m);
        lines.lineTo(a.right() - m, a.bottom() - m);
        lines.moveTo(a.right() - m, a.top() + m);
        lines.lineTo(a.left() + m, a.bottom() - m);
        // Merging the two bars keeps the outline pen from drawing lines across the crossing.
        path = stroker.createStroke(lines).simplified();
        break;
    }
    case 2: {
        path.addEllipse(a.adjusted(w * 0.04, w * 0.04, -w * 0.04, -w * 0.04));
        QPainterPath hole;
        // The hole is one stroke smaller all round, so the ring is 0.22 w thick.
        hole.addEllipse(a.adjusted(stroke + w * 0.04, stroke + w * 0.04, -stroke - w * 0.04, -stroke - w * 0.04));
        path = path.subtracted(hole);
        break;
    }
    case 3: {
        const double r = stroke * 0.25;
        QPainterPath bar, stem;
        bar.addRoundedRect(QRectF(a.left(), a.top() + w * 0.05, w, stroke), r, r);
        stem.addRoundedRect(QRectF(a.center().x() - stroke / 2, a.top() + w * 0.05, stroke, a.height() * 0.92), r, r);
        // United rather than overlaid, so that no outline shows where stem and bar meet.
        path = bar.united(stem);
        break;
    }
    }
    return path;
}
} // namespace

void paintPiece(QPainter& p, const QRectF& area, int player, const QColor& fill, const QColor& outline)
{
    const QPainterPath shape = pieceShape(area, player);
    const double w = area.width();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow goes first, shifted right and down. It and half the outline's width can pass the
    // area's edge, so leave a margin around a piece.
    p.drawPath(shape.translated(w * 0.035, w * 0.045));
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, fill.lighter(125));
    shade.setColorAt(1, fill.darker(112));
    p.setBrush(shade);
    p.setPen(QPen(outline, std::max(1.0, w * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.restore();
}

void paintTitle(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& fill,
    const QColor& outline, double outlineWidth)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Centres the drawn glyphs themselves, not the font's line height, so words without descenders
    // also sit in the middle. The text is neither wrapped nor shrunk to the area.
    path.translate(area.center() - bounds.center());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(path.translated(outlineWidth * 0.8, outlineWidth * 1.1));
    // The pen is centred on the glyph edge and the later fill covers its inner half. Doubling the
    // width therefore leaves outlineWidth visible: 3 needs a pen of 6.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QLinearGradient shade(QPointF(0, path.boundingRect().top()), QPointF(0, path.boundingRect().bottom()));
    shade.setColorAt(0, fill.lighter(130));
    shade.setColorAt(0.5, fill);
    shade.setColorAt(1, fill.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(path);
    p.restore();
}

// Fills a circle with count triangles in turn, starting with b. angle is in degrees, clockwise on
// screen. Use an even count, or the first and last rays share a colour where they meet.
void paintRays(
    QPainter& p, const QPointF& centre, double radius, int count, double angle, const QColor& a, const QColor& b)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double span = 360.0 / count;
    for (int i = 0; i < count; ++i) {
        const double start = (angle + i * span) * M_PI / 180;
        // Computed from the index just as the next ray's start is, so neighbours share an edge
        // exactly.
        const double end = (angle + (i + 1) * span) * M_PI / 180;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(std::cos(start), std::sin(start)) * radius);
        ray.lineTo(centre + QPointF(std::cos(end), std::sin(end)) * radius);
        ray.closeSubpath();
        p.setBrush(i % 2 ? a : b);
        p.drawPath(ray);
    }
    p.restore();
}

} // namespace ShowStyle
