// The picture fit of question pictures, and the projector board's use of it.
#include "tests/game_windows/MainWindowFixture.h"

#include <QImage>

#include "game/presentation/PictureFit.h"

namespace {

struct FitCase {
    double pw, ph;
    FittedPicture expected;
};

TEST(PictureFit, ProjectorPanelExamples)
{
    const FitCase cases[] = {
        { 4000, 3000, { 0, 0, 15300, 11475 } }, // landscape less wide than the panel runs past its foot
        { 3000, 4000, { 3954, 0, 7391.25, 9855 } }, // portrait: full height, centred
        { 5000, 2000, { 0, 1868, 15300, 6120 } }, // 1867.5 rounds to the even 1868
        { 2000, 2000, { 0, 0, 15300, 9855 } }, // square: stretched to the panel
        { 2000, 1000, { 0, 1102, 15300, 7650 } }, // 1102.5 rounds to the even 1102
        { 16, 12, { 0, 0, 15300, 11475 } }, // a tiny picture is blown up the same way
        { 0, 0, { 0, 0, 15300, 9855 } }, // an empty picture takes the whole panel
    };
    for (const FitCase& c : cases) {
        const FittedPicture fit = FitPicture(QSizeF(c.pw, c.ph), 15300, 9855);
        EXPECT_DOUBLE_EQ(fit.left, c.expected.left) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(fit.top, c.expected.top) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(fit.width, c.expected.width) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(fit.height, c.expected.height) << c.pw << "x" << c.ph;
    }
}

using ProjectorPicture = MainWindowTest;

TEST_F(ProjectorPicture, FitsAFileIntoThePanelAndReportsAMissingOne)
{
    const QString path = programDir() + "/wide.png";
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path));
    Module1.gblnProjectorActive = true;
    frmFSMain& fs = ProjectorForm();
    ASSERT_TRUE(fs.FSImageResize(path));
    EXPECT_DOUBLE_EQ(fs.picImageResize->Left(), 0);
    EXPECT_DOUBLE_EQ(fs.picImageResize->Top(), 1102);
    EXPECT_DOUBLE_EQ(fs.picImageResize->Height(), 7650);
    // Twice the same: the same place.
    ASSERT_TRUE(fs.FSImageResize(path));
    EXPECT_DOUBLE_EQ(fs.picImageResize->Top(), 1102);
    EXPECT_FALSE(fs.FSImageResize(programDir() + "/none.png"));

    fs.lblQuestion->setCaption(path);
    EXPECT_TRUE(fs.ShowFSPic());
    EXPECT_TRUE(fs.picQuestionPicture->isVisibleTo(&fs));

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
