// The windows the show puts over the boards, on a real X server: each belongs to the main
// window and takes the keyboard focus as it shows, so the desktop's close (Alt+F4) reaches
// it and not the main window; a close that reaches the main window meanwhile is refused;
// the main window has the focus again, and takes the keys, when the window ends.
#include "tests/game_desktop/DesktopFixture.h"
#include "tests/game_engine/PopUpShowTest.h"

#include "game/dialogs/frmOptions.h"
#include "game/engine/JudgingWindow.h"
#include "game/presentation/frmQPX.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/VbTimer.h"

namespace {

class PopUpsOnTheDesktop : public PopUpShowTest<DesktopTest> {
public:
    using ShowTest::click;
    using ShowTest::type;
};

struct DesktopFocusCase {
    const char* name;
    const char* window;
    std::function<void(PopUpsOnTheDesktop&, frmMain&)> open;
    std::function<void(QWidget*)> end; // the window's own end: its timer or its button
    bool givesFocusBack; // a Showcue video's stop leaves the focus to the operator's click
    std::function<void(frmMain&)> openAgain = {}; // after its end, when the show allows it
};

class PopUpOnTheDesktop : public PopUpsOnTheDesktop, public ::testing::WithParamInterface<DesktopFocusCase> {
protected:
    QWidget* openedWindow(frmMain& main)
    {
        const DesktopFocusCase& c = GetParam();
        c.open(*this, main);
        QWidget* window = LoadedWindow(QString::fromLatin1(c.window));
        return window && window->isVisible() ? window : nullptr;
    }
};

TEST_P(PopUpOnTheDesktop, BelongsToTheMainWindowAndTakesTheFocusSoAltF4ClosesItAndNotTheShow)
{
    const DesktopFocusCase& c = GetParam();
    frmMain& main = showMain();
    QPointer<QWidget> window = openedWindow(main);
    ASSERT_TRUE(window) << c.window;
    EXPECT_EQ(X11Desktop::transientFor(window->winId()), main.winId()) << c.window << " is not the main window's";
    EXPECT_TRUE(settlesWithTheFocusOn(window)) << c.window << " never had the focus";

    ASSERT_TRUE(X11Desktop::closeFocusWindow());
    EXPECT_TRUE(processUntil([&window] { return !window || !window->isVisible(); })) << c.window << " still up";
    EXPECT_FALSE(ShutDown::HasRun()) << "Alt+F4 ended the show";
    EXPECT_TRUE(main.isVisible());
}

TEST_P(PopUpOnTheDesktop, GivesTheFocusBackToTheMainWindowWhenItEnds)
{
    const DesktopFocusCase& c = GetParam();
    if (!c.givesFocusBack)
        GTEST_SKIP() << "the operator clicks the main window";
    frmMain& main = showMain();
    QWidget* window = openedWindow(main);
    ASSERT_TRUE(window) << c.window;
    ASSERT_TRUE(settlesWithTheFocusOn(window));
    c.end(window);
    EXPECT_TRUE(settlesWithTheFocusOn(&main)) << "the main window never had the focus back";
}

// A key typed the moment the window has gone from the screen reaches the main window's
// key preview, as the operator's next judgement or ring-in.
TEST_P(PopUpOnTheDesktop, AKeyTypedTheMomentItEndsReachesTheMainWindow)
{
    const DesktopFocusCase& c = GetParam();
    if (!c.givesFocusBack)
        GTEST_SKIP() << "the operator clicks the main window";
    frmMain& main = showMain();
    QList<std::int16_t> seen;
    KeyPreview spy(&main, [&seen](std::int16_t& keyAscii) { seen.append(keyAscii); });
    QWidget* window = openedWindow(main);
    ASSERT_TRUE(window) << c.window;
    ASSERT_TRUE(settlesWithTheFocusOn(window));
    const unsigned long shown = window->winId();
    c.end(window);
    ASSERT_TRUE(processUntil([shown] { return !X11Desktop::viewable(shown); }));
    ASSERT_TRUE(X11Desktop::typeKey("equal"));
    EXPECT_TRUE(processUntil([&seen] { return seen.contains('='); })) << "the key was lost";
}

// Alt+F4 as the window shows (the main window still has the focus), while it is up, and
// just before it ends by itself, a few times over: whichever window the desktop closes,
// the show goes on.
enum class Moment { AsItShows, MidWay, AsItEnds };

class AltF4OnAPopUp : public PopUpsOnTheDesktop,
                      public ::testing::WithParamInterface<std::tuple<DesktopFocusCase, Moment>> { };

TEST_P(AltF4OnAPopUp, NeverEndsTheShow)
{
    const auto& [c, moment] = GetParam();
    frmMain& main = showMain();
    const int rounds = c.openAgain ? 3 : 1;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        if (round == 0) {
            c.open(*this, main);
        } else {
            // The operator works on the main window again (after a video's stop, a click).
            main.activateWindow();
            ASSERT_TRUE(settlesWithTheFocusOn(&main));
            c.openAgain(main);
        }
        QPointer<QWidget> window = LoadedWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(window && window->isVisible()) << c.window << " round " << round;
        if (moment != Moment::AsItShows) {
            ASSERT_TRUE(settlesWithTheFocusOn(window));
        }
        const int closes = X11Desktop::closeRequestsSeen();
        ASSERT_TRUE(X11Desktop::closeFocusWindow());
        if (moment == Moment::AsItEnds)
            c.end(window); // the desktop's close may then find no window to close
        ASSERT_TRUE(X11Desktop::settle(main.winId()));
        if (moment != Moment::AsItEnds) {
            EXPECT_GT(X11Desktop::closeRequestsSeen(), closes) << "the desktop's close never came";
        }
        EXPECT_FALSE(ShutDown::HasRun()) << "Alt+F4 ended the show, round " << round;
        EXPECT_TRUE(main.isVisible());
        if (window && window->isVisible())
            c.end(window);
        EXPECT_TRUE(processUntil([&] { return main.isEnabled() && (!window || !window->isVisible()); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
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
        fireOwnTimer, true },
    // Trivia Mode B: the turn passes and the question stays for the next player.
    { "IncorrectPopUp", "frmIncorrectSWF",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            PopUpsOnTheDesktop::click(main.btnQuestionIncorrect);
        },
        fireOwnTimer, true, [](frmMain& main) { PopUpsOnTheDesktop::click(main.btnQuestionIncorrect); } },
    { "ShowcuePicture", "frmQPX",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("still.bmp"), PopUpsOnTheDesktop::bmp());
            PopUpsOnTheDesktop::type(&main, 'B');
        },
        [](QWidget* window) { dynamic_cast<frmQPX*>(window)->tmrQPXPicture->fire(); }, true,
        [](frmMain& main) { PopUpsOnTheDesktop::type(&main, 'B'); } },
    { "ShowcueVideo", "frmQPX",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("clip.mpg"), "x");
            PopUpsOnTheDesktop::type(&main, 'B');
        },
        [](QWidget* window) { dynamic_cast<frmQPX*>(window)->btnStopVideo->click(); }, false,
        [](frmMain& main) { PopUpsOnTheDesktop::type(&main, 'B'); } },
    { "Bonus", "frmBonus", [](PopUpsOnTheDesktop&, frmMain& main) { main.ShowBonus(); },
        [](QWidget*) { MainForm().tmrBonus->fire(); }, true, [](frmMain& main) { main.ShowBonus(); } },
    { "HiddenQuestion", "frmHideQuestion",
        [](PopUpsOnTheDesktop& t, frmMain& main) {
            Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
            t.startOn(main, 5, false);
            PopUpsOnTheDesktop::type(&main, '1');
        },
        [](QWidget* window) { dynamic_cast<frmHideQuestion*>(window)->btnIncorrect->click(); }, true },
};

