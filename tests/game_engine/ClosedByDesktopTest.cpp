// Every window the show opens over the boards, closed by the desktop (Alt+F4, the window
// manager's close) instead of its own timer or button: the same end step runs, so no
// board stays disabled, no twin stays on the projector and the buzzers type again.
#include "tests/game_engine/PopUpShowTest.h"
#include "tests/game_engine/ShowInputs.h"

#include <functional>

#include "game/dialogs/frmOptions.h"
#include "game/engine/JudgingWindow.h"
#include "game/engine/frmGameInProgress.h"
#include "game/gamesets/frmDialog2.h"
#include "game/presentation/frmQPX.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/KeyStore.h"

using Controls::isVisibleFlag;

namespace {

// Public, so the table's openers can drive the window.
class ClosedByDesktop : public PopUpShowTest<ShowTest> {
public:
    using ShowTest::click;
    using ShowTest::runClaimAnimations;
    using ShowTest::type;

    frmMain& startTrivia(int gameType, bool animation) { return startOn(load(), gameType, animation); }

    static void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

struct DesktopCase {
    const char* name;
    const char* window; // the window the desktop closes
    std::function<void(ClosedByDesktop&, frmMain&)> open;
    QStringList gone; // windows no longer loaded (or hidden) after the close
};

class ClosedByDesktopTable : public ClosedByDesktop, public ::testing::WithParamInterface<DesktopCase> { };

TEST_P(ClosedByDesktopTable, GivesBothBoardsBackAndTakesItsTwinAlong)
{
    const DesktopCase& c = GetParam();
    frmMain& main = load();
    c.open(*this, main);
    QWidget* window = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(window && window->isVisible()) << c.window;
    ASSERT_FALSE(main.isEnabled()) << "the window covers the board";

    CloseByDesktop(window);
    deleteClosed();
    for (const QString& name : c.gone) {
        QWidget* w = LoadedWindow(name);
        EXPECT_FALSE(w && w->isVisible()) << name.toStdString() << " still up";
    }
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
}

// The desktop's close that reaches the main window while the window covers it (Alt+F4
// meant for the window, the window manager's close) is refused: a disabled window cannot be
// closed, and the show goes on. Once the window is gone, the same close ends the program.
TEST_P(ClosedByDesktopTable, TheMainWindowUnderItRefusesTheDesktopsClose)
{
    const DesktopCase& c = GetParam();
    frmMain& main = load();
    c.open(*this, main);
    QPointer<QWidget> window = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(window && window->isVisible()) << c.window;

    CloseByDesktop(&main);
    ASSERT_FALSE(ShutDown::HasRun()) << "the show ended under " << c.window;
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(window && window->isVisible());

    CloseByDesktop(window);
    deleteClosed();
    CloseByDesktop(&main);
    EXPECT_TRUE(ShutDown::HasRun()) << "the uncovered main window stayed open";
}

const DesktopCase DesktopCases[] = {
    { "CorrectPopUp", "frmCorrectSWF",
        [](ClosedByDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            ClosedByDesktop::click(main.btnQuestionCorrect);
        },
        { "frmCorrectSWF", "frmFSCorrectSWF" } },
    { "IncorrectPopUp", "frmIncorrectSWF",
        [](ClosedByDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            ClosedByDesktop::click(main.btnQuestionIncorrect);
        },
        { "frmIncorrectSWF", "frmFSIncorrectSWF" } },
    { "ShowcueVideo", "frmQPX",
        [](ClosedByDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("clip.mpg"), "x");
            ClosedByDesktop::type(&main, 'B');
        },
        { "frmQPX", "frmFSQPX" } },
    { "ShowcuePicture", "frmQPX",
        [](ClosedByDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("still.bmp"), ClosedByDesktop::bmp());
            ClosedByDesktop::type(&main, 'B');
        },
        { "frmQPX", "frmFSQPX" } },
    { "HiddenQuestion", "frmHideQuestion",
        [](ClosedByDesktop& t, frmMain& main) {
            Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
            t.startOn(main, 5, false);
            ClosedByDesktop::type(&main, '1');
        },
        { "frmHideQuestion", "frmFSHideQuestion" } },
    { "GameInProgress", "frmGameInProgress",
        [](ClosedByDesktop&, frmMain& main) {
            Vb::setOptionValue(main.optGameType[0], true);
            main.btnStart->click();
            main.img00_Click();
            ClosedByDesktop::runClaimAnimations(main);
            Vb::setOptionValue(main.optGameType[1], true);
        },
        { "frmGameInProgress" } },
    { "BonusDisplay", "frmBonus",
        [](ClosedByDesktop&, frmMain& main) {
            // Challenge Mode B keeps the turn: player 1's fifth claim finishes both diagonals,
            // 100 for the square and 100 for each row, and the bonus display shows.
            Vb::setOptionValue(main.optGameType[1], true);
            Vb::setOptionValue(main.optGridControl[0], true);
            Vb::setListIndex(main.cbxScore[0], 10);
            Vb::setListIndex(main.cbxScore[1], 10);
            main.btnStart->click();
            for (const auto& [row, column] : { std::pair { 0, 0 }, { 0, 2 }, { 2, 0 }, { 2, 2 }, { 1, 1 } }) {
                main.imgSquare_Click(row, column);
                ClosedByDesktop::runClaimAnimations(main);
            }
        },
        { "frmBonus", "frmFSBonus" } },
    { "PlayerNames", "frmPlayerNames", [](ClosedByDesktop&, frmMain& main) { main.lblPlayer1_DblClick(2); },
        { "frmPlayerNames", "frmFSPlayerNames" } },
    { "KeyDialog", "frmConfigKeys", [](ClosedByDesktop&, frmMain& main) { main.btnEditKeyboardCtrl->click(); },
        { "frmConfigKeys" } },
    { "Options", "frmOptions",
        [](ClosedByDesktop&, frmMain& main) {
            OptionsForm(); // made as the main window's load makes it
            main.mnuFileOptions_Click();
        },
        { "frmOptions" } },
    // A set whose picture is missing: the repair dialog covers the main window alone.
    { "MissingMedia", "frmDialog2",
        [](ClosedByDesktop&, frmMain& main) {
            Module1.gudtGameQuestions[0].setQuestion(QStringLiteral("C:\\Show\\Gone.bmp"));
            Module1.gudtGameQuestions[0].QuestionType = QStringLiteral("P");
            Module1.gintGameQuestionCount = 1;
            CheckGameSetMedia(&main);
        },
        { "frmDialog2" } },
};

