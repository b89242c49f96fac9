#pragma once
// The large pictures of the show: the standby title card, the bonus card and the
// header banner (built-in set, picture source 2), the standby of the players' LCD
// screens, the board background, the sound-question panel, the About picture and the
// projector-connection help.
#include <QImage>
#include <QPainter>
#include <QRectF>

class AssetOutput;

namespace ShowCards {
// The word mark "QUADRIVO" centred in area.
void paintLogo(QPainter& p, const QRectF& area);
// A small 3 x 3 board with a few pieces on it, as on the title card.
void paintMiniBoard(QPainter& p, const QRectF& area, int piecesShown = 9);

QImage standby(int width, int height);
QImage bonus(int width, int height);

void write(AssetOutput& out);
} // namespace ShowCards
