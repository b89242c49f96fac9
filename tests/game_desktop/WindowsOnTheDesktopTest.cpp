// The game's windows on a 1024 x 768 desktop whose window manager frames them: a window
// too large or too low for the screen is fitted with its title bar and borders counted,
// also the first time it shows, before the desktop has told its frame.
#include "tests/game_desktop/DesktopFixture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "game/presentation/frmSoundEffects.h"

namespace {

class WindowsOnTheDesktop : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!IsSkipped() && !X11Desktop::windowManagerRunning())
            GTEST_SKIP() << "no window manager frames the windows";
    }

    // The frame the window manager drew, once it shows the window (empty before).
    static QRect frameOf(const QWidget* window)
    {
        QRect frame;
        processUntil([&] { return !(frame = X11Desktop::managedFrame(window->winId())).isEmpty(); });
        return frame;
    }

    static ::testing::AssertionResult insideTheScreen(const QWidget* window)
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = frameOf(window);
        if (!frame.isEmpty() && area.contains(frame))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << window->objectName().toStdString() << " framed at " << frame.x() << "," << frame.y() << " "
            << frame.width() << "x" << frame.height() << " is not inside the screen";
    }
};

// "Edit Media" is wider than the screen: cut to it, borders included, it spills onto no
// screen beside it.
TEST_F(WindowsOnTheDesktop, EditMediaIsCutToTheScreenWithItsBorders)
{
    frmMain& main = showMain();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* table = dynamic_cast<QDialog*>(FormRegistry::instance().loaded(frmSoundEffects::FormName));
        if (!table)
            return;
        seen = true;
        EXPECT_TRUE(insideTheScreen(table));
        table->reject();
    });
    main.btnSounds_Click();
    EXPECT_TRUE(seen) << "the table never showed";
}

// A window is put by its outer corner, also one whose native window is made before it is
// moved (as the projector board's is, to tie it to its screen) and so before the desktop
// has framed it.
TEST_F(WindowsOnTheDesktop, AWindowIsPutByItsOuterCornerBeforeItIsFramed)
{
    showMain();
    QWidget window(nullptr, Qt::Tool);
    window.resize(300, 200);
    window.winId();
    window.move(400, 100);
    window.show();
    EXPECT_EQ(frameOf(&window).topLeft(), QPoint(400, 100));
}

} // namespace
