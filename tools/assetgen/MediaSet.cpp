/*
 * Draws six quiz pictures and synthesises four short sounds, then hands each to an AssetOutput
 * under one folder. Each picture function passes an empty image and an idle painter to
 * startQuestion, which allocates the picture, starts the painter, paints the caption and returns
 * the free area that the drawing is placed in. The sound functions put notes at absolute start
 * times on a Track whose length is fixed beforehand, and return its WAV bytes. They share nothing
 * but constants and small helpers, so one can be changed without touching the others.
 */
#include "tools/assetgen/MediaSet.h"

#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/ShowStyle.h"
#include "tools/assetgen/Synth.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

using namespace ShowStyle;

namespace MediaSet {
namespace {
// Many coordinates below are plain pixel numbers chosen for this size, so a change here means
// checking every drawing.
constexpr int Width = 640;
constexpr int Height = 480;
constexpr double CaptionHeight = 72;

// A light stage with the question across the top; returns the area left for the drawing.
QRectF startQuestion(QPainter& p, QImage& img, const QString& question)
{
    // The image must have its pixels before the painter begins on it; assigning to img later would
    // replace the surface under an active painter.
    img = canvas(Width, Height);
    beginPainting(p, img);
    QLinearGradient bg(0, 0, 0, Height);
    bg.setColorAt(0, QColor(0xF4, 0xF7, 0xFF));
    bg.setColorAt(1, QColor(0xC9, 0xD6, 0xF2));
    p.fillRect(img.rect(), bg);
    p.fillRect(QRectF(0, 0, Width, CaptionHeight), boardNavy());
    // One line across the top, shrunk until it fits.
    QFont font = boldFont(30);
    // The limit of 616 pixels matches the text box below, 12 pixels in from each side. Shrinking
    // stops at 14 pixels, so a very long question is not guaranteed to fit.
    while (font.pixelSize() > 14 && QFontMetricsF(font).horizontalAdvance(question) > Width - 24)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(12, 0, Width - 24, CaptionHeight), Qt::AlignCenter, question);
    // With the present constants this is 640 x 408 from y = 72, so its centre is (320, 276).
    return QRectF(0, CaptionHeight, Width, Height - CaptionHeight);
}

QImage clock()
{
    // Declared before the painter, as in the other pictures, so that the painter is destroyed
    // first and ends while its image still exists.
    QImage img;
    QPainter p;
    const QRectF area = startQuestion(p, img, QStringLiteral("What time does this clock show?"));
    const QPointF c = area.center();
    const double r = 170;
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 10));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setFont(boldFont(34));
    for (int h = 1; h <= 12; ++h) {
        // Thirty degrees per hour, clockwise from the top. The cosine is negated because y grows
        // downwards: h = 3 gives (1, 0), straight to the right.
        const double a = h * M_PI / 6;
        const QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * (r - 36);
        p.setPen(Qt::black);
        p.drawText(QRectF(at.x() - 30, at.y() - 22, 60, 44), Qt::AlignCenter, QString::number(h));
    }
    for (int m = 0; m < 60; ++m) {
        const double a = m * M_PI / 30;
        const QPointF dir(std::sin(a), -std::cos(a));
        // Every fifth mark is an hour mark, 5 pixels wide from radius 156 to 166; the others are 2
        // wide and start at 162.
        p.setPen(QPen(Qt::black, m % 5 ? 2 : 5));
        p.drawLine(c + dir * (r - (m % 5 ? 8 : 14)), c + dir * (r - 4));
    }
    // Half past seven: the hour hand halfway from 7 to 8, the minute hand on 6.
    const double hourAngle = 7.5 * M_PI / 6, minuteAngle = 30 * M_PI / 30;
    // 7.5 steps of 30 degrees make 225, down and to the left; the minute hand at 180 points
    // straight down. Neither angle is derived from the other, so a new time needs both changed.
    p.setPen(QPen(boardNavy(), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(hourAngle), -std::cos(hourAngle)) * (r * 0.5));
    p.setPen(QPen(boardNavy(), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(minuteAngle), -std::cos(minuteAngle)) * (r * 0.82));
    // The hub goes on last to cover the ends of the hands.
    p.setBrush(playerColour(1));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 10, 10);
    return img;
}

QImage flag()
{
    QImage img;
    QPainter p;
    const QRectF area = startQuestion(p, img, QStringLiteral("Which country has this flag?"));
    // A 3:2 field centred in the free area; the red disc's diameter of 180 is three fifths of its
    // height.
    const QRectF field(area.center().x() - 225, area.center().y() - 150, 450, 300);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 2));
    p.setBrush(Qt::white);
    p.drawRect(field);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBC, 0x00, 0x2D));
    p.drawEllipse(field.center(), 90, 90);
    return img;
}

