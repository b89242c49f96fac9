/*
 * Renders two short movies frame by frame and writes each as one GIF. A frame depends only on its
 * time in seconds: it copies a backdrop that is painted once and kept, then draws the moving parts
 * on top, each from a start time and a duration turned into a progress. write steps through the
 * times, passes the collected frames to GifWriter and the bytes to AssetOutput. The start times
 * are fixed numbers, not derived from each other, so retiming one part means checking those after
 * it.
 */
#include "tools/assetgen/Animations.h"

#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/GifWriter.h"
#include "tools/assetgen/ShowCards.h"
#include "tools/assetgen/ShowStyle.h"

#include <QPainterPath>
#include <cmath>

using namespace ShowStyle;

namespace Animations {
namespace {
constexpr QSize SplashSize(512, 384);
constexpr double SplashSeconds = 3.0;
// Both frame periods are whole hundredths of a second, the unit of GIF delays, so GifWriter rounds
// nothing away.
constexpr int SplashFrameMs = 100;
constexpr QSize IncorrectSize(514, 377);
constexpr double IncorrectSeconds = 3.2;
constexpr int IncorrectFrameMs = 80;

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Overshooting ease-out: things pop into place like show graphics do.
double easeOutBack(double x)
{
    // The curve starts at 0, peaks near 1.10 at x = 0.58 and settles at 1. Without the clamp it
    // would keep growing after x = 1.
    x = clamp01(x);
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

// At full size the glyph takes 56% of the cell, 33.6 of 60 pixels on the splash board, and about
// 37 at the peak of the overshoot.
void paintPoppedPiece(QPainter& p, const QRectF& cell, int player, double progress)
{
    if (progress <= 0)
        return;
    const double scale = easeOutBack(progress);
    const QPointF c = cell.center();
    const double half = cell.width() * 0.28 * scale;
    paintPiece(
        p, QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), player, playerColour(player), playerDark(player));
}
} // namespace

namespace {
// What stays the same in every frame is painted once.
const QImage& splashStage()
{
    static const QImage stage = [] {
        QImage img = canvas(SplashSize.width(), SplashSize.height());
        QPainter p;
        beginPainting(p, img);
        paintStageBackground(p, img.rect());
        return img;
    }();
    return stage;
}

// Made at the size of the first call and kept for later ones, which fits because splashFrame asks
// for 180 by 180 each time.
const QImage& emptyBoard(const QSizeF& size)
{
    static const QImage board = [size] {
        QImage img = canvas(int(size.width()), int(size.height()));
        QPainter p;
        beginPainting(p, img);
        ShowCards::paintMiniBoard(p, QRectF(QPointF(0, 0), size), 0);
        return img;
    }();
    return board;
}

const QImage& incorrectStage()
{
    static const QImage stage = [] {
        QImage img = canvas(IncorrectSize.width(), IncorrectSize.height());
        QPainter p;
        beginPainting(p, img);
        QRadialGradient glow(QRectF(img.rect()).center(), img.width() * 0.7);
        glow.setColorAt(0, QColor(0x8A, 0x10, 0x10));
        glow.setColorAt(1, QColor(0x2A, 0x02, 0x06));
        p.fillRect(img.rect(), glow);
        return img;
    }();
    return stage;
}
} // namespace

// One timeline: pieces from 0.2 to 1.25 s, logo from 1.3 to 1.8, tagline from 1.9 to 2.3, shine
// from 2.3 to 2.8, all done before the last frame at 2.9.
QImage splashFrame(double t)
{
    QImage img = splashStage().copy();
    QPainter p;
    beginPainting(p, img);
    const QRectF area = img.rect();
    paintRays(
        p, QPointF(area.center().x(), 150), 520, 20, t * 24, QColor(255, 255, 255, 10), QColor(255, 255, 255, 30));

    // The board, then one piece every 0.15 s, then the title pops in.
    const QRectF board(area.center().x() - 90, 40, 180, 180);
    p.drawImage(board.topLeft(), emptyBoard(board.size()));
    // Row, column and player of each piece, in order of appearance.
    const int order[][3] = { { 0, 0, 1 }, { 1, 1, 2 }, { 0, 2, 3 }, { 2, 0, 2 }, { 1, 0, 1 }, { 2, 2, 3 } };
    for (int i = 0; i < 6; ++i) {
        const double cell = board.width() / 3;
        const QRectF square(board.left() + order[i][1] * cell, board.top() + order[i][0] * cell, cell, cell);
        paintPoppedPiece(p, square, order[i][2], (t - 0.2 - i * 0.15) / 0.3);
    }
    const double logo = easeOutBack((t - 1.3) / 0.5);
    if (logo > 0) {
        const QPointF c(area.center().x(), 282);
        const QSizeF full(460, 90);
        p.save();
        // With the origin at the logo's centre, scaling makes it grow from its middle.
        p.translate(c);
        p.scale(logo, logo);
        ShowCards::paintLogo(p, QRectF(-full.width() / 2, -full.height() / 2, full.width(), full.height()));
        p.restore();
    }
    const double tagline = clamp01((t - 1.9) / 0.4);
    if (tagline > 0) {
        p.setOpacity(tagline);
        paintTitle(p, QRectF(0, 330, area.width(), 40), QStringLiteral("The live trivia game show"), boldFont(26),
            Qt::white, boardNavy(), 1.5);
        p.setOpacity(1);
    }
    // A sweeping sparkle across the title at the end of each round.
    const double sweep = (t - 2.3) / 0.5;
    if (sweep > 0 && sweep < 1) {
        // The centre runs from -60 to 572 on a picture 512 wide. The stripe reaches 40 to each
        // side, so it enters and leaves out of sight.
        const double x = -60 + sweep * (area.width() + 120);
        QLinearGradient shine(x - 40, 0, x + 40, 0);
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 236, area.width(), 92), shine);
    }
    return img;
}

