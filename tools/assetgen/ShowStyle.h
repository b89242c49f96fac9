#pragma once
// The look every generated picture shares: the player colours of the show (player 1
// red, 2 yellow, 3 green), the deep blue of the board, gold lettering, and the pieces
// X, O and T drawn the same way on squares, cursors, title cards and movies.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace ShowStyle {

QColor playerColour(int player); // 1..3
QColor playerDark(int player);
QColor boardBlue();
QColor boardNavy();
QColor gold();

QFont boldFont(double pixelSize, bool rounded = false);

// A new picture, opaque or transparent, ready to paint on.
QImage canvas(int width, int height, bool transparent = false);
void beginPainting(QPainter& p, QImage& image);

// Deep blue gradient with a faint lattice, for large backgrounds.
void paintStageBackground(QPainter& p, const QRectF& area);

// A bevelled square tile; the blank square, the pieces and the heads all sit on it.
void paintTile(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);

// The piece of a player (1 X, 2 O, 3 T) filling area, in fill with an outline.
void paintPiece(QPainter& p, const QRectF& area, int player, const QColor& fill, const QColor& outline);

// Text centred in area with a dark outline and a soft drop shadow, as show titles are.
void paintTitle(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& fill,
    const QColor& outline, double outlineWidth);

// Radiating rays behind a title, turned by angle degrees.
void paintRays(
    QPainter& p, const QPointF& centre, double radius, int count, double angle, const QColor& a, const QColor& b);

} // namespace ShowStyle