// Draws one die. value indexes the pip table directly, so it must be 0 to 6; row 0 is empty and
// gives a blank face. The face must be square, because the vertical pip spacing is also taken from
// its width.
void paintDie(QPainter& p, const QRectF& face, int value)
{
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(face, 22, 22);
    static const int pips[7][6][2] = {
        {},
        { { 1, 1 } },
        { { 0, 0 }, { 2, 2 } },
        { { 0, 0 }, { 1, 1 }, { 2, 2 } },
        { { 0, 0 }, { 0, 2 }, { 2, 0 }, { 2, 2 } },
        { { 0, 0 }, { 0, 2 }, { 1, 1 }, { 2, 0 }, { 2, 2 } },
        { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 2, 0 }, { 2, 1 }, { 2, 2 } },
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    // Quarters of the width put the three columns at 1/4, 1/2 and 3/4. On a 200-pixel face the
    // pair {2, 0} lands at (150, 50), with a pip radius of 16.
    const double step = face.width() / 4;
    for (int i = 0; i < value; ++i) {
        // Pip (column, row) on a 3 x 3 grid; six runs down two columns.
        const QPointF at(face.left() + step * (1 + pips[value][i][0]), face.top() + step * (1 + pips[value][i][1]));
        p.drawEllipse(at, face.width() * 0.08, face.width() * 0.08);
    }
}

QImage dice()
{
    QImage img;
    QPainter p;
    const QRectF area = startQuestion(p, img, QStringLiteral("What is the total of these two dice?"));
    const double size = 200;
    const double y = area.center().y() - size / 2;
    // The faces span x = 90 to 290 and 350 to 550, leaving a gap of 60 around the centre. The
    // answer is 4 + 6 = 10.
    paintDie(p, QRectF(area.center().x() - size - 30, y, size, size), 4);
    paintDie(p, QRectF(area.center().x() + 30, y, size, size), 6);
    return img;
}

QImage shapes()
{
    QImage img;
    QPainter p;
    const QRectF area = startQuestion(p, img, QStringLiteral("How many triangles can you see?"));
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 3));
    // The tip lies s above (x, y), the base 0.6 s below it and 0.9 s to either side. The call
    // leaves its brush set, so the circles and squares choose their own afterwards.
    auto triangle = [&](double x, double y, double s, QColor c) {
        p.setBrush(c);
        p.drawPolygon(
            QPolygonF({ QPointF(x, y - s), QPointF(x + s * 0.9, y + s * 0.6), QPointF(x - s * 0.9, y + s * 0.6) }));
    };
    const double top = area.top();
    // Five triangles among circles and squares, none touching another.
    triangle(110, top + 90, 50, playerColour(1));
    triangle(330, top + 250, 60, playerColour(3));
    triangle(540, top + 110, 45, playerColour(2));
    triangle(170, top + 320, 40, QColor(0x7E, 0x57, 0xC2));
    triangle(520, top + 320, 50, QColor(0xFF, 0x8A, 0x00));
    p.setBrush(QColor(0x29, 0x9B, 0xE6));
    p.drawEllipse(QPointF(330, top + 90), 50, 50);
    p.drawEllipse(QPointF(60, top + 230), 35, 35);
    p.setBrush(QColor(0xEC, 0x40, 0x7A));
    p.drawRect(QRectF(410, top + 180, 80, 80));
    // The second square reaches x = 280 although the largest triangle's base starts at 276. They
    // stay apart because that triangle's side is still near x = 307 at the square's lower edge.
    p.drawRect(QRectF(220, top + 170, 60, 60));
    p.setBrush(QColor(0x8B, 0xC3, 0x4A));
    p.drawEllipse(QPointF(600, top + 230), 30, 30);
    return img;
}

