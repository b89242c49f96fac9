// The presentation as the operator's window drives it: the header timer on both boards,
// "Edit Media", and a letter key that opens the Showcue window.
#include "tests/game_windows/MainWindowFixture.h"

#include "game/engine/ShowRoutines.h"
#include "game/presentation/HeaderFile.h"
#include "game/presentation/SoundSetFile.h"
#include "game/presentation/frmQPX.h"
#include "game/presentation/frmSoundEffects.h"
#include "game/shell/Main.h"
#include "game/shell/ShellRoutines.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using Controls::isVisibleFlag;

namespace {
class MainWindowMedia : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterGameForms();
        CreateDataFolders();
    }
};

TEST_F(MainWindowMedia, HeaderTimerRotatesTheLinesOfHeadersTxtOnBothBoards)
{
    std::array<HeaderFile::BoxLine, 4> lines;
    // The four lines share one style, but only the first two get a text, so the count after
    // loading is 2, not 4.
    lines.fill({ QString(), QStringLiteral("Comic Sans MS"), 18, true, false, 65535, 5242880 });
    lines[0].text = QStringLiteral("Tonight's Show");
    lines[1].text = QStringLiteral("Sponsored");
    lines[1].fontSize = 12;
    QFile f(HeaderFile::headersTxtPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(HeaderFile::compose(QDateTime::currentDateTime(), lines));
    f.close();

    // Set before the main window loads, so that the projector form is there for the timer to write
    // to as well.
    Module1.gblnProjectorActive = true;
    frmMain& main = loadMainWindow();
    frmFSMain& fs = ProjectorForm();
    ASSERT_EQ(Module1.gintOptionalHeaderCount, 2);
    EXPECT_TRUE(main.tmrOptionalHeaders->Enabled());

    // One cycle takes three ticks: the first line, the second line, then the base header. While a
    // line is up, the header picture is hidden on both boards.
    main.tmrOptionalHeaders->fire();
    EXPECT_TRUE(isVisibleFlag(main.txtOptionalHeading));
    EXPECT_FALSE(isVisibleFlag(main.imgHeader));
    EXPECT_EQ(fs.txtOptionalHeading->text(), QStringLiteral("Tonight's Show"));
    EXPECT_FALSE(isVisibleFlag(fs.imgHeader));
    main.tmrOptionalHeaders->fire();
    EXPECT_EQ(main.txtOptionalHeading->text(), QStringLiteral("Sponsored"));
    // The projector shows the line at twice its size: 12 points in the file become 24.
    EXPECT_DOUBLE_EQ(fs.txtOptionalHeading->font().pointSizeF(), 24);
    main.tmrOptionalHeaders->fire(); // the base header between cycles (on by default)
    EXPECT_FALSE(isVisibleFlag(main.txtOptionalHeading));
    EXPECT_TRUE(isVisibleFlag(main.imgHeader));
    EXPECT_TRUE(isVisibleFlag(fs.imgHeader));
}

TEST_F(MainWindowMedia, EditMediaOpensTheTableModallyAndClosingSavesIt)
{
    frmMain& main = loadMainWindow();
    // The handler must be in place before the click: the table opens modally, so click() does not
    // return until the handler has closed it.
    whenWindowAppears<frmSoundEffects>([](frmSoundEffects* table) {
        EXPECT_TRUE(table->isModal());
        table->btnSaveExit_Click();
    });
    main.btnSounds->click();
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmSoundEffects::FormName));
    // Starts out empty, so what is found in it afterwards came from the file.
    SoundEffectTable onDisk {};
    QFile f(SoundSetFile::soundsDatPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(SoundSetFile::apply(f.readAll(), onDisk), 102);
    EXPECT_TRUE(onDisk[1][1].endsWith(QStringLiteral("RingsIn.mp3"))) << "the default set written back";
}

TEST_F(MainWindowMedia, LetterKeyWithAPictureOpensTheShowcueWindowUntilItsHoldTimeEnds)
{
    frmMain& main = loadMainWindow();
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = programDir() + QStringLiteral("/cue.jpg");
    ASSERT_TRUE(image.save(path, "JPG"));
    // Entry 9 of the current sound set is the one the key 'a' plays below; with a picture there,
    // the key opens the Showcue window.
    Module1.gstrSoundEffects[Module1.gintSoundSet][9] = path;

    ProcessKeyPress('a');
    auto* qpx = qobject_cast<frmQPX*>(FormRegistry::instance().loaded(frmQPX::FormName));
    ASSERT_TRUE(qpx);
    // The main window is disabled as long as the picture is up.
    EXPECT_FALSE(main.isEnabled());
    // Firing the timer stands for the end of the hold time: it closes the window and gives the
    // main window its input back.
    qpx->tmrQPXPicture->fire();
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmQPX::FormName));
    EXPECT_TRUE(main.isEnabled());
}
} // namespace
