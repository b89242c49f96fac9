// The game's windows on a 1024 x 768 desktop whose window manager frames them: a window
// too large or too low for the screen is fitted with its title bar and borders counted,
// also the first time it shows, before the desktop has told its frame; a window the game
// gives no place opens where the desktop puts it.
#include "tests/game_desktop/DesktopFixture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "game/dialogs/frmOptions.h"
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/frmGameInProgress.h"
#include "game/gamesets/frmEditor.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/presentation/frmSoundEffects.h"
#include "game/shell/MainWindowForms.h"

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

    static std::string text(const QRect& frame)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .toStdString();
    }

    static ::testing::AssertionResult insideTheScreen(const QWidget* window)
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = frameOf(window);
        if (!frame.isEmpty() && area.contains(frame))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << window->objectName().toStdString() << " framed at " << text(frame) << " is not inside the screen";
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
        EXPECT_EQ(frameOf(table).width(), QGuiApplication::primaryScreen()->availableGeometry().width());
        table->reject();
    });
    main.btnSounds_Click();
    EXPECT_TRUE(seen) << "the table never showed";
}

// The dialogs the game gives no place of their own open where the desktop puts them, as
// they would with nothing keeping windows on their screen: not in the screen's corner.
struct UnplacedCase {
    const char* window;
    std::function<void(frmMain&)> open;
    std::function<QWidget*()> make = {}; // the window made as the game makes it; else by its name
};

class UnplacedWindowOnTheDesktop : public WindowsOnTheDesktop, public ::testing::WithParamInterface<UnplacedCase> {
public:
    using ShowTest::runClaimAnimations;

protected:
    // The window's frame once the desktop shows it, opened afresh by the operator's way.
    QRect openedFrame(frmMain& main, bool leftWherePut)
    {
        const UnplacedCase& c = GetParam();
        const QString name = QString::fromLatin1(c.window);
        FormRegistry& forms = FormRegistry::instance();
        if (leftWherePut)
            ScreenPlacement::leaveWhereItIs(c.make ? c.make() : forms.form(name));
        c.open(main);
        QWidget* window = forms.loaded(name);
        if (!window || !window->isVisible())
            return {};
        const QRect frame = frameOf(window);
        forms.unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowForms::EnableBoards(nullptr);
        return frame;
    }
};

TEST_P(UnplacedWindowOnTheDesktop, OpensWhereTheDesktopPutsIt)
{
    frmMain& main = showMain();
    const QRect desktops = openedFrame(main, true);
    ASSERT_FALSE(desktops.isEmpty()) << GetParam().window << " never showed";
    const QRect kept = openedFrame(main, false);
    EXPECT_EQ(kept, desktops) << "framed at " << text(kept) << ", the desktop's place " << text(desktops);
    EXPECT_NE(kept.topLeft(), QPoint(0, 0));
}

const UnplacedCase UnplacedCases[] = {
    { "frmOptions",
        [](frmMain& main) {
            OptionsForm();
            main.mnuFileOptions_Click();
        } },
    { "frmConfigKeys", [](frmMain& main) { main.btnEditKeyboardCtrl->click(); } },
    { "frmGameInProgress",
        [](frmMain& main) {
            Vb::setOptionValue(main.optGameType[0], true);
            main.btnStart->click();
            main.img00_Click();
            UnplacedWindowOnTheDesktop::runClaimAnimations(main);
            Vb::setOptionValue(main.optGameType[1], true);
        } },
    { "frmEditor", [](frmMain& main) { main.btnStartGame_Click(); }, [] { return frmEditor::form(); } },
    { "frmPlayerNames", [](frmMain& main) { main.lblPlayer1_DblClick(0); } },
};

INSTANTIATE_TEST_SUITE_P(Dialogs, UnplacedWindowOnTheDesktop, ::testing::ValuesIn(UnplacedCases),
    [](const ::testing::TestParamInfo<UnplacedCase>& info) { return std::string(info.param.window); });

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