QImage trafficLight()
{
    QImage img;
    QPainter p;
    const QRectF area = startQuestion(p, img, QStringLiteral("What does this light tell a driver to do?"));
    const QRectF housing(area.center().x() - 70, area.top() + 20, 140, 360);
    p.setPen(QPen(Qt::black, 4));
    p.setBrush(QColor(0x2B, 0x2B, 0x2B));
    p.drawRoundedRect(housing, 24, 24);
    // From top to bottom: red and amber unlit, green lit, so the answer is to go.
    const QColor lit[] = { QColor(0x55, 0x15, 0x15), QColor(0x55, 0x45, 0x10), QColor(0x22, 0xE0, 0x4A) };
    for (int i = 0; i < 3; ++i) {
        // Lamp centres are 115 apart with 65 left at both ends: 65 + 2 * 115 + 65 fills the
        // housing's 360.
        const QPointF c(housing.center().x(), housing.top() + 65 + i * 115);
        if (i == 2) {
            // The glow is painted before its lamp so that the lamp's rim stays sharp on top; it
            // fades to nothing at radius 70, half the housing's width.
            QRadialGradient glow(c, 70);
            glow.setColorAt(0, QColor(0x22, 0xE0, 0x4A, 180));
            glow.setColorAt(1, QColor(0x22, 0xE0, 0x4A, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(c, 70, 70);
        }
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(lit[i]);
        p.drawEllipse(c, 44, 44);
    }
    return img;
}

QImage colourMix()
{
    QImage img;
    QPainter p;
    const QRectF area = startQuestion(p, img, QStringLiteral("Mix these two paints: which colour do you get?"));
    const double y = area.center().y();
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 4));
    p.setBrush(QColor(0x15, 0x4F, 0xD8));
    // The blobs span x = 35 to 225 and 275 to 465, so the plus sign's box is centred on the gap at
    // 250. Blue and yellow paint give green.
    p.drawEllipse(QPointF(130, y), 95, 95);
    p.setBrush(QColor(0xFF, 0xE0, 0x1A));
    p.drawEllipse(QPointF(370, y), 95, 95);
    p.setFont(boldFont(90));
    p.setPen(QColor(0x22, 0x22, 0x22));
    p.drawText(QRectF(200, y - 60, 100, 120), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(QRectF(470, y - 60, 160, 120), Qt::AlignCenter, QStringLiteral("= ?"));
    return img;
}

// Times are in seconds. The short attack and release ramps keep a tone from clicking as it starts
// and stops; callers may adjust the returned note before adding it.
Note beep(double start, double length, double freq, double amp = 0.5)
{
    Note n;
    n.start = start;
    n.length = length;
    n.freq = freq;
    n.amp = amp;
    n.attack = 0.004;
    n.release = 0.012;
    return n;
}

QByteArray morseSos()
{
    // S O S at a brisk pace: dot 50 ms, dash three dots, gaps as Morse spaces them.
    const double dot = 0.05;
    const char* code = "...---...";
    // The last dot starts at 1.35 s and ends at 1.40, so 50 ms of silence remain. A slower dot or
    // a longer code needs a longer track.
    Track t(1.45);
    double at = 0.05;
    for (int i = 0; code[i]; ++i) {
        const double len = code[i] == '.' ? dot : 3 * dot;
        t.add(beep(at, len, 750));
        // One dot of silence follows each sign; the two added after the third and sixth make three
        // between letters.
        at += len + dot;
        if (i == 2 || i == 5)
            at += 2 * dot; // letter gap
    }
    return t.toWav();
}

QByteArray sevenBeeps()
{
    // The last beep runs from 1.10 to 1.20 s. The 80 ms pauses keep the beeps countable.
    Track t(1.3);
    for (int i = 0; i < 7; ++i)
        t.add(beep(0.02 + i * 0.18, 0.1, 988));
    return t.toWav();
}

QByteArray majorScale()
{
    const double notes[] = { 261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88, 523.25 };
    Track t(1.4);
    for (int i = 0; i < 8; ++i) {
        // Notes start 0.16 s apart but last 0.2, so neighbours overlap by 40 ms and the scale
        // sounds joined. The last one starts at 1.12 s.
        Note n = beep(i * 0.16, 0.2, notes[i], 0.45);
        n.wave = Wave::Triangle;
        n.release = 0.06;
        t.add(n);
    }
    return t.toWav();
}

QByteArray telephone()
{
    // The double ring: two bursts of 400 + 450 Hz warbling at 25 Hz.
    Track t(1.1);
    // Both tones of a burst share one start time, so they sound together; the bursts cover 0 to
    // 0.4 s and 0.6 to 1.0 s.
    for (double start : { 0.0, 0.6 }) {
        for (double f : { 400.0, 450.0 }) {
            Note n = beep(start, 0.4, f, 0.35);
            n.vibratoHz = 25;
            n.vibratoDepth = 0.02;
            t.add(n);
        }
    }
    return t.toWav();
}

} // namespace

void write(AssetOutput& out)
{
    // Picture questions refer to their picture by path, so renaming a file here also means
    // changing the questions that use it.
    const QString dir = QStringLiteral("Trivia Sets/Media/");
    out.savePicture(dir + QStringLiteral("Clock.bmp"), clock());
    out.savePicture(dir + QStringLiteral("Flag.jpg"), flag());
    out.savePicture(dir + QStringLiteral("Dice.bmp"), dice());
    out.savePicture(dir + QStringLiteral("Shapes.jpg"), shapes());
    out.savePicture(dir + QStringLiteral("Traffic Light.bmp"), trafficLight());
    out.savePicture(dir + QStringLiteral("Colour Mix.bmp"), colourMix());
    out.saveBytes(dir + QStringLiteral("Morse.wav"), morseSos());
    out.saveBytes(dir + QStringLiteral("Beeps.wav"), sevenBeeps());
    out.saveBytes(dir + QStringLiteral("Scale.wav"), majorScale());
    out.saveBytes(dir + QStringLiteral("Telephone.wav"), telephone());
}

} // namespace MediaSet
