// Two windows of the game over the boards on a real X server, the later one holding the
// keyboard focus: when it ends, by its own button, key or timer or by the desktop's close,
// the window left takes the focus, so the next key typed reaches it and not the disabled
// main window under both.
#include "tests/game_desktop/CoveredShow.h"

#include "game/dialogs/frmOptions.h"
#include "game/engine/JudgingWindow.h"
#include "game/engine/frmGameInProgress.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/presentation/frmIncorrectSWF.h"
#include "game/presentation/frmQPX.h"
#include "platform/ui/VbTimer.h"

namespace {

using CoverLeft = CoveredShow;

// A window left up under another, the window over it holding the focus, and the end of the
// window over it.
struct CoverPair {
    const char* name;
    const char* left;
    const char* over;
    std::function<void(CoverLeft&, frmMain&)> open;
    std::function<void(CoverLeft&, QWidget* over)> end;
};

void PrintTo(const CoverPair& c, std::ostream* os)
{
    *os << c.name;
}

std::string pairName(const ::testing::TestParamInfo<CoverPair>& info)
{
    return info.param.name;
}

class TheCoverLeft : public CoverLeft, public ::testing::WithParamInterface<CoverPair> {
protected:
    // Opens both windows; the one over the other has the focus. False when they are not so.
    ::testing::AssertionResult openBoth(frmMain& main)
    {
        const CoverPair& c = GetParam();
        c.open(*this, main);
        if (HasFatalFailure())
            return ::testing::AssertionFailure() << "opening failed";
        QWidget* left = shownWindow(c.left);
        QWidget* over = shownWindow(c.over);
        if (!left || !over)
            return ::testing::AssertionFailure() << (left ? c.over : c.left) << " not up";
        if (!settlesWithTheFocusOn(over))
            return ::testing::AssertionFailure() << c.over << " does not hold the focus";
        return ::testing::AssertionSuccess();
    }

