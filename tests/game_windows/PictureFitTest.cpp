// The picture fit of question pictures, and the projector board's use of it.
#include "tests/game_windows/MainWindowFixture.h"

#include <QImage>
#include <QPainter>

#include "game/presentation/PictureFit.h"

namespace {

struct FitCase {
    double pw, ph; // the picture's natural size
    double bw, bh; // the panel
    FittedPicture expected;
};

// The whole picture always lies inside its panel, its proportions kept, filling the panel
// along one side and centred along the other.
TEST(PictureFit, WholePictureInsideThePanel)
{
    const FitCase cases[] = {
        // The projector's panel.
        { 4000, 3000, 15300, 9855, { 1080, 0, 13140, 9855 } }, // 4:3 is less wide than the panel
        { 3000, 4000, 15300, 9855, { 3954, 0, 7391.25, 9855 } }, // portrait, centred across
        { 5000, 2000, 15300, 9855, { 0, 1868, 15300, 6120 } }, // 1867.5 rounds to the even 1868
        { 2000, 2000, 15300, 9855, { 2722, 0, 9855, 9855 } }, // square stays square; 2722.5 to 2722
        { 2000, 1000, 15300, 9855, { 0, 1102, 15300, 7650 } }, // 1102.5 rounds to the even 1102
        { 15300, 9855, 15300, 9855, { 0, 0, 15300, 9855 } }, // the panel's own shape fills it
        { 16, 12, 15300, 9855, { 1080, 0, 13140, 9855 } }, // a tiny picture is blown up alike
        { 0, 0, 15300, 9855, { 0, 0, 15300, 9855 } }, // an empty picture takes the whole panel
        // A panel taller than wide: a portrait picture less tall in proportion takes its width.
        { 3000, 4000, 6000, 10000, { 0, 1000, 6000, 8000 } },
        { 1000, 2000, 6000, 10000, { 500, 0, 5000, 10000 } },
        { 2000, 1000, 6000, 10000, { 0, 3500, 6000, 3000 } },
    };
    for (const FitCase& c : cases) {
        const FittedPicture fit = FitPicture(QSizeF(c.pw, c.ph), c.bw, c.bh);
        const auto name = [&] {
            return std::to_string(int(c.pw)) + "x" + std::to_string(int(c.ph)) + " in " + std::to_string(int(c.bw))
                + "x" + std::to_string(int(c.bh));
        };
        EXPECT_DOUBLE_EQ(fit.left, c.expected.left) << name();
        EXPECT_DOUBLE_EQ(fit.top, c.expected.top) << name();
        EXPECT_DOUBLE_EQ(fit.width, c.expected.width) << name();
        EXPECT_DOUBLE_EQ(fit.height, c.expected.height) << name();
    }
}

using ProjectorPicture = MainWindowTest;

TEST_F(ProjectorPicture, FitsAFileIntoThePanelAndReportsAMissingOne)
{
    // A 4:3 camera picture: whole on the projector, centred across the panel.
    const QString path = programDir() + "/camera.png";
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QPainter(&image).fillRect(0, 270, 400, 30, Qt::yellow); // the foot that used to be cut off
    ASSERT_TRUE(image.save(path));
    Module1.gblnProjectorActive = true;
    frmFSMain& fs = ProjectorForm();
    ASSERT_EQ(fs.picQuestionPicture->Width(), 15300);
    ASSERT_EQ(fs.picQuestionPicture->Height(), 9855);
    ASSERT_TRUE(fs.FSImageResize(path));
    EXPECT_DOUBLE_EQ(fs.picImageResize->Left(), 1080);
    EXPECT_DOUBLE_EQ(fs.picImageResize->Top(), 0);
    EXPECT_DOUBLE_EQ(fs.picImageResize->Width(), 13140);
    EXPECT_DOUBLE_EQ(fs.picImageResize->Height(), 9855);
    // Twice the same: the same place.
    ASSERT_TRUE(fs.FSImageResize(path));
    EXPECT_DOUBLE_EQ(fs.picImageResize->Left(), 1080);
    EXPECT_FALSE(fs.FSImageResize(programDir() + "/none.png"));

    fs.lblQuestion->setCaption(path);
    EXPECT_TRUE(fs.ShowFSPic());
    EXPECT_TRUE(fs.picQuestionPicture->isVisibleTo(&fs));
    fs.picQuestionPicture->grab().save(
        QDir(QStringLiteral(QUADRIVO_BUILD_DIR)).filePath(QStringLiteral("projector-picture.png")));

    fs.lblQuestion->setCaption(programDir() + "/missing.jpg");
    boxes->expect("File not found:\r\n" + programDir() + "/missing.jpg");
    EXPECT_FALSE(fs.ShowFSPic());
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(ProjectorPicture, TheMainWindowsFitMovesItsOwnImage)
{
    const QString path = programDir() + "/tall.png";
    QImage image(100, 200, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(path));
    frmMain& main = MainForm();
    ASSERT_TRUE(ResizeQuestionPicture(path));
    const double panelW = main.picQuestionPicture->Width();
    const double panelH = main.picQuestionPicture->Height();
    EXPECT_DOUBLE_EQ(main.picImageResize->Height(), panelH);
    EXPECT_DOUBLE_EQ(main.picImageResize->Width(), panelH / 2);
    EXPECT_DOUBLE_EQ(main.picImageResize->Left(), std::nearbyint((panelW - panelH / 2) / 2));
}

} // namespace