INSTANTIATE_TEST_SUITE_P(Windows, ClosedByDesktopTable, ::testing::ValuesIn(DesktopCases),
    [](const ::testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.name); });

// The desktop's close (Alt+F4) goes to the active window. Every window the show puts over
// the boards takes the focus as it shows, so Alt+F4 closes it and not the show under it;
// when it ends by itself the main window has the focus again.
struct PopUpFocusCase {
    const char* name;
    const char* window;
    std::function<void(ClosedByDesktop&, frmMain&)> open;
    std::function<void(ClosedByDesktop&, QWidget*)> end; // the window's own end
};

class PopUpsTakeTheFocus : public ClosedByDesktop, public ::testing::WithParamInterface<PopUpFocusCase> { };

// The window system's word on which window is active, once it has been delivered.
QWidget* activeWindow()
{
    QCoreApplication::processEvents();
    return QApplication::activeWindow();
}

std::string nameOf(const QWidget* window)
{
    return window ? window->objectName().toStdString() : std::string("none");
}

TEST_P(PopUpsTakeTheFocus, SoTheDesktopsCloseEndsThePopUpNotTheShow)
{
    const PopUpFocusCase& c = GetParam();
    frmMain& main = load();
    main.activateWindow();
    c.open(*this, main);
    QWidget* window = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(window && window->isVisible()) << c.window;
    EXPECT_EQ(activeWindow(), window) << "active: " << nameOf(activeWindow());

    CloseByDesktop(activeWindow());
    deleteClosed();
    EXPECT_FALSE(ShutDown::HasRun()) << "the show goes on";
    QWidget* after = LoadedWindow(QString::fromLatin1(c.window));
    EXPECT_FALSE(after && after->isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST_P(PopUpsTakeTheFocus, AndGiveItBackToTheMainWindowWhenTheyEnd)
{
    const PopUpFocusCase& c = GetParam();
    frmMain& main = load();
    c.open(*this, main);
    QWidget* window = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(window && window->isVisible()) << c.window;
    c.end(*this, window);
    deleteClosed();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(activeWindow(), &main) << "active: " << nameOf(activeWindow());
}

void fireTimer(ClosedByDesktop&, QWidget* window)
{
    auto* timer = window->findChild<VbTimer*>();
    ASSERT_TRUE(timer && timer->Enabled());
    timer->fire();
}

const PopUpFocusCase PopUpFocusCases[] = {
    { "CorrectPopUp", "frmCorrectSWF",
        [](ClosedByDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            ClosedByDesktop::click(main.btnQuestionCorrect);
        },
        fireTimer },
    { "IncorrectPopUp", "frmIncorrectSWF",
        [](ClosedByDesktop& t, frmMain& main) {
            t.startOn(main, 4, true);
            ClosedByDesktop::click(main.btnQuestionIncorrect);
        },
        fireTimer },
    { "ShowcuePicture", "frmQPX",
        [](ClosedByDesktop& t, frmMain& main) {
            t.letterMedia(QStringLiteral("still.bmp"), ClosedByDesktop::bmp());
            ClosedByDesktop::type(&main, 'B');
        },
        [](ClosedByDesktop&, QWidget* window) { dynamic_cast<frmQPX*>(window)->tmrQPXPicture->fire(); } },
    { "Bonus", "frmBonus", [](ClosedByDesktop&, frmMain& main) { main.ShowBonus(); },
        [](ClosedByDesktop&, QWidget*) { MainForm().tmrBonus->fire(); } },
    { "HiddenQuestion", "frmHideQuestion",
        [](ClosedByDesktop& t, frmMain& main) {
            Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
            t.startOn(main, 5, false);
            ClosedByDesktop::type(&main, '1');
        },
        [](ClosedByDesktop&, QWidget* window) {
            ClosedByDesktop::click(dynamic_cast<frmHideQuestion*>(window)->btnIncorrect);
        } },
};

INSTANTIATE_TEST_SUITE_P(Windows, PopUpsTakeTheFocus, ::testing::ValuesIn(PopUpFocusCases),
    [](const ::testing::TestParamInfo<PopUpFocusCase>& info) { return std::string(info.param.name); });

// A Showcue video ends by its stop button alone; it takes the focus like a picture.
TEST_F(ClosedByDesktop, ShowcueVideoTakesTheFocus)
{
    frmMain& main = load();
    letterMedia(QStringLiteral("clip.mpg"), "x");
    type(&main, 'B');
    QWidget* qpx = LoadedWindow(frmQPX::FormName);
    ASSERT_TRUE(qpx && qpx->isVisible());
    EXPECT_EQ(activeWindow(), qpx) << "active: " << nameOf(activeWindow());
}

TEST_F(ClosedByDesktop, IncorrectAnimationClosedEarlyLetsTheKeystrokeProgramTypeAgain)
{
    Module1.gintSerialComm = PelloryQLMB;
    frmMain& main = startTrivia(5, true);
    Module1.gintSerialComm = PelloryQLMB;
    main.SelectPlayer(1);
    click(main.btnQuestionIncorrect);
    ASSERT_TRUE(SendKeyPressIs(0));
    CloseByDesktop(QStringLiteral("frmIncorrectSWF"));
    EXPECT_TRUE(SendKeyPressIs(1));
    deleteClosed();
    EXPECT_FALSE(LoadedWindow(QStringLiteral("frmFSIncorrectSWF")));

    // The next wrong answer shows the animation afresh, with its full time.
    main.SelectPlayer(2);
    click(main.btnQuestionIncorrect);
    QWidget* popup = LoadedWindow(QStringLiteral("frmIncorrectSWF"));
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_TRUE(popup->findChild<VbTimer*>()->Enabled());
}

TEST_F(ClosedByDesktop, ShowcueVideoClosedStopsBothPlayers)
{
    frmMain& main = load();
    const QString clip = letterMedia(QStringLiteral("clip.mpg"), "x");
    type(&main, 'B');
    auto* qpx = dynamic_cast<frmQPX*>(LoadedWindow(frmQPX::FormName));
    ASSERT_TRUE(qpx);
    click(qpx->btnPlayVideo);
    mediaLog.clear();
    CloseByDesktop(qpx);
    EXPECT_TRUE(mediaLog.contains("frmQPX stop"));
    EXPECT_TRUE(mediaLog.contains("frmFSQPX stop"));
    deleteClosed();
    EXPECT_FALSE(LoadedWindow(frmFSQPX::FormName)) << "no full-screen video without a stop button";
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ClosedByDesktop, ProjectorTwinClosedLeavesTheOperatorsWindowItsOwnEnd)
{
    frmMain& main = startTrivia(4, true);
    click(main.btnQuestionCorrect);
    CloseByDesktop(QStringLiteral("frmFSCorrectSWF"));
    deleteClosed();
    QWidget* popup = LoadedWindow(QStringLiteral("frmCorrectSWF"));
    ASSERT_TRUE(popup && popup->isVisible());
    auto* timer = popup->findChild<VbTimer*>();
    ASSERT_TRUE(timer && timer->Enabled());
    timer->fire();
    deleteClosed();
    EXPECT_FALSE(LoadedWindow(QStringLiteral("frmCorrectSWF")));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
}

// Found by the randomized operator: the claim's flash ended under a Showcue picture and
// gave the boards back; the Showcue's end then enabled them under the help window.
TEST_F(ClosedByDesktop, ShowcueWindowKeepsTheBoardsUntilItsOwnEnd)
{
    clock();
    frmMain& main = load();
    letterMedia(QStringLiteral("still.bmp"), bmp());
    Module1.gintQPXPictureTimer = 5;
    select(main.optGameType[2]);
    loadSet(main, writeGameSet(7));
    click(main.btnStart);
    main.img33_Click();
    type(&ProjectorForm(), 'b');
    ASSERT_TRUE(LoadedWindow(frmQPX::FormName));
    clock().advance(1500);
    EXPECT_FALSE(main.isEnabled()) << "the flash's end leaves the Showcue window covering the boards";
    EXPECT_FALSE(ProjectorForm().isEnabled());
    clock().advance(5000);
    deleteClosed();
    EXPECT_FALSE(LoadedWindow(frmQPX::FormName));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
}

TEST_F(ClosedByDesktop, HiddenQuestionTwinClosedKeepsTheProjectorBoardCoveredUntilTheJudgement)
{
    frmMain& main = load();
    Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
    startOn(main, 5, false);
    type(&main, '1');
    CloseByDesktop(QStringLiteral("frmFSHideQuestion"));
    deleteClosed();
    EXPECT_FALSE(ProjectorForm().isEnabled()) << "the operator's window still waits for the judgement";
    auto* window = dynamic_cast<frmHideQuestion*>(LoadedWindow(QStringLiteral("frmHideQuestion")));
    ASSERT_TRUE(window && window->isVisible());
    click(window->btnCorrect);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
}

} // namespace
