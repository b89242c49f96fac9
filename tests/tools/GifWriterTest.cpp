// The GIF writer against Qt's own GIF reader: exact pictures when they fit the
// palette, the frame delays and the loop setting, and a close match when they do not.
#include "tools/assetgen/GifWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>
#include <random>

namespace {

struct Decoded {
    QList<QImage> frames;
    QList<int> delays;
    int loopCount = 0;
};

Decoded decode(const QByteArray& bytes)
{
    Decoded d;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    d.loopCount = reader.loopCount();
    QImage frame;
    while (reader.read(&frame)) {
        d.frames << frame.convertToFormat(QImage::Format_RGB32);
        d.delays << reader.nextImageDelay(); // the reader reports the delay of the frame just read
    }
    return d;
}

// Colours whose channels are multiples of 8 each fill a palette bin of their own,
// so a picture made of at most 256 of them must come back pixel for pixel.
QImage noise(QSize size, int colours, unsigned seed)
{
    std::mt19937 rng(seed);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb(int(rng() % 32) * 8, int(rng() % 32) * 8, int(rng() % 32) * 8);
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, table[int(rng() % unsigned(colours))]);
    return img;
}

int maxChannelError(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(
                { worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    return worst;
}

} // namespace

TEST(GifWriter, FramesComeBackExactlyWithTheirDelays)
{
    // Random pixels defeat the string table quickly, so the coder runs through many
    // table resets and every code width from 9 to 12 bits.
    QVector<GifFrame> frames;
    frames.append({ noise(QSize(320, 240), 200, 1), 100 });
    frames.append({ noise(QSize(320, 240), 3, 2), 250 });
    QImage flat(320, 240, QImage::Format_RGB32);
    flat.fill(qRgb(248, 0, 128));
    frames.append({ flat, 40 });

    const Decoded d = decode(GifWriter::encode(frames));
    ASSERT_EQ(d.frames.size(), 3);
    EXPECT_EQ(d.delays, (QList<int> { 100, 250, 40 }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(d.frames[i].size(), QSize(320, 240)) << "frame " << i;
        EXPECT_EQ(maxChannelError(d.frames[i], frames[i].image), 0) << "frame " << i;
    }
}

TEST(GifWriter, OddSizesAndSinglePixels)
{
    for (const QSize size : { QSize(1, 1), QSize(97, 61), QSize(255, 3) }) {
        const QImage img = noise(size, 17, 7);
        const Decoded d = decode(GifWriter::encode({ { img, 100 } }));
        ASSERT_EQ(d.frames.size(), 1) << size.width() << "x" << size.height();
        EXPECT_EQ(maxChannelError(d.frames[0], img), 0) << size.width() << "x" << size.height();
    }
}

TEST(GifWriter, LoopSetting)
{
    const QVector<GifFrame> frames { { noise(QSize(8, 8), 4, 3), 100 }, { noise(QSize(8, 8), 4, 4), 100 } };
    EXPECT_EQ(decode(GifWriter::encode(frames, GifWriter::LoopForever)).loopCount, -1);
    EXPECT_EQ(decode(GifWriter::encode(frames, GifWriter::PlayOnce)).loopCount, 0);
}

TEST(GifWriter, GradientsBeyondThePaletteStayClose)
{
    QImage img(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            img.setPixel(x, y, qRgb(x, (x * 3 + y) & 255, 255 - y * 2));
    const Decoded d = decode(GifWriter::encode({ { img, 100 } }));
    ASSERT_EQ(d.frames.size(), 1);
    EXPECT_LE(maxChannelError(d.frames[0], img), 32);
}

TEST(GifWriter, RefusesWhatItCannotWrite)
{
    EXPECT_TRUE(GifWriter::encode({}).isEmpty());
    EXPECT_TRUE(GifWriter::encode({ { QImage(), 100 } }).isEmpty());
    QImage a(10, 10, QImage::Format_RGB32), b(11, 10, QImage::Format_RGB32);
    a.fill(Qt::red);
    b.fill(Qt::red);
    EXPECT_TRUE(GifWriter::encode({ { a, 100 }, { b, 100 } }).isEmpty());
}
