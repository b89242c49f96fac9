// The staged program folder holds every media file the program opens by a fixed
// name, each readable and of the size its window expects.
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"
#include "tests/tools/WavFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Joins a relative name to the staged folder. An empty stagedProgramDir() makes QDir mean the
// current directory, so names would then resolve against wherever the test was started;
// StageFolderIsKnown reports that case.
QString staged(const QString& relative)
{
    return QDir(TestEnv::stagedProgramDir()).filePath(relative);
}

// One expected picture: its path below the staged folder and its size in pixels. The path is used
// exactly as written, so on a case-sensitive file system the upper and lower case must match the
// staged file too.
struct PictureCase {
    const char* name;
    int width, height;
};

// Names as the program spells them; sizes as the windows show them at 15 twips per pixel.
const PictureCase Pictures[] = {
    { "Images/X-100a.bmp", 100, 100 },
    { "Images/X-100b.bmp", 100, 100 },
    { "Images/O-100a.bmp", 100, 100 },
    { "Images/O-100b.bmp", 100, 100 },
    { "Images/T-100a.bmp", 100, 100 },
    { "Images/T-100b.bmp", 100, 100 },
    { "Images/scorebox.bmp", 81, 25 },
    { "Images/scoreboxred.bmp", 81, 25 },
    { "LCD.bmp", 800, 600 },
    // Pictures of the windows' own design.
    { "Images/Blank-100.bmp", 100, 100 },
    { "Images/Head-A.bmp", 100, 100 },
    { "Images/Head-B.bmp", 100, 100 },
    { "Images/Head-C.bmp", 100, 100 },
    { "Images/Head-D.bmp", 100, 100 },
    { "Images/Head-E.bmp", 100, 100 },
    { "Images/Head-F.bmp", 100, 100 },
    { "Images/Head-1.bmp", 100, 100 },
    { "Images/Head-2.bmp", 100, 100 },
    { "Images/Head-3.bmp", 100, 100 },
    { "Images/Head-4.bmp", 100, 100 },
    { "Images/Head-5.bmp", 100, 100 },
    { "Images/Head-6.bmp", 100, 100 },
    { "Images/Cursor0.png", 48, 48 },
    { "Images/Cursor1.png", 48, 48 },
    { "Images/Cursor2.png", 48, 48 },
    { "Images/Cursor3.png", 48, 48 },
    { "Images/Standard Standby.bmp", 1020, 747 },
    { "Images/Standard Bonus.bmp", 739, 557 },
    { "Images/Standard Header.bmp", 930, 82 },
    { "Images/Background.bmp", 1024, 768 },
    { "Images/Sound Question.bmp", 1018, 657 },
    { "Images/About.bmp", 686, 667 },
    { "Images/Connect To Projector.bmp", 1016, 734 },
    { "Images/Slider Track.bmp", 161, 28 },
    { "Images/Slider Knob.bmp", 18, 28 },
    { "Images/Button Play.png", 24, 24 },
    { "Images/Button Pause.png", 24, 24 },
    { "Images/Button Rewind.png", 24, 24 },
    { "Images/Button Stop.png", 24, 24 },
    { "Images/Options Ports.bmp", 455, 372 },
    { "Images/Options Interface.bmp", 455, 372 },
    { "Images/Options Controls.bmp", 455, 372 },
    { "Images/Options Numeric.bmp", 455, 372 },
    { "Images/Options LCD.bmp", 455, 372 },
    { "Images/Options Routing.bmp", 455, 372 },
};

// The default media set, the claim and skip sounds, and the answer-animation sounds.
const char* const Sounds[] = {
    "Sound Effects/RingsIn.mp3",
    "Sound Effects/Correct.mp3",
    "Sound Effects/Incorrect.mp3",
    "Sound Effects/DDouble.wav",
    "Sound Effects/Question Appears.wav",
    "Sound Effects/Pawn.Wav",
    "Sound Effects/Skip.Wav",
    "Sound Effects/Correct4swf.mp3",
    "Sound Effects/Incorrect4swf.mp3",
};

} // namespace

// Checks the setting that every other test here depends on, so a missing folder is reported once
// by its cause and not only as a run of missing files.
TEST(StagedAssets, StageFolderIsKnown)
{
    // The empty check has to come first and stop the test: QDir of an empty string is the current
    // directory, which exists, so the next check alone would pass.
    ASSERT_FALSE(TestEnv::stagedProgramDir().isEmpty()) << "QUADRIVO_STAGE_DIR is not set";
    EXPECT_TRUE(QDir(TestEnv::stagedProgramDir()).exists());
}

// Walks the table and loads each picture from disk. A missing or unreadable file ends the test at
// once, so later entries go unchecked, while a wrong size is noted and the walk goes on.
TEST(StagedAssets, EveryPictureLoadsAtItsSize)
{
    for (const PictureCase& c : Pictures) {
        const QString path = staged(QString::fromLatin1(c.name));
        ASSERT_TRUE(QFile::exists(path)) << c.name;
        const QImage img(path);
        ASSERT_FALSE(img.isNull()) << c.name;
        EXPECT_EQ(img.size(), QSize(c.width, c.height)) << c.name;
    }
}

