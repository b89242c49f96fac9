/*
 * Composes the show's large pictures from the drawing helpers of ShowStyle. Each builder allocates
 * a canvas, begins a painter on it and paints from back to front: background, then rays or glow,
 * then boards, pieces and lettering. The standby and bonus cards place everything by fractions of
 * the requested size, while the fixed-size pictures use plain pixel coordinates. The logo and the
 * small board are shared between several pictures, and write chooses the file names and the sizes
 * of the scalable ones.
 */
#include "tools/assetgen/ShowCards.h"

#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/ShowStyle.h"

#include <QPainterPath>
#include <QTextOption>

using namespace ShowStyle;

namespace ShowCards {
namespace {

// Owner of each square of the title card's board, in the order the pieces appear.
struct MiniPiece {
    // row and col run from 0 to 2 and player from 1 to 3.
    int row, col, player;
};
// Each square occurs exactly once, so any number of leading entries is a valid board. The first
// six give every player two pieces and no line; the ninth completes the right column for player 3.
const MiniPiece MiniPieces[] = { { 0, 0, 1 }, { 1, 1, 2 }, { 0, 2, 3 }, { 2, 0, 2 }, { 1, 0, 1 }, { 2, 2, 3 },
    { 0, 1, 2 }, { 2, 1, 1 }, { 1, 2, 3 } };

// Plain text, wrapped at word boundaries inside area. The painter's state is saved and restored,
// so the caller's font and pen survive. For outlined single-line lettering use paintTitle.
void paintText(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
    Qt::Alignment align = Qt::AlignCenter)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    p.drawText(area, text, option);
    p.restore();
}

QImage header(int width, int height)
{
    QImage img = canvas(width, height);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient band(0, 0, 0, height);
    band.setColorAt(0, boardBlue());
    band.setColorAt(1, boardNavy());
    p.fillRect(img.rect(), band);
    p.setPen(QPen(gold(), 3));
    p.setBrush(Qt::NoBrush);
    // An inset of 2.5 puts the 3-pixel pen exactly on pixels 1 to 4 from the edge, so the frame
    // stays crisp and uncut.
    p.drawRoundedRect(QRectF(img.rect()).adjusted(2.5, 2.5, -2.5, -2.5), 10, 10);
    const double s = height * 0.56;
    for (int i = 0; i < 3; ++i) {
        // Both groups read 1, 2, 3 from left to right. The left one starts 24 pixels from its edge
        // and the right one ends 24 from the other: at 930 x 82 they cover about 24 to 182 and 748
        // to 906.
        paintPiece(p, QRectF(24 + i * (s + 10), (height - s) / 2, s, s), i + 1, playerColour(i + 1), playerDark(i + 1));
        paintPiece(p, QRectF(width - 24 - s - (2 - i) * (s + 10), (height - s) / 2, s, s), i + 1, playerColour(i + 1),
            playerDark(i + 1));
    }
    // A quarter of the width is kept free on each side for the pieces, which leaves 232.5 to 697.5
    // at a width of 930.
    paintLogo(p, QRectF(0, 0, width, height).adjusted(width * 0.25, 12, -width * 0.25, -12));
    return img;
}

QImage lcdStandby()
{
    QImage img = canvas(800, 600);
    QPainter p;
    beginPainting(p, img);
    paintStageBackground(p, img.rect());
    paintLogo(p, QRectF(40, 120, 720, 150));
    for (int i = 0; i < 3; ++i) {
        // Three tiles of 110 with gaps of 30 span 205 to 595, centred on the 800-pixel width.
        const QRectF tile(205 + i * 140, 300, 110, 110);
        paintTile(p, tile, boardBlue(), boardNavy());
        paintPiece(p, tile.adjusted(24, 24, -24, -24), i + 1, playerColour(i + 1), playerDark(i + 1));
    }
    paintTitle(
        p, QRectF(0, 450, 800, 80), QStringLiteral("Get ready to play!"), boldFont(46), Qt::white, boardNavy(), 2);
    return img;
}

QImage background()
{
    QImage img = canvas(1024, 768);
    QPainter p;
    beginPainting(p, img);
    paintStageBackground(p, img.rect());
    return img;
}

QImage soundQuestion()
{
    QImage img = canvas(1018, 657);
    QPainter p;
    beginPainting(p, img);
    paintStageBackground(p, img.rect());
    // A loudspeaker with three sound waves.
    const QPointF c(509, 230);
    QPainterPath speaker;
    // The outline runs clockwise from the upper left: a narrow box at the back, then a cone
    // opening to 230 pixels at x = c.x - 20.
    speaker.moveTo(c + QPointF(-150, -45));
    speaker.lineTo(c + QPointF(-95, -45));
    speaker.lineTo(c + QPointF(-20, -115));
    speaker.lineTo(c + QPointF(-20, 115));
    speaker.lineTo(c + QPointF(-95, 45));
    speaker.lineTo(c + QPointF(-150, 45));
    speaker.closeSubpath();
    p.setPen(QPen(boardNavy(), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient body(c + QPointF(0, -115), c + QPointF(0, 115));
    body.setColorAt(0, gold().lighter(130));
    body.setColorAt(1, gold().darker(120));
    p.setBrush(body);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The radii 60, 105 and 150 share a centre on the cone's mouth, and the opacity falls from
        // 230 to 130 with distance. Qt counts arc angles in sixteenths of a degree from three
        // o'clock, so this is the quarter circle facing right.
        const double r = 60 + i * 45;
        p.setPen(QPen(QColor(255, 255, 255, 230 - i * 50), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - 20 - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    paintTitle(p, QRectF(0, 420, 1018, 120), QStringLiteral("Listen carefully..."), boldFont(72, true), gold(),
        boardNavy(), 3);
    return img;
}

QImage about()
{
    QImage img = canvas(686, 667);
    QPainter p;
    beginPainting(p, img);
    paintStageBackground(p, img.rect());
    paintRays(p, QPointF(343, 150), 520, 24, 0, QColor(255, 255, 255, 10), QColor(255, 255, 255, 26));
    paintLogo(p, QRectF(40, 40, 606, 130));
    // The default piece count fills all nine squares here, unlike the standby card, which shows
    // six.
    paintMiniBoard(p, QRectF(243, 190, 200, 200));
    paintText(p, QRectF(40, 410, 606, 44), QStringLiteral("The live trivia game show"), boldFont(30), Qt::white);
    paintText(p, QRectF(60, 462, 566, 80),
        QStringLiteral("Claim squares with correct answers and line up three in a row for a bonus."), boldFont(19),
        QColor(0xD8, 0xE0, 0xFF));
    // The lower band stays quiet: the version label and the OK button sit there.
    QLinearGradient band(0, 560, 0, 667);
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, 560, 686, 107), band);
    return img;
}

// The help picture of the projector window; its exit button lies where the window's
// transparent click area is (839, 665, 154 x 47 pixels).
QImage connectToProjector()
{
    QImage img = canvas(1016, 734);
    QPainter p;
    beginPainting(p, img);
    paintStageBackground(p, img.rect());
    paintTitle(
        p, QRectF(0, 24, 1016, 80), QStringLiteral("Connecting a Projector"), boldFont(52), gold(), boardNavy(), 3);
    const QStringList steps = {
        QStringLiteral(
            "Connect the projector (or second screen) to the computer's second video output and switch it on."),
        QStringLiteral("Open the desktop's display settings and choose to extend the desktop onto the second screen, "
                       "not to mirror it."),
        QStringLiteral("Set the projector's screen to 1024 x 768 pixels."),
        QStringLiteral("Place the projector's screen to the right of the operator's screen."),
        QStringLiteral("Start Quadrivo again: the audience board then appears full screen on the projector."),
    };
    // Five steps 98 apart start at 140 and put the last disc at 532 to 588, clear of the exit
    // button at 665. A sixth would start at 630 and its text would run down beside the button's
    // top edge.
    double y = 140;
    for (int i = 0; i < steps.size(); ++i) {
        const QRectF disc(60, y, 56, 56);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(playerColour(i % 3 + 1));
        p.drawEllipse(disc);
        // Steps 2 and 5 have player 2's yellow disc, on which white digits would be hard to read,
        // so they use navy.
        paintText(p, disc, QString::number(i + 1), boldFont(30), i % 3 == 1 ? boardNavy() : QColor(Qt::white));
        paintText(p, QRectF(140, y - 6, 800, 72), steps[i], boldFont(25), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        y += 98;
    }
    const QRectF exit(839, 665, 154, 47);
    QLinearGradient face(exit.topLeft(), exit.bottomLeft());
    face.setColorAt(0, QColor(0xFF, 0x7A, 0x6E));
    face.setColorAt(1, QColor(0xC0, 0x14, 0x14));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(face);
    // Pulled in by one pixel so that the 2-pixel outline stays within the button's rectangle.
    p.drawRoundedRect(exit.adjusted(1, 1, -1, -1), 10, 10);
    paintText(p, exit, QStringLiteral("Exit"), boldFont(26), Qt::white);
    return img;
}

} // namespace

// The smaller of the two scales wins, so the word fits both ways: at most 92% of the width and 80%
// of the height. The rest leaves room for the outline and shadow, which the measurement does not
// include. boldFont rounds to whole pixels, so the fit is close rather than exact.
void paintLogo(QPainter& p, const QRectF& area)
{
    // Fit the word to the area: measure at a reference size, then scale.
    const QString word = QStringLiteral("QUADRIVO");
    QPainterPath probe;
    probe.addText(0, 0, boldFont(100), word);
    const QRectF b = probe.boundingRect();
    const double scale = std::min(area.width() * 0.92 / b.width(), area.height() * 0.8 / b.height());
    paintTitle(p, area, word, boldFont(100 * scale), gold(), QColor(0x5A, 0x1A, 0x00), std::max(1.5, 5 * scale));
}

// Paints all nine tiles first, then the leading piecesShown entries of MiniPieces. More than nine
// counts as nine; zero or less leaves the board empty. area should be square, since the cell size
// comes from its width alone.
void paintMiniBoard(QPainter& p, const QRectF& area, int piecesShown)
{
    const double cell = area.width() / 3;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            paintTile(p, QRectF(area.left() + c * cell, area.top() + r * cell, cell, cell), boardBlue(), boardNavy());
    for (int i = 0; i < std::min(piecesShown, 9); ++i) {
        const MiniPiece& m = MiniPieces[i];
        const QRectF tile(area.left() + m.col * cell, area.top() + m.row * cell, cell, cell);
        // An inset of 22% on each side leaves the piece 56% of the cell, about 37 of 67 pixels on
        // the About picture.
        paintPiece(p, tile.adjusted(cell * 0.22, cell * 0.22, -cell * 0.22, -cell * 0.22), m.player,
            playerColour(m.player), playerDark(m.player));
    }
}

QImage standby(int width, int height)
{
    QImage img = canvas(width, height);
    QPainter p;
    beginPainting(p, img);
    paintStageBackground(p, img.rect());
    // The radius is the full width so that the rays pass the corners: at 1020 x 747 the farthest
    // corner is about 680 from the centre.
    paintRays(p, QPointF(width / 2.0, height * 0.4), width, 28, 0, QColor(255, 255, 255, 8), QColor(255, 255, 255, 22));
    const double board = height * 0.34;
    paintMiniBoard(p, QRectF((width - board) / 2, height * 0.08, board, board), 6);
    paintLogo(p, QRectF(width * 0.06, height * 0.45, width * 0.88, height * 0.24));
    paintTitle(p, QRectF(0, height * 0.70, width, height * 0.1), QStringLiteral("The live trivia game show"),
        boldFont(height * 0.055), Qt::white, boardNavy(), 2);
    paintTitle(p, QRectF(0, height * 0.83, width, height * 0.1), QStringLiteral("Get ready to play!"),
        boldFont(height * 0.06, true), gold(), boardNavy(), 2);
    return img;
}

// Lettering follows the height alone and paintTitle does not shrink it, so a much narrower card
// would need smaller font fractions.
QImage bonus(int width, int height)
{
    QImage img = canvas(width, height);
    QPainter p;
    beginPainting(p, img);
    const QPointF c(width / 2.0, height / 2.0);
    // Orange lies under the rays so that the soft edges where two rays meet blend with it and not
    // with the canvas's black.
    p.fillRect(img.rect(), QColor(0xFF, 0x8A, 0x00));
    paintRays(p, c, width, 24, 0, QColor(0xFF, 0xB3, 0x00), QColor(0xFF, 0x6A, 0x00));
    // Beyond its radius the gradient continues its last stop, which is fully transparent, so
    // filling the whole picture changes only the middle.
    QRadialGradient glow(c, height * 0.5);
    glow.setColorAt(0, QColor(255, 255, 210, 230));
    glow.setColorAt(1, QColor(255, 255, 210, 0));
    p.fillRect(img.rect(), glow);
    paintTitle(p, QRectF(0, height * 0.18, width, height * 0.42), QStringLiteral("BONUS!"), boldFont(height * 0.30),
        playerColour(1), Qt::white, std::max(2.0, height * 0.012));
    paintTitle(p, QRectF(0, height * 0.62, width, height * 0.16), QStringLiteral("Three in a row!"),
        boldFont(height * 0.10, true), boardNavy(), Qt::white, 3);
    return img;
}

void write(AssetOutput& out)
{
    // Built-in pictures: the window design holds them when the program folder and the
    // data folder have no pictures of their own.
    out.savePicture(QStringLiteral("Images/Standard Standby.bmp"), standby(1020, 747));
    out.savePicture(QStringLiteral("Images/Standard Bonus.bmp"), bonus(739, 557));
    out.savePicture(QStringLiteral("Images/Standard Header.bmp"), header(930, 82));
    out.savePicture(QStringLiteral("Images/Background.bmp"), background());
    out.savePicture(QStringLiteral("Images/Sound Question.bmp"), soundQuestion());
    out.savePicture(QStringLiteral("Images/About.bmp"), about());
    out.savePicture(QStringLiteral("Images/Connect To Projector.bmp"), connectToProjector());
    // The only picture here whose path is outside Images.
    out.savePicture(QStringLiteral("LCD.bmp"), lcdStandby());
}

} // namespace ShowCards
