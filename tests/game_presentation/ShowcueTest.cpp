// The Showcue window and its projector twin, opened by letter keys: pictures for the hold
// time, videos with play, pause and stop, on recording players.
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/PlaybackSoundEffect.h"
#include "game/presentation/frmAnswerPopup.h"
#include "game/presentation/frmQPX.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Opens the picture and video windows as a letter key would and checks what they show, log and
// close. Cases store a path as entry 9 of set 1 through pictureForKeyA or fileForKeyA, mostly
// start it with PlaySoundEffect(9), and read the windows back with qpx() and fsqpx(), which give
// null once a window is unloaded. The players only write lines to m_log, so video cases check the
// calls and their order and need no real clip. SetUp must register the forms before a case runs,
// and TearDown must remove the windows while m_log still exists.
class ShowcueTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        // Set 1 is the set both file helpers write to, so PlaySoundEffect(9) finds their path in
        // gstrSoundEffects[1][9].
        Module1.gintSoundSet = 1;
        Module1.gintQPXPictureTimer = 5;
        FormRegistry& forms = FormRegistry::instance();
        forms.reset();
        // Plain widgets stand in for the two main windows, since the cases only look at whether
        // these are enabled. The lambda copies the pointer to a string literal, which stays valid
        // after the loop.
        for (const char* name : { "frmMain", "frmFSMain" })
            forms.registerForm(QString::fromLatin1(name), [name] {
                auto* w = new QWidget;
                w->setObjectName(QString::fromLatin1(name));
                return w;
            });
        forms.form(QStringLiteral("frmMain"))->show();
        forms.form(QStringLiteral("frmFSMain"))->show();
        // The lambda holds this fixture and hands out the address of m_log, so it must be replaced
        // before the fixture goes; TearDown does that.
        Showcue::setPlayerFactory(
            [this](const QString& form, QWidget*) { return std::make_unique<RecordingMediaPlayer>(form, &m_log); });
        Showcue::RegisterShowcueForms();
    }
    void TearDown() override
    {
        // Widgets released through deleteLater wait for an event loop, and none runs here, so the
        // pending deletions have to be sent by hand after the reset.
        FormRegistry::instance().reset();
        // The unloaded windows go now, while the players' log they write to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The factory and the handler outlast a single test; left in place, they would carry this
        // fixture's setup into the next one.
        Showcue::setPlayerFactory({});
        Playback::setShowcueHandler(nullptr);
    }

    // A picture of the size given, drawn here, as entry 9 (key A) of set 1.
    QString pictureForKeyA(int width, int height, const char* name = "cue.bmp")
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        QPainter p(&image);
        // The pen reaches 4 pixels to either side of the ellipse, well inside the 20-pixel margin.
        // Both sides of the picture must be longer than 40 pixels for an ellipse to be left.
        p.setPen(QPen(Qt::yellow, 8));
        p.drawEllipse(image.rect().adjusted(20, 20, -20, -20));
        // Painting has to end before the image is saved and before it goes out of scope.
        p.end();
        const QString path = programDir() + QLatin1Char('/') + QString::fromLatin1(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        Module1.gstrSoundEffects[1][9] = path;
        return path;
    }
    // The bytes need not be valid media, because the recording players log the path instead of
    // decoding the file. The file is flushed and closed when f leaves scope, so it is complete
    // once the caller has the path.
    QString fileForKeyA(const char* name, const QByteArray& bytes = "not a real file")
    {
        const QString path = programDir() + QLatin1Char('/') + QString::fromLatin1(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        Module1.gstrSoundEffects[1][9] = path;
        return path;
    }
    QWidget* loaded(const QString& name) { return FormRegistry::instance().loaded(name); }
    bool mainEnabled() { return loaded(QStringLiteral("frmMain"))->isEnabled(); }
    frmQPX* qpx() { return qobject_cast<frmQPX*>(loaded(frmQPX::FormName)); }
    frmFSQPX* fsqpx() { return qobject_cast<frmFSQPX*>(loaded(frmFSQPX::FormName)); }

    ScriptedMessageBoxes m_boxes;
    QStringList m_log;
};