// Compares pixels, not files: the a and b frames of one piece must differ, the a frames of the
// three pieces must differ from each other, and the X piece must differ from the blank one.
TEST(StagedAssets, PiecePicturesShowTheirPlayerAndDifferBetweenFrames)
{
    QSet<QByteArray> seen;
    for (const char* piece : { "X", "O", "T" }) {
        const QImage a(staged(QStringLiteral("Images/%1-100a.bmp").arg(QLatin1String(piece))));
        const QImage b(staged(QStringLiteral("Images/%1-100b.bmp").arg(QLatin1String(piece))));
        ASSERT_FALSE(a.isNull() || b.isNull()) << piece;
        // QImage counts pictures of different formats as unequal, so both sides are brought to
        // RGB32 first. Otherwise a mere difference in storage format could satisfy the check.
        EXPECT_NE(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32))
            << piece << ": the flash needs two different frames";
        // The QByteArray constructor copies the pixels, which matters because the converted image
        // is a temporary that is gone after this statement.
        seen << QByteArray(
            reinterpret_cast<const char*>(a.convertToFormat(QImage::Format_RGB32).constBits()), a.sizeInBytes());
    }
    // The set drops duplicates, so two pieces with the same a frame would leave 2 entries here
    // instead of 3.
    EXPECT_EQ(seen.size(), 3) << "each player needs a piece of its own";
    const QImage blank(staged(QStringLiteral("Images/Blank-100.bmp")));
    const QImage xa(staged(QStringLiteral("Images/X-100a.bmp")));
    EXPECT_NE(blank.convertToFormat(QImage::Format_RGB32), xa.convertToFormat(QImage::Format_RGB32));
}

// Samples one pixel outside and one inside each arrow, so moving or redrawing the pointer shape
// may mean choosing new sample points.
TEST(StagedAssets, PointersKeepTransparentSurroundings)
{
    for (int i = 0; i <= 3; ++i) {
        const QImage img(staged(QStringLiteral("Images/Cursor%1.png").arg(i)));
        // This also stops the test for a picture that failed to load, since a null image has no
        // alpha channel, before pixel() is asked for a position that does not exist.
        ASSERT_TRUE(img.hasAlphaChannel()) << i;
        EXPECT_EQ(qAlpha(img.pixel(47, 0)), 0) << i; // the corner opposite the tip
        EXPECT_EQ(qAlpha(img.pixel(4, 8)), 255) << i; // inside the arrow near its tip
    }
}

// Every file must hold wave data whatever its extension says, the .mp3 names included, because
// readWav looks only at the bytes.
TEST(StagedAssets, EverySoundIsShortDistinctPcmWave)
{
    QSet<QByteArray> digests;
    for (const char* name : Sounds) {
        const QByteArray bytes = readAll(staged(QString::fromLatin1(name)));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        const WavInfo wav = readWav(bytes);
        ASSERT_TRUE(wav.valid) << name << ": " << wav.problem.toStdString();
        // Format 1 is plain PCM in a WAVE header.
        EXPECT_EQ(wav.format, 1) << name;
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_EQ(wav.sampleRate, 22050) << name;
        EXPECT_TRUE(wav.bitsPerSample == 8 || wav.bitsPerSample == 16) << name;
        // At 22050 Hz, mono and 16 bits a second takes 44100 bytes, so these two limits allow
        // sample data between 4410 and 66150 bytes.
        EXPECT_GT(wav.seconds(), 0.1) << name;
        EXPECT_LT(wav.seconds(), 1.5) << name;
        // 16-bit samples reach 32768 at most, so the loudest one must pass roughly a quarter of
        // full scale.
        EXPECT_GT(wav.peak, 8000) << name << " is (nearly) silent";
        // The digest covers the whole file, header included, so only byte-for-byte copies collapse
        // into one entry of the set.
        digests << QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    }
    EXPECT_EQ(digests.size(), int(std::size(Sounds))) << "two effects share the same sound";
}

// Opens each animation twice: through QMovie for frame count, looping and picture size, then
// through a fresh QImageReader for the stored delay.
TEST(StagedAssets, AnimationsPlayAsMovies)
{
    struct MovieCase {
        const char* name;
        QSize size;
        int loopCount; // as QMovie reports it: -1 for ever, 0 once
    };
    const MovieCase movies[] = {
        { "Shockwave Files/Quadrivo.gif", QSize(512, 384), -1 },
        { "Shockwave Files/Incorrect.gif", QSize(514, 377), 0 },
    };
    for (const MovieCase& c : movies) {
        QMovie movie(staged(QString::fromLatin1(c.name)));
        ASSERT_TRUE(movie.isValid()) << c.name;
        EXPECT_GT(movie.frameCount(), 1) << c.name;
        EXPECT_EQ(movie.loopCount(), c.loopCount) << c.name;
        // The movie is never started, so a frame has to be decoded explicitly before
        // currentImage() has a size to compare.
        ASSERT_TRUE(movie.jumpToFrame(0)) << c.name;
        EXPECT_EQ(movie.currentImage().size(), c.size) << c.name;
        // The delay as the file stores it: QMovie's own figure shrinks by the time a
        // frame took to decode, and reads 0 on a loaded machine.
        QImageReader reader(staged(QString::fromLatin1(c.name)));
        // The read has to come before the delay is asked for, because the GIF reader reports the
        // delay of the frame it has just read.
        ASSERT_FALSE(reader.read().isNull()) << c.name;
        EXPECT_GT(reader.nextImageDelay(), 0) << c.name;
    }
}