QImage incorrectFrame(double t)
{
    QImage img = incorrectStage().copy();
    QPainter p;
    beginPainting(p, img);
    const QRectF area = img.rect();

    // A shake after the cross lands, dying away.
    const double shakeTime = t - 0.6;
    // The swing fades from 10 pixels to under 0.3 by the cut-off, so stopping it there shows no
    // jump.
    const double shake
        = shakeTime > 0 && shakeTime < 0.6 ? 10 * std::exp(-6 * shakeTime) * std::sin(shakeTime * 60) : 0;
    // Moves the cross and the word but not the backdrop, so no bare edge appears at the sides.
    p.translate(shake, 0);

    // The two strokes of a big cross draw themselves in.
    const QRectF cross(area.center().x() - 95, 35, 190, 190);
    const double first = clamp01(t / 0.3), second = clamp01((t - 0.3) / 0.3);
    const QPen pen(QColor(0xFF, 0x3B, 0x30), 38, Qt::SolidLine, Qt::RoundCap);
    const QPen edge(Qt::white, 50, Qt::SolidLine, Qt::RoundCap);
    auto stroke = [&](QPointF a, QPointF b, double amount) {
        // With round caps, a stroke of no length would still leave a dot.
        if (amount <= 0)
            return;
        const QPointF end = a + (b - a) * amount;
        p.setPen(edge);
        p.drawLine(a, end);
        p.setPen(pen);
        p.drawLine(a, end);
    };
    stroke(cross.topLeft(), cross.bottomRight(), first);
    stroke(cross.topRight(), cross.bottomLeft(), second);

    // The word slams in from large, then breathes gently until the pop-up closes.
    const double word = clamp01((t - 0.9) / 0.25);
    if (word > 0) {
        // The sine is zero at 1.2 s, so the pulse starts without a jump, and again at 3.2 s, 2.5
        // periods later, so the last frame shows the word at normal size.
        const double pulse = t > 1.2 ? 1 + 0.04 * std::sin((t - 1.2) * 2 * M_PI / 0.8) : 1;
        const double scale = (2.2 - 1.2 * word) * pulse;
        p.save();
        p.setOpacity(word);
        p.translate(area.center().x(), 300);
        p.scale(scale, scale);
        paintTitle(p, QRectF(-250, -40, 500, 80), QStringLiteral("INCORRECT"), boldFont(64), Qt::white,
            QColor(0x6E, 0x00, 0x00), 3);
        p.restore();
    }
    return img;
}

void write(AssetOutput& out)
{
    QVector<GifFrame> splash;
    // The end time is left out: 30 frames, 0 to 2900 ms. With the longer last delay one round
    // takes 3.5 s.
    for (int ms = 0; ms < int(SplashSeconds * 1000); ms += SplashFrameMs)
        splash.append({ splashFrame(ms / 1000.0), SplashFrameMs });
    // Hold the finished title a little before the round starts again.
    splash.last().delayMs = 600;
    out.saveBytes(QStringLiteral("Shockwave Files/Quadrivo.gif"), GifWriter::encode(splash));

    QVector<GifFrame> incorrect;
    // Here the end time is included, giving 41 frames, because the movie has to finish on the
    // resting word.
    for (int ms = 0; ms <= int(IncorrectSeconds * 1000); ms += IncorrectFrameMs)
        incorrect.append({ incorrectFrame(ms / 1000.0), IncorrectFrameMs });
    out.saveBytes(QStringLiteral("Shockwave Files/Incorrect.gif"), GifWriter::encode(incorrect, GifWriter::PlayOnce));
}

} // namespace Animations