TEST_F(ShowcueTest, PictureShowsOnBothScreensForTheHoldTimeThenBothClose)
{
    Module1.gblnProjectorActive = true;
    Module1.glngSecondaryLeft = 15360;
    pictureForKeyA(300, 300);
    PlaySoundEffect(9);

    ASSERT_TRUE(qpx());
    ASSERT_TRUE(fsqpx());
    EXPECT_FALSE(mainEnabled());
    EXPECT_TRUE(qpx()->isVisible());
    EXPECT_TRUE(fsqpx()->isVisible());
    EXPECT_EQ(fsqpx()->leftTwips(), 15360) << "the twin sits at the projector origin";
    EXPECT_TRUE(qpx()->tmrQPXPicture->Enabled());
    // The setting is in seconds and the timer in milliseconds: 5 gives 5000.
    EXPECT_EQ(qpx()->tmrQPXPicture->Interval(), 5000);
    EXPECT_FALSE(Controls::isVisibleFlag(qpx()->picQPXVideo));
    EXPECT_TRUE(Controls::isVisibleFlag(qpx()->picQPXPicture));
    // A square picture stays square, as wide as the box and centred in its height
    // (97.5 to the even 98).
    EXPECT_EQ(qpx()->picImageResize->Left(), 0);
    EXPECT_EQ(qpx()->picImageResize->Top(), 98);
    EXPECT_EQ(qpx()->picImageResize->Width(), 6735);
    EXPECT_EQ(qpx()->picImageResize->Height(), 6735);
    EXPECT_FALSE(fsqpx()->picImageResize->Picture().isNull());

    // Firing the timer by hand replaces the five-second wait. The windows are gone right after it,
    // so they are looked up again instead of being kept in a pointer.
    qpx()->tmrQPXPicture->fire();
    EXPECT_FALSE(qpx());
    EXPECT_FALSE(fsqpx());
    EXPECT_TRUE(mainEnabled());
}

TEST_F(ShowcueTest, PictureFitKeepsTheWholePictureOnBothScreens)
{
    Module1.gblnProjectorActive = true;
    Module1.gintQPXPictureTimer = 20;
    pictureForKeyA(1280, 1024);
    PlaySoundEffect(9);
    ASSERT_TRUE(fsqpx());
    EXPECT_EQ(qpx()->tmrQPXPicture->Interval(), 20000);
    const auto* fs = fsqpx()->picImageResize;
    // 5:4 is less wide than the projector's 4:3: the full height, centred across.
    EXPECT_EQ(fs->Left(), 480);
    EXPECT_EQ(fs->Top(), 0);
    EXPECT_EQ(fs->Width(), 14400);
    EXPECT_EQ(fs->Height(), 11520);

    // This closes the first picture, so the next one gets a new window; fs belongs to the old
    // window and must not be read from here on.
    qpx()->tmrQPXPicture->fire();
    pictureForKeyA(800, 200, "wide.bmp");
    PlaySoundEffect(9);
    // At 4:1 the width limits the picture: the height is 6735 / 4 = 1683.75 and keeps its
    // fraction, while the top, 2623.125, is rounded to 2623.
    const auto* img = qpx()->picImageResize;
    EXPECT_EQ(img->Width(), 6735);
    EXPECT_DOUBLE_EQ(img->Height(), 6735.0 / 4);
    EXPECT_EQ(img->Top(), std::round((6930 - 6735.0 / 4) / 2));
}

