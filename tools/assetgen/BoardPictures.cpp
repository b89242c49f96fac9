/*
 * Paints the fixed-size pictures of the board and its controls and saves them under the names
 * given in write. Each painting function makes its own canvas, draws with the shared colours and
 * shapes of ShowStyle and returns the image, so none depends on another or on the order of calls.
 * Only write touches the output. The pointers and button icons go out as PNG, which AssetOutput
 * saves without converting; the rest are BMP and lose any alpha.
 */
#include "tools/assetgen/BoardPictures.h"

#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/ShowStyle.h"

#include <QPainterPath>

using namespace ShowStyle;

namespace BoardPictures {
namespace {

// Indexed by player number, 1 to 3. The empty entry 0 only keeps the numbers aligned.
const char* const PieceLetters[] = { "", "X", "O", "T" };

QImage head(const QString& label)
{
    QImage img = canvas(SquareSize, SquareSize);
    QPainter p;
    beginPainting(p, img);
    paintTile(p, img.rect(), QColor(0xF2, 0xF4, 0xFA), QColor(0xA9, 0xB4, 0xCC));
    paintTitle(p, QRectF(img.rect()), label, boldFont(64), boardNavy(), QColor(255, 255, 255), 1.5);
    return img;
}

// Plain boxes carry black name and score text; the highlighted one marks the turn.
QImage scoreBox(bool highlighted)
{
    QImage img = canvas(81, 25);
    QPainter p;
    beginPainting(p, img);
    const QColor top = highlighted ? QColor(0xFF, 0x7A, 0x6E) : QColor(0xFF, 0xF6, 0xD5);
    const QColor bottom = highlighted ? QColor(0xD8, 0x1E, 0x1E) : QColor(0xF1, 0xD1, 0x6A);
    QLinearGradient face(0, 0, 0, img.height());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    // The navy stays visible only in the corners that the rounded face leaves open.
    p.fillRect(img.rect(), boardNavy());
    p.setPen(QPen(highlighted ? QColor(0x6E, 0x05, 0x05) : QColor(0x5A, 0x48, 0x10), 1));
    p.setBrush(face);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the straight sides of the
    // border come out sharp rather than smeared over two rows.
    p.drawRoundedRect(QRectF(0.5, 0.5, img.width() - 1, img.height() - 1), 4, 4);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawLine(QPointF(4, 2.5), QPointF(img.width() - 4, 2.5));
    return img;
}

// Pointer pictures: an arrow whose tip is the hot spot at (2, 2); the players' arrows
// carry their colour and piece so the operator sees whose turn the mouse serves.
QImage pointer(int player)
{
    QImage img = canvas(48, 48, true);
    QPainter p;
    beginPainting(p, img);
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(2, 34);
    arrow.lineTo(10, 26);
    arrow.lineTo(16, 40);
    arrow.lineTo(22, 37);
    arrow.lineTo(16, 24);
    arrow.lineTo(27, 24);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Player 0 means nobody's turn in particular: a white arrow, and no badge below.
    p.setBrush(player ? playerColour(player) : QColor(Qt::white));
    p.drawPath(arrow);
    if (player) {
        // The badge ends at 46, which leaves room for its outline inside the 48-pixel canvas. The
        // inset of 4 on each side leaves the piece 11 by 11 pixels.
        const QRectF badge(27, 27, 19, 19);
        p.setBrush(boardNavy());
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(badge);
        paintPiece(p, badge.adjusted(4, 4, -4, -4), player, playerColour(player), Qt::black);
    }
    return img;
}

// Track and knob are filled with the same opaque ground colour and are both 28 high. Change them
// together, or the knob's corners will stand out against the track.
QImage sliderTrack()
{
    QImage img = canvas(161, 28);
    QPainter p;
    beginPainting(p, img);
    p.fillRect(img.rect(), QColor(0xEC, 0xE9, 0xD8));
    // Dark at the top and light at the bottom makes the groove look sunken.
    QLinearGradient groove(0, 10, 0, 18);
    groove.setColorAt(0, QColor(0x55, 0x5E, 0x75));
    groove.setColorAt(1, QColor(0xB8, 0xC0, 0xD4));
    p.setPen(QPen(QColor(0x40, 0x46, 0x58), 1));
    p.setBrush(groove);
    p.drawRoundedRect(QRectF(3.5, 10.5, 154, 7), 3.5, 3.5);
    p.setPen(QColor(0x80, 0x86, 0x98));
    for (int i = 0; i <= 10; ++i) {
        // Eleven marks from 9 to 152 (9 + 10 * 14.3). Marks 0, 5 and 10 reach down to 26, the
        // others to 24.
        const double x = 9 + i * 14.3;
        p.drawLine(QPointF(x, 21), QPointF(x, i % 5 ? 24 : 26));
    }
    return img;
}

QImage sliderKnob()
{
    QImage img = canvas(18, 28);
    QPainter p;
    beginPainting(p, img);
    p.fillRect(img.rect(), QColor(0xEC, 0xE9, 0xD8));
    QLinearGradient face(0, 0, 18, 0);
    face.setColorAt(0, QColor(0x8F, 0xB4, 0xFF));
    face.setColorAt(1, QColor(0x24, 0x4F, 0xC8));
    p.setPen(QPen(QColor(0x10, 0x22, 0x60), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1.5, 1.5, 15, 25), 4, 4);
    p.setPen(QColor(255, 255, 255, 160));
    // Three grip lines, at 10, 14 and 18, around the middle of the 28-pixel height.
    for (int y = 10; y <= 18; y += 4)
        p.drawLine(QPointF(5, y), QPointF(13, y));
    return img;
}

enum class ButtonIcon { Play, Pause, Rewind, Stop };

// The shapes are given in pixels of the 24 by 24 canvas and are all centred on y = 12, so the
// icons line up when placed side by side.
QImage buttonIcon(ButtonIcon kind)
{
    QImage img = canvas(24, 24, true);
    QPainter p;
    beginPainting(p, img);
    p.setPen(QPen(boardNavy(), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(boardBlue());
    switch (kind) {
    case ButtonIcon::Play:
        p.drawPolygon(QPolygonF({ QPointF(6, 4), QPointF(20, 12), QPointF(6, 20) }));
        break;
    case ButtonIcon::Pause:
        p.drawRoundedRect(QRectF(5, 4, 5, 16), 1, 1);
        p.drawRoundedRect(QRectF(14, 4, 5, 16), 1, 1);
        break;
    case ButtonIcon::Rewind:
        p.drawPolygon(QPolygonF({ QPointF(12, 5), QPointF(2, 12), QPointF(12, 19) }));
        // The tip of this triangle touches the base of the first one at x = 12.
        p.drawPolygon(QPolygonF({ QPointF(22, 5), QPointF(12, 12), QPointF(22, 19) }));
        break;
    case ButtonIcon::Stop:
        p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
        break;
    }
    return img;
}

} // namespace

// Uses the same tile as the resting frame of piece, so claiming a square adds only the glyph and
// leaves the ground as it was.
QImage blankSquare()
{
    QImage img = canvas(SquareSize, SquareSize);
    QPainter p;
    beginPainting(p, img);
    paintTile(p, img.rect(), boardBlue(), boardNavy());
    return img;
}

QImage piece(int player, bool frameB)
{
    QImage img = canvas(SquareSize, SquareSize);
    QPainter p;
    beginPainting(p, img);
    // Margins of 22 around 56 add up to the 100 of SquareSize; a new square size needs new numbers
    // here. Both frames use this rectangle, so the figure stays put while it flashes.
    const QRectF glyph(22, 22, 56, 56);
    if (!frameB) {
        paintTile(p, img.rect(), boardBlue(), boardNavy());
        paintPiece(p, glyph, player, playerColour(player), playerDark(player));
    } else {
        // The flash swaps figure and ground, so the claimed square blinks clearly.
        paintTile(p, img.rect(), playerColour(player).lighter(115), playerColour(player).darker(125));
        paintPiece(p, glyph, player, boardNavy(), QColor(Qt::white));
    }
    return img;
}

void write(AssetOutput& out)
{
    for (int player = 1; player <= 3; ++player) {
        // Player 1 gives "Images/X-100", completed to X-100a.bmp and X-100b.bmp.
        const QString base = QStringLiteral("Images/%1-100").arg(QLatin1String(PieceLetters[player]));
        out.savePicture(base + QStringLiteral("a.bmp"), piece(player, false));
        out.savePicture(base + QStringLiteral("b.bmp"), piece(player, true));
    }
    out.savePicture(QStringLiteral("Images/Blank-100.bmp"), blankSquare());
    for (QChar c : QStringLiteral("ABCDEF"))
        out.savePicture(QStringLiteral("Images/Head-%1.bmp").arg(c), head(QString(c)));
    // The row heads share the name pattern of the column heads, with 1 to 6 in place of A to F.
    for (int row = 1; row <= 6; ++row)
        out.savePicture(QStringLiteral("Images/Head-%1.bmp").arg(row), head(QString::number(row)));
    out.savePicture(QStringLiteral("Images/scorebox.bmp"), scoreBox(false));
    out.savePicture(QStringLiteral("Images/scoreboxred.bmp"), scoreBox(true));
    // Starts at 0, unlike the pieces, because the plain arrow is a picture too.
    for (int player = 0; player <= 3; ++player)
        out.savePicture(QStringLiteral("Images/Cursor%1.png").arg(player), pointer(player));
    out.savePicture(QStringLiteral("Images/Slider Track.bmp"), sliderTrack());
    out.savePicture(QStringLiteral("Images/Slider Knob.bmp"), sliderKnob());
    out.savePicture(QStringLiteral("Images/Button Play.png"), buttonIcon(ButtonIcon::Play));
    out.savePicture(QStringLiteral("Images/Button Pause.png"), buttonIcon(ButtonIcon::Pause));
    out.savePicture(QStringLiteral("Images/Button Rewind.png"), buttonIcon(ButtonIcon::Rewind));
    out.savePicture(QStringLiteral("Images/Button Stop.png"), buttonIcon(ButtonIcon::Stop));
}

} // namespace BoardPictures
