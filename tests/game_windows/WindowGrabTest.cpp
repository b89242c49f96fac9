// Pictures of the operator's window and the projector board, written into the build
// folder (grabs/) for a reviewer to look at: standby, and a 5 x 5 board in play.
#include "tests/game_windows/MainWindowFixture.h"

#include <QDir>
#include <QImage>

namespace {

QString grabFolder()
{
    const QString folder = QStringLiteral(QUADRIVO_BUILD_DIR) + QStringLiteral("/grabs");
    QDir().mkpath(folder);
    return folder;
}

// The share of pixels that differ from the most common colour: a blank grab has none.
double busyness(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            ++counts[image.pixel(x, y)];
    int most = 0, total = 0;
    for (int n : counts) {
        most = std::max(most, n);
        total += n;
    }
    return total ? 1.0 - double(most) / total : 0.0;
}

class WindowGrabs : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const QString staged = TestEnv::stagedProgramDir();
        if (staged.isEmpty() || !QDir(staged + "/Images").exists())
            GTEST_SKIP() << "the staged program folder (stage_assets) is not there";
        qputenv("QUADRIVO_PROGRAM_DIR", staged.toLocal8Bit());
    }
};

TEST_F(WindowGrabs, MainWindowAndProjectorBoardInStandbyAndWithAFiveByFiveBoard)
{
    Module1.gblnProjectorActive = true;
    Module1.glngSecondaryLeft = 15360;
    frmMain& main = loadMainWindow();
    frmFSMain& projector = ProjectorForm();

    const QImage mainStandby = main.grab().toImage();
    const QImage projectorStandby = projector.grab().toImage();
    ASSERT_TRUE(mainStandby.save(grabFolder() + "/frmMain-standby.png"));
    ASSERT_TRUE(projectorStandby.save(grabFolder() + "/frmFSMain-standby.png"));
    EXPECT_GT(busyness(mainStandby), 0.05);
    EXPECT_GT(busyness(projectorStandby), 0.05);

    // A game under way: a few claimed squares on both boards, names and scores.
    main.picStandby->hide();
    projector.picStandby->hide();
    const std::tuple<int, int, ImageControl*> claims[] = { { 0, 0, main.imgXa }, { 1, 1, main.imgXa },
        { 2, 2, main.imgOa }, { 4, 0, main.imgTa }, { 3, 4, main.imgOa } };
    for (const auto& [r, c, piece] : claims) {
        main.img(r, c)->setPicture(piece->Picture());
        projector.img(r, c)->setPicture(piece->Picture());
    }
    const QString names[] = { "ANNA", "BORIS", "CLARA" };
    const QString scores[] = { "150", "50", "100" };
    for (int i = 0; i < 3; ++i) {
        main.lblPlayer1[i]->setCaption(names[i]);
        projector.lblPlayer[i]->setCaption(names[i]);
        main.scoreLabel(i + 1)->setCaption(scores[i]);
        main.secondScoreLabel(i + 1)->setCaption(scores[i]);
        projector.Label11[i]->setCaption(scores[i]);
    }
    main.lblStatusBar->setCaption("Player 1 Selected!");
    main.lblP1Score->setBackColor(255);
    const QImage mainBoard = main.grab().toImage();
    const QImage projectorBoard = projector.grab().toImage();
    ASSERT_TRUE(mainBoard.save(grabFolder() + "/frmMain-5x5.png"));
    ASSERT_TRUE(projectorBoard.save(grabFolder() + "/frmFSMain-5x5.png"));
    EXPECT_NE(mainBoard, mainStandby);
    EXPECT_NE(projectorBoard, projectorStandby);
}

} // namespace
