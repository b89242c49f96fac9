// The windows the show puts over the boards, on a real X server: each takes the keyboard
// focus as it shows, so the desktop's close (Alt+F4) reaches it and not the main window,
// whose close would end the show; the main window has the focus again when it ends.
#include "tests/game_desktop/DesktopFixture.h"

#include <QBuffer>

#include "game/presentation/frmQPX.h"
#include "platform/ui/VbTimer.h"

namespace {

class PopUpsOnTheDesktop : public DesktopTest {
public:
    using ShowTest::click;
    using ShowTest::type;

    void SetUp() override
    {
        DesktopTest::SetUp();
        Showcue::setPlayerFactory(
            [this](const QString& name, QWidget*) { return std::make_unique<RecordingMediaPlayer>(name, &mediaLog); });
    }
    void TearDown() override
    {
        Showcue::setPlayerFactory({});
        ShowTest::TearDown();
    }

    frmMain& startOn(frmMain& main, int gameType, bool animation)
    {
        Vb::setCheckValue(main.chkAnimation, animation ? Vb::vbChecked : Vb::vbUnchecked);
        select(main.optGameType[gameType - 1]);
        select(main.optPlayers[0]);
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
        return main;
    }

    // Letter B's entry of the sound-effect table names a media file of its own.
    void letterMedia(const QString& fileName, const QByteArray& bytes)
    {
        const QString path = programDir() + QLatin1Char('/') + fileName;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        Module1.gintSoundSet = 1;
        Module1.gstrSoundEffects[1]['B' - 56] = path;
    }

    static QByteArray bmp()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "BMP");
        return bytes;
    }
};

struct DesktopFocusCase {
    const char* name;
    const char* window;
    std::function<void(PopUpsOnTheDesktop&, frmMain&)> open;
    std::function<void(QWidget*)> end; // the window's own end; none for a video
};

class PopUpOnTheDesktop : public PopUpsOnTheDesktop, public ::testing::WithParamInterface<DesktopFocusCase> { };

TEST_P(PopUpOnTheDesktop, TakesTheFocusSoAltF4ClosesItAndNotTheShow)
{
    const DesktopFocusCase& c = GetParam();
    frmMain& main = showMain();
    c.open(*this, main);
    QPointer<QWidget> window = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(window && window->isVisible()) << c.window;
    EXPECT_TRUE(processUntil([&window] { return hasTheFocus(window); })) << c.window << " never had the focus";

    ASSERT_TRUE(X11Desktop::closeFocusWindow());
    EXPECT_TRUE(processUntil([&window] { return !window || !window->isVisible(); })) << c.window << " still up";
    EXPECT_FALSE(ShutDown::HasRun()) << "Alt+F4 ended the show";
    EXPECT_TRUE(main.isVisible());
}

TEST_P(PopUpOnTheDesktop, GivesTheFocusBackToTheMainWindowWhenItEnds)
{
    const DesktopFocusCase& c = GetParam();
    if (!c.end)
        GTEST_SKIP() << "ends by its stop button only";
    frmMain& main = showMain();
    c.open(*this, main);
    QWidget* window = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(window && window->isVisible()) << c.window;
    ASSERT_TRUE(processUntil([window] { return hasTheFocus(window); }));
    c.end(window);
    EXPECT_TRUE(processUntil([&main] { return hasTheFocus(&main); })) << "the main window never had the focus back";
}

void fireOwnTimer(QWidget* window)
{
    if (auto* timer = window->findChild<VbTimer*>())
        timer->fire();
}

const DesktopFocusCase DesktopFocusCases[] = {
    { "CorrectPopUp", "frmCorrectSWF",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            PopUpsOnTheDesktop::click(main.btnQuestionCorrect);
        },
        fireOwnTimer },
    { "IncorrectPopUp", "frmIncorrectSWF",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            PopUpsOnTheDesktop::click(main.btnQuestionIncorrect);
        },
        fireOwnTimer },
    { "ShowcuePicture", "frmQPX",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("still.bmp"), PopUpsOnTheDesktop::bmp());
            PopUpsOnTheDesktop::type(&main, 'B');
        },
        [](QWidget* window) { dynamic_cast<frmQPX*>(window)->tmrQPXPicture->fire(); } },
    { "ShowcueVideo", "frmQPX",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("clip.mpg"), "x");
            PopUpsOnTheDesktop::type(&main, 'B');
        },
        nullptr },
    { "Bonus", "frmBonus", [](PopUpsOnTheDesktop&, frmMain& main) { main.ShowBonus(); },
        [](QWidget*) { MainForm().tmrBonus->fire(); } },
};

INSTANTIATE_TEST_SUITE_P(Windows, PopUpOnTheDesktop, ::testing::ValuesIn(DesktopFocusCases),
    [](const ::testing::TestParamInfo<DesktopFocusCase>& info) { return std::string(info.param.name); });

} // namespace
