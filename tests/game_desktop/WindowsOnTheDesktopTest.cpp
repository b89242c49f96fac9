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
#include "game/gamesets/frmDialog2.h"
#include "game/gamesets/frmEditor.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/presentation/frmOptionalHeaders.h"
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
        EXPECT_EQ(X11Desktop::transientFor(table->winId()), main.winId()) << "not the main window's";
        table->reject();
    });
    main.btnSounds_Click();
    EXPECT_TRUE(seen) << "the table never showed";
}

// The dialogs over the operator's board, each opened the operator's way; make gives the
// window as the game makes it, where its name alone does not.
struct DialogCase {
    const char* window;
    std::function<void(frmMain&)> open;
    std::function<QWidget*()> make = {};
};

class DialogOnTheDesktop : public WindowsOnTheDesktop, public ::testing::WithParamInterface<DialogCase> {
public:
    using ShowTest::runClaimAnimations;

protected:
    QWidget* made()
    {
        const DialogCase& c = GetParam();
        return c.make ? c.make() : FormRegistry::instance().form(QString::fromLatin1(c.window));
    }

    QWidget* opened(frmMain& main)
    {
        GetParam().open(main);
        QWidget* window = FormRegistry::instance().loaded(QString::fromLatin1(GetParam().window));
        return window && window->isVisible() ? window : nullptr;
    }

    // The window's frame once the desktop shows it, opened afresh.
    QRect openedFrame(frmMain& main)
    {
        QWidget* window = opened(main);
        if (!window)
            return {};
        const QRect frame = frameOf(window);
        FormRegistry::instance().unload(QString::fromLatin1(GetParam().window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowForms::EnableBoards(nullptr);
        return frame;
    }
};

// The desktop keeps every dialog over the board above the main window, the disabled main
// window never over it.
TEST_P(DialogOnTheDesktop, BelongsToTheMainWindow)
{
    frmMain& main = showMain();
    QWidget* window = opened(main);
    ASSERT_TRUE(window) << GetParam().window << " never showed";
    ASSERT_FALSE(frameOf(window).isEmpty());
    EXPECT_EQ(X11Desktop::transientFor(window->winId()), main.winId());
}

// A dialog the game gives no place of its own opens where the desktop puts it, as it would
// with nothing keeping windows on their screen: not in the screen's corner.
using UnplacedDialogOnTheDesktop = DialogOnTheDesktop;

TEST_P(UnplacedDialogOnTheDesktop, OpensWhereTheDesktopPutsIt)
{
    frmMain& main = showMain();
    ScreenPlacement::leaveWhereItIs(made());
    const QRect desktops = openedFrame(main);
    ASSERT_FALSE(desktops.isEmpty()) << GetParam().window << " never showed";
    const QRect kept = openedFrame(main);
    EXPECT_EQ(kept, desktops) << "framed at " << text(kept) << ", the desktop's place " << text(desktops);
    EXPECT_NE(kept.topLeft(), QPoint(0, 0));
}

const DialogCase UnplacedDialogs[] = {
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
            DialogOnTheDesktop::runClaimAnimations(main);
            Vb::setOptionValue(main.optGameType[1], true);
        } },
    { "frmEditor", [](frmMain& main) { main.btnStartGame_Click(); }, [] { return frmEditor::form(); } },
    { "frmPlayerNames", [](frmMain& main) { main.lblPlayer1_DblClick(0); } },
};

const DialogCase PlacedDialogs[] = {
    { "frmEditChoice",
        [](frmMain& main) {
            Module1.gstrGameSetFile = QStringLiteral("Show.txt");
            main.btnStartGame_Click();
        } },
    { "frmHelpAbout", [](frmMain& main) { main.mnuHelpAbout_Click(); } },
    { "frmGameTypeHelp", [](frmMain& main) { main.btnGameTypeHelp_Click(); } },
    { "frmOptionalHeaders", [](frmMain&) { OptionalHeadersDialog::Open(); } },
    // A set whose picture is missing: the missing-media dialog opens over the main window.
    { "frmDialog2",
        [](frmMain& main) {
            Module1.gudtGameQuestions[0].setQuestion(QStringLiteral("C:\\Show\\Gone.bmp"));
            Module1.gudtGameQuestions[0].QuestionType = QStringLiteral("P");
            Module1.gintGameQuestionCount = 1;
            CheckGameSetMedia(&main);
        } },
};

std::string dialogName(const ::testing::TestParamInfo<DialogCase>& info)
{
    return info.param.window;
}

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.window;
}

INSTANTIATE_TEST_SUITE_P(Unplaced, DialogOnTheDesktop, ::testing::ValuesIn(UnplacedDialogs), dialogName);
INSTANTIATE_TEST_SUITE_P(Placed, DialogOnTheDesktop, ::testing::ValuesIn(PlacedDialogs), dialogName);
INSTANTIATE_TEST_SUITE_P(Dialogs, UnplacedDialogOnTheDesktop, ::testing::ValuesIn(UnplacedDialogs), dialogName);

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