TEST_F(ShowcueTest, PictureThatCannotBeShownIsReportedAndTheHoldTimeStillCloses)
{
    const struct {
        const char* name;
        bool present;
        // The text expected in the message box; for the missing picture it gives the file name
        // without its folder.
        const char* message;
    } cases[]
        = { { "gone.jpg", false, "File not found:\r\ngone.jpg" }, { "damaged.bmp", true, "Procedure: ShowQPXPic" } };
    for (const auto& c : cases) {
        const QString path = fileForKeyA(c.name, "BM not a picture");
        // The window is opened directly, not through the key, so that the test can call ShowQPXPic
        // itself and check what it returns.
        FormRegistry::instance().form<frmQPX>(frmQPX::FormName)->show();
        if (!c.present)
            QFile::remove(path); // gone after the key found it: the window reports it
        // The box has to be announced before the call that raises it; pending() at 0 afterwards
        // shows that it did appear.
        m_boxes.expect(QString::fromLatin1(c.message));
        EXPECT_FALSE(qpx()->ShowQPXPic(path)) << c.name;
        EXPECT_EQ(m_boxes.pending(), 0) << c.name;
        EXPECT_TRUE(qpx()->tmrQPXPicture->Enabled());
        qpx()->tmrQPXPicture->fire();
        EXPECT_FALSE(qpx());
    }
}

TEST_F(ShowcueTest, VideoPlaysOnBothPlayersAndTheButtonsActOnBoth)
{
    Module1.gblnProjectorActive = true;
    // The upper-case ending shows that the choice of video does not depend on the case of the
    // extension.
    const QString clip = fileForKeyA("clip.MPEG");
    PlaySoundEffect(9);
    ASSERT_TRUE(qpx());
    ASSERT_TRUE(fsqpx());
    EXPECT_FALSE(mainEnabled());
    EXPECT_TRUE(Controls::isVisibleFlag(qpx()->picQPXVideo));
    EXPECT_FALSE(Controls::isVisibleFlag(qpx()->picQPXPicture));
    EXPECT_FALSE(Controls::isVisibleFlag(fsqpx()->picImageResize));
    EXPECT_FALSE(qpx()->tmrQPXPicture->Enabled()) << "a video stays until it is stopped";
    EXPECT_TRUE(m_log.contains("frmQPX file " + clip));
    EXPECT_TRUE(m_log.contains("frmFSQPX file " + clip));
    EXPECT_EQ(fsqpx()->MediaPlayer1->volume(), -6000);

    // Dropping the lines logged while loading lets the next check compare the whole log, the
    // operator's player first and the projector's second.
    m_log.clear();
    qpx()->btnPauseVideo->click();
    qpx()->btnPlayVideo->click();
    EXPECT_EQ(m_log, (QStringList { "frmQPX pause", "frmFSQPX pause", "frmQPX play", "frmFSQPX play" }));

    // Disabled by hand, so that finding it enabled after the stop proves the closing itself
    // enables it.
    FormRegistry::instance().form(QStringLiteral("frmFSMain"))->setEnabled(false);
    m_log.clear();
    qpx()->btnStopVideo->click();
    // Only the first two lines are compared, since closing the windows may log more after the
    // stops.
    EXPECT_EQ(m_log.mid(0, 2), (QStringList { "frmQPX stop", "frmFSQPX stop" }));
    EXPECT_FALSE(qpx());
    EXPECT_FALSE(fsqpx());
    EXPECT_TRUE(mainEnabled());
    EXPECT_TRUE(loaded(QStringLiteral("frmFSMain"))->isEnabled());
}

TEST_F(ShowcueTest, WithoutTheProjectorOnlyTheOperatorsWindowOpens)
{
    // The projector flag keeps the value ResetModuleState gave it, so no twin is loaded and the
    // pause reaches a single player.
    fileForKeyA("clip.avi");
    PlaySoundEffect(9);
    ASSERT_TRUE(qpx());
    EXPECT_FALSE(fsqpx());
    m_log.clear();
    qpx()->btnPauseVideo->click();
    EXPECT_EQ(m_log, (QStringList { "frmQPX pause" }));
    qpx()->btnStopVideo->click();
    EXPECT_FALSE(qpx());
    EXPECT_TRUE(mainEnabled());
}

TEST_F(ShowcueTest, GrabOfThePictureWindow)
{
    pictureForKeyA(640, 480);
    PlaySoundEffect(9);
    ASSERT_TRUE(qpx());
    // The grab is for looking at; the test checks only that it could be written. The folder must
    // exist already, because saving a pixmap does not create it.
    const QString out = QStringLiteral(QUADRIVO_GRAB_DIR "/showcue.png");
    EXPECT_TRUE(qpx()->grab().save(out));
}
} // namespace