std::string caseName(const DesktopFocusCase& c)
{
    return c.name;
}

void PrintTo(const DesktopFocusCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string momentName(Moment moment)
{
    switch (moment) {
    case Moment::AsItShows:
        return "AsItShows";
    case Moment::MidWay:
        return "MidWay";
    case Moment::AsItEnds:
        return "AsItEnds";
    }
    return {};
}

void PrintTo(Moment moment, std::ostream* os)
{
    *os << momentName(moment);
}

INSTANTIATE_TEST_SUITE_P(Windows, PopUpOnTheDesktop, ::testing::ValuesIn(DesktopFocusCases),
    [](const ::testing::TestParamInfo<DesktopFocusCase>& info) { return caseName(info.param); });

INSTANTIATE_TEST_SUITE_P(Windows, AltF4OnAPopUp,
    ::testing::Combine(
        ::testing::ValuesIn(DesktopFocusCases), ::testing::Values(Moment::AsItShows, Moment::MidWay, Moment::AsItEnds)),
    [](const ::testing::TestParamInfo<std::tuple<DesktopFocusCase, Moment>>& info) {
        return caseName(std::get<0>(info.param)) + momentName(std::get<1>(info.param));
    });

// A dialog the operator opens while a claim's square flashes keeps the focus when the bonus
// display shows over the boards: the typing goes on in the dialog, and Alt+F4 closes the
// dialog, not the bonus.
struct FlashDialogCase {
    const char* window;
    std::function<void(frmMain&)> open;
};

void PrintTo(const FlashDialogCase& c, std::ostream* os)
{
    *os << c.window;
}

class ADialogOpenedDuringTheFlash : public PopUpsOnTheDesktop, public ::testing::WithParamInterface<FlashDialogCase> {
protected:
    // Challenge Mode B keeps the turn: player 1's fifth claim finishes both diagonals, 100
    // for the square and 100 for each line, and the bonus display follows its flash. The
    // dialog opens while the square flashes and has the focus; the keys typed to it are
    // noted in typed.
    QWidget* openDuringTheFlash(frmMain& main)
    {
        select(main.optGameType[1]);
        select(main.optGridControl[0]);
        Vb::setListIndex(main.cbxScore[0], 10);
        Vb::setListIndex(main.cbxScore[1], 10);
        click(main.btnStart);
        for (const auto& [row, column] : { std::pair { 0, 0 }, { 0, 2 }, { 2, 0 }, { 2, 2 } }) {
            main.imgSquare_Click(row, column);
            runClaimAnimations(main);
        }
        main.imgSquare_Click(1, 1);
        if (!main.tmrAnswer->Enabled())
            return nullptr;
        GetParam().open(main);
        QWidget* dialog = LoadedWindow(QString::fromLatin1(GetParam().window));
        if (!dialog || !dialog->isVisible() || !settlesWithTheFocusOn(dialog))
            return nullptr;
        // The dialog's own, as the desktop's close may unload the dialog.
        new KeyPreview(dialog, [typed = typed](std::int16_t& keyAscii) { typed->append(keyAscii); });
        return dialog;
    }

    // A key typed now reaches the dialog.
    ::testing::AssertionResult typingReachesTheDialog()
    {
        typed->clear();
        if (!X11Desktop::typeKey("equal"))
            return ::testing::AssertionFailure() << "no key";
        if (!processUntil([this] { return typed->contains('='); }))
            return ::testing::AssertionFailure() << "the typing went elsewhere";
        return ::testing::AssertionSuccess();
    }

    // Alt+F4 closes the dialog, and the show goes on.
    ::testing::AssertionResult altF4ClosesIt(const QPointer<QWidget>& dialog)
    {
        if (!X11Desktop::closeFocusWindow())
            return ::testing::AssertionFailure() << "no window has the focus";
        if (!processUntil([&dialog] { return !dialog || !dialog->isVisible(); }))
            return ::testing::AssertionFailure() << GetParam().window << " still up";
        if (ShutDown::HasRun())
            return ::testing::AssertionFailure() << "Alt+F4 ended the show";
        return ::testing::AssertionSuccess();
    }

    std::shared_ptr<QList<std::int16_t>> typed = std::make_shared<QList<std::int16_t>>();
};

TEST_P(ADialogOpenedDuringTheFlash, KeepsTheFocusWhenTheBonusShows)
{
    clock(); // the show's timers tick when the test says
    frmMain& main = showMain();
    QPointer<QWidget> dialog = openDuringTheFlash(main);
    ASSERT_TRUE(dialog) << GetParam().window << " not up with the focus during the flash";

    runClaimAnimations(main);
    QWidget* bonus = LoadedWindow(QStringLiteral("frmBonus"));
    ASSERT_TRUE(bonus && bonus->isVisible()) << "no bonus display";
    ASSERT_TRUE(processUntil([bonus] { return bonus->windowHandle()->isExposed(); }));
    ASSERT_TRUE(X11Desktop::settle(main.winId()));
    EXPECT_TRUE(hasTheFocus(dialog)) << "the bonus took the focus";
    EXPECT_TRUE(typingReachesTheDialog());

    EXPECT_TRUE(altF4ClosesIt(dialog));
    EXPECT_TRUE(bonus->isVisible()) << "Alt+F4 closed the bonus";
    main.tmrBonus->fire();
    EXPECT_TRUE(main.isEnabled());
}

TEST_P(ADialogOpenedDuringTheFlash, KeepsTheFocusWhenTheBonusEnds)
{
    clock();
    frmMain& main = showMain();
    QPointer<QWidget> dialog = openDuringTheFlash(main);
    ASSERT_TRUE(dialog) << GetParam().window << " not up with the focus during the flash";
    runClaimAnimations(main);
    ASSERT_TRUE(main.tmrBonus->Enabled()) << "no bonus display";
    main.tmrBonus->fire();

    EXPECT_FALSE(main.isEnabled()) << "the dialog still covers the board";
    ASSERT_TRUE(X11Desktop::settle(main.winId()));
    EXPECT_TRUE(hasTheFocus(dialog)) << "the bonus's end took the focus";
    EXPECT_TRUE(typingReachesTheDialog());
    EXPECT_TRUE(altF4ClosesIt(dialog));
    EXPECT_TRUE(main.isEnabled());
}

const FlashDialogCase FlashDialogCases[] = {
    { "frmPlayerNames", [](frmMain& main) { main.lblPlayer1_DblClick(0); } },
    { "frmOptions",
        [](frmMain& main) {
            OptionsForm();
            main.mnuFileOptions_Click();
        } },
    { "frmConfigKeys", [](frmMain& main) { main.btnEditKeyboardCtrl->click(); } },
    { "frmGameInProgress", [](frmMain& main) { Vb::setOptionValue(main.optGameType[0], true); } },
};

INSTANTIATE_TEST_SUITE_P(Dialogs, ADialogOpenedDuringTheFlash, ::testing::ValuesIn(FlashDialogCases),
    [](const ::testing::TestParamInfo<FlashDialogCase>& info) { return std::string(info.param.window); });

} // namespace