    // Ends the window over the other and waits until it has gone from the screen.
    ::testing::AssertionResult endTheWindowOver()
    {
        const CoverPair& c = GetParam();
        QWidget* over = shownWindow(c.over);
        const unsigned long shown = over->winId();
        c.end(*this, over);
        if (HasFatalFailure())
            return ::testing::AssertionFailure() << "ending failed";
        if (!processUntil([shown] { return !X11Desktop::viewable(shown); }))
            return ::testing::AssertionFailure() << c.over << " still shows";
        return ::testing::AssertionSuccess();
    }
};

// The answer window under another window of the game: the Correct key typed the moment the
// other has gone judges the answer. A dialog open as the player rings in keeps the focus
// (the answer window gives way to it) until the operator closes it.
using TheAnswerWindowLeft = TheCoverLeft;

TEST_P(TheAnswerWindowLeft, JudgesTheKeyTypedAsTheWindowOverItEnds)
{
    frmMain& main = showMain();
    ASSERT_TRUE(openBoth(main));
    const int player = Module1.gintCurrentPlayer;
    ASSERT_TRUE(Controls::isVisibleFlag(main.btnQuestionCorrect)) << "nothing to judge";
    ASSERT_TRUE(endTheWindowOver());
    ASSERT_TRUE(X11Desktop::typeKey("y"));
    EXPECT_TRUE(processUntil([] { return !shownWindow("frmHideQuestion"); })) << "the key was lost";
    // Judged correct: the player keeps the floor (an incorrect answer frees it).
    EXPECT_FALSE(Controls::isVisibleFlag(main.btnQuestionCorrect));
    EXPECT_EQ(Module1.gintCurrentPlayer, player);
}

void firePicture(CoverLeft&, QWidget* window)
{
    dynamic_cast<frmQPX*>(window)->tmrQPXPicture->fire();
}

void closeByTheDesktop(CoverLeft&, QWidget*)
{
    ASSERT_TRUE(X11Desktop::closeFocusWindow());
}

// A letter whose Showcue media is a picture, typed on the main window; then a console press
// rings player 2 in while the picture is up.
void pictureThenRingIn(CoverLeft& t, frmMain& main)
{
    t.startModeC(main);
    t.letterMedia(QStringLiteral("still.bmp"), CoverLeft::bmp());
    CoverLeft::typeToMain(main, "b");
    ASSERT_TRUE(processUntil([] { return shownWindow("frmQPX"); })) << "no picture";
    t.ringIn(main, 2);
}

// Ctrl+Z opens the names dialog; then a console press rings player 2 in.
void namesThenRingIn(CoverLeft& t, frmMain& main)
{
    t.startModeC(main);
    CoverLeft::openNamesWithCtrlZ(main);
    t.ringIn(main, 2);
}

// The end of a window by a key typed to it.
std::function<void(CoverLeft&, QWidget*)> typed(const char* key)
{
    return [key](CoverLeft&, QWidget*) { ASSERT_TRUE(X11Desktop::typeKey(key)); };
}

const CoverPair AnswerWindowLeftCases[] = {
    // Pop-up over pop-up.
    { "ShowcuePictureEnds", "frmHideQuestion", "frmQPX", pictureThenRingIn, firePicture },
    { "ShowcuePictureClosedByTheDesktop", "frmHideQuestion", "frmQPX", pictureThenRingIn, closeByTheDesktop },
    { "ShowcueVideoStopped", "frmHideQuestion", "frmQPX",
        [](CoverLeft& t, frmMain& main) {
            t.startModeC(main);
            t.letterMedia(QStringLiteral("clip.mpg"), "x");
            CoverLeft::typeToMain(main, "b");
            ASSERT_TRUE(processUntil([] { return shownWindow("frmQPX"); })) << "no video";
            t.ringIn(main, 2);
        },
        [](CoverLeft&, QWidget* window) { CoverLeft::click(dynamic_cast<frmQPX*>(window)->btnStopVideo); } },
    // Player 1 answers wrong; player 2 rings in during the Incorrect animation.
    { "IncorrectAnimationEnds", "frmHideQuestion", "frmIncorrectSWF",
        [](CoverLeft& t, frmMain& main) {
            t.startModeC(main, true);
            t.ringIn(main, 1);
            ASSERT_TRUE(settlesWithTheFocusOn(shownWindow("frmHideQuestion")));
            ASSERT_TRUE(X11Desktop::typeKey("n"));
            ASSERT_TRUE(processUntil([] { return shownWindow("frmIncorrectSWF"); })) << "no animation";
            t.ringIn(main, 2);
        },
        [](CoverLeft&, QWidget* window) { dynamic_cast<frmIncorrectSWF*>(window)->tmrIncorrectSWF->fire(); } },
    // Dialog over pop-up.
    { "NamesDialogOK", "frmHideQuestion", "frmPlayerNames", namesThenRingIn, typed("Return") },
    { "NamesDialogEscape", "frmHideQuestion", "frmPlayerNames", namesThenRingIn, typed("Escape") },
    { "NamesDialogClosedByTheDesktop", "frmHideQuestion", "frmPlayerNames", namesThenRingIn, closeByTheDesktop },
    { "OptionsCancel", "frmHideQuestion", "frmOptions",
        [](CoverLeft& t, frmMain& main) {
            t.startModeC(main);
            OptionsForm();
            main.mnuFileOptions_Click();
            t.ringIn(main, 2);
        },
        [](CoverLeft&, QWidget* window) { CoverLeft::click(dynamic_cast<frmOptions*>(window)->btnCancel); } },
    { "ConfigureKeysFinished", "frmHideQuestion", "frmConfigKeys",
        [](CoverLeft& t, frmMain& main) {
            t.startModeC(main);
            main.btnEditKeyboardCtrl->click();
            t.ringIn(main, 2);
        },
        [](CoverLeft&, QWidget* window) { CoverLeft::click(dynamic_cast<frmConfigKeys*>(window)->btnFinished); } },
};

INSTANTIATE_TEST_SUITE_P(Windows, TheAnswerWindowLeft, ::testing::ValuesIn(AnswerWindowLeftCases), pairName);

// With the names dialog open, player 1's wrong answer brings the Incorrect animation and
// player 2 rings in during it: the answer window waits for a judgement under the dialog,
// which has the keys.
void answerWindowWaitsUnderTheNamesDialog(CoverLeft& t, frmMain& main)
{
    t.startModeC(main, true);
    CoverLeft::openNamesWithCtrlZ(main);
    t.ringIn(main, 1);
    CoverLeft::clickInto(QStringLiteral("frmHideQuestion"));
    ASSERT_TRUE(settlesWithTheFocusOn(shownWindow("frmHideQuestion")));
    ASSERT_TRUE(X11Desktop::typeKey("n"));
    ASSERT_TRUE(processUntil([] { return shownWindow("frmIncorrectSWF"); })) << "no animation";
    ASSERT_TRUE(settlesWithTheFocusOn(shownWindow("frmPlayerNames")));
    t.ringIn(main, 2);
    ASSERT_TRUE(settlesWithTheFocusOn(shownWindow("frmPlayerNames")));
}

// Of several windows left, the one shown last takes the focus: when the operator closes
// the dialog, the answer window waiting for a judgement has the keys.
TEST_F(CoverLeft, OfSeveralWindowsLeftTheOneShownLastTakesTheFocus)
{
    frmMain& main = showMain();
    answerWindowWaitsUnderTheNamesDialog(*this, main);

    ASSERT_TRUE(X11Desktop::typeKey("Return"));
    ASSERT_TRUE(processUntil([] { return !shownWindow("frmPlayerNames"); }));
    ASSERT_TRUE(shownWindow("frmIncorrectSWF"));
    ASSERT_TRUE(X11Desktop::typeKey("y"));
    EXPECT_TRUE(processUntil([] { return !shownWindow("frmHideQuestion"); })) << "the key was lost";
    EXPECT_EQ(Module1.gintCurrentPlayer, 2) << "not judged correct";
}

// The dialog the operator types in keeps the keys when the animation under it ends: the
// next key goes into the dialog, and the answer window shown after the dialog waits.
TEST_F(CoverLeft, ADialogThatKeptTheKeysKeepsThemWhenAWindowUnderItEnds)
{
    frmMain& main = showMain();
    answerWindowWaitsUnderTheNamesDialog(*this, main);
    QWidget* names = shownWindow("frmPlayerNames");
    KeysReaching reaching(names);
    auto* animation = dynamic_cast<frmIncorrectSWF*>(shownWindow("frmIncorrectSWF"));
    const unsigned long shown = animation->winId();

    animation->tmrIncorrectSWF->fire();
    ASSERT_TRUE(processUntil([shown] { return !X11Desktop::viewable(shown); }));
    ASSERT_TRUE(X11Desktop::typeKey("y"));
    EXPECT_TRUE(processUntil([&reaching] { return reaching.typed.contains(QLatin1Char('y')); }))
        << "the key went elsewhere";
    EXPECT_TRUE(shownWindow("frmHideQuestion")) << "the answer window took the key";
    EXPECT_TRUE(settlesWithTheFocusOn(names));
}

// A dialog under a pop-up the operator clicked, a pop-up under a dialog the operator
// closes: the key typed the moment the window over it has gone reaches the window left.
using TheWindowLeft = TheCoverLeft;

TEST_P(TheWindowLeft, TakesTheKeyTypedAsTheWindowOverItEnds)
{
    frmMain& main = showMain();
    ASSERT_TRUE(openBoth(main));
    KeysReaching left(shownWindow(GetParam().left));
    ASSERT_TRUE(endTheWindowOver());
    ASSERT_TRUE(X11Desktop::typeKey("equal"));
    EXPECT_TRUE(processUntil([&left] { return left.typed.contains(QLatin1Char('=')); })) << "the key was lost";
    EXPECT_TRUE(settlesWithTheFocusOn(shownWindow(GetParam().left)));
}

// In a Challenge game, Ctrl+Z opens the names dialog; the bonus display then shows, as the
// end of a claim's flash shows it.
void namesThenBonus(CoverLeft&, frmMain& main)
{
    Vb::setCheckValue(main.chkExtKeyboardCtrl, Vb::vbChecked);
    Vb::setOptionValue(main.optGameType[0], true);
    CoverLeft::click(main.btnStart);
    CoverLeft::openNamesWithCtrlZ(main);
    main.ShowBonus();
}

const CoverPair WindowLeftCases[] = {
    // Pop-up over dialog.
    { "AnswerWindowOverNamesDialog", "frmPlayerNames", "frmHideQuestion",
        [](CoverLeft& t, frmMain& main) {
            namesThenRingIn(t, main);
            CoverLeft::clickInto(QStringLiteral("frmHideQuestion"));
        },
        typed("y") },
    { "BonusOverNamesDialog", "frmPlayerNames", "frmBonus",
        [](CoverLeft& t, frmMain& main) {
            namesThenBonus(t, main);
            CoverLeft::clickInto(QStringLiteral("frmBonus"));
        },
        [](CoverLeft&, QWidget*) { MainForm().tmrBonus->fire(); } },
    // Dialog over pop-up.
    { "NamesDialogOverBonus", "frmBonus", "frmPlayerNames", namesThenBonus, typed("Return") },
    // A claim in Challenge Mode A, then another game type chosen.
    { "GameInProgressOverBonus", "frmBonus", "frmGameInProgress",
        [](CoverLeft& t, frmMain& main) {
            Vb::setOptionValue(main.optGameType[0], true);
            CoverLeft::click(main.btnStart);
            main.img00_Click();
            CoverLeft::runClaimAnimations(main);
            Vb::setOptionValue(main.optGameType[1], true);
            main.ShowBonus();
        },
        [](CoverLeft&, QWidget* window) { CoverLeft::click(dynamic_cast<frmGameInProgress*>(window)->btnCancel); } },
};

INSTANTIATE_TEST_SUITE_P(Windows, TheWindowLeft, ::testing::ValuesIn(WindowLeftCases), pairName);

} // namespace
