// The operator clicks a board while a window of the show covers it: a spot of the main
// window with nothing on it, its menu bar, or the projector board. The desktop gives the
// disabled board the keyboard; the click hands it on to the window over the boards shown
// last, also where an earlier one still covers them, and the board acts on no key: each key
// is answered by that window, as if typed there, or by nothing. Nor does the click raise the
// board over that window or over its copy on the projector.
//
// The test server has one screen. The projector board lies to the right of it, as on a
// projector screen beside the operator's; the desktop keeps its left edge in sight, and
// there the operator clicks it.
#include "tests/game_desktop/CoveredShow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <optional>

using Controls::isVisibleFlag;

namespace {

// The times the desktop gave a window the keyboard (Qt counts it active).
class ActivationsOf final : public QObject {
public:
    explicit ActivationsOf(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return false;
    }
};

// Where the operator clicks a board.
struct ClickPlace {
    const char* name;
    std::function<QWidget*(frmMain&)> board;
    // Whether a point of the board, in its own coordinates, lies on such a spot (the
    // desktop must show the board there as well).
    std::function<bool(frmMain&, const QPoint&)> spot;
};

void PrintTo(const ClickPlace& c, std::ostream* os)
{
    *os << c.name;
}

const ClickPlace ClickPlaces[] = {
    // Nothing of the window's own lies there: the bare client area.
    { "EmptySpotOfTheMainWindow", [](frmMain& main) -> QWidget* { return &main; },
        [](frmMain& main, const QPoint& p) { return main.childAt(p) == main.centralWidget(); } },
    { "MenuBar", [](frmMain& main) -> QWidget* { return &main; },
        [](frmMain& main, const QPoint& p) {
            QMenuBar* bar = main.menuBar();
            return bar->actionGeometry(main.mnuFile).contains(bar->mapFrom(&main, p));
        } },
    // Any spot of it the desktop shows.
    { "ProjectorBoard", [](frmMain&) -> QWidget* { return &ProjectorForm(); },
        [](frmMain&, const QPoint&) { return true; } },
};

class ClickOnTheBoard : public CoveredShow {
public:
    // The projector board lies beside the operator's screen, above the main window where
    // the desktop lets them meet; every letter plays a sound of the board's key scheme, and
    // the judgements' own sounds are files of their own.
    frmMain& showTheShow()
    {
        Module1.glngSecondaryLeft = 1024 * 15;
        frmMain& main = showMain();
        ProjectorForm().raise();
        EXPECT_TRUE(settlesWithTheFocusOn(&main));
        giveEveryLetterASound();
        Module1.gstrSoundEffects[1][4] = programFile(QStringLiteral("Correct.wav"));
        Module1.gstrSoundEffects[1][5] = programFile(QStringLiteral("Incorrect.wav"));
        Vb::setCheckValue(main.chkIncorrectPenalty, Vb::vbChecked);
        return main;
    }

    // A point of the screen where the desktop shows the board at a spot that qualifies.
    static std::optional<QPoint> spotOf(frmMain& main, const ClickPlace& place)
    {
        QWidget* board = place.board(main);
        // Where the desktop put the board: the projector board lies partly beyond the screen.
        const QPoint origin = X11Desktop::originOf(board->winId());
        const QRect shown = QRect(origin, board->size()) & QGuiApplication::primaryScreen()->geometry();
        for (int y = shown.top() + 4; y < shown.bottom(); y += 6)
            for (int x = shown.left() + 4; x < shown.right(); x += 12) {
                const QPoint global(x, y);
                if (place.spot(main, global - origin) && X11Desktop::windowAt(global) == board->winId())
                    return global;
            }
        return std::nullopt;
    }

    // The operator clicks the board, and the desktop gives it the keyboard; holder had it
    // before the click.
    ::testing::AssertionResult clickTheBoard(frmMain& main, const ClickPlace& place, QWidget* holder)
    {
        QWidget* board = place.board(main);
        if (!settlesWithTheFocusOn(holder))
            return ::testing::AssertionFailure() << holder->objectName().toStdString() << " never had the keys";
        const std::optional<QPoint> spot = spotOf(main, place);
        if (!spot)
            return ::testing::AssertionFailure() << "the desktop shows no such spot of the board";
        ActivationsOf activations(board);
        if (!X11Desktop::clickAt(*spot) || !X11Desktop::settle(main.winId()))
            return ::testing::AssertionFailure() << "the click never came";
        if (!processUntil([&activations] { return activations.count > 0; }))
            return ::testing::AssertionFailure() << "the desktop never gave the board the keyboard";
        return ::testing::AssertionSuccess();
    }
};

// The click raises no board over the window that covers it, on either screen: the operator
// and the audience still see that window and its projector copy.
::testing::AssertionResult bothWindowsStayOverTheirBoards(frmMain& main, QWidget* cover, const char* projectorCopy)
{
    if (!X11Desktop::stackedAbove(cover->winId(), main.winId()))
        return ::testing::AssertionFailure() << cover->objectName().toStdString() << " went under the main window";
    QWidget* copy = shownWindow(projectorCopy);
    if (!copy)
        return ::testing::AssertionFailure() << projectorCopy << " not up";
    if (!X11Desktop::stackedAbove(copy->winId(), ProjectorForm().winId()))
        return ::testing::AssertionFailure() << projectorCopy << " went under the projector board";
    return ::testing::AssertionSuccess();
}

// The window over the boards has the keyboard once the desktop is done with the click. The
// window manager may focus the clicked board once more after the board handed the keyboard
// on (a later step of the same click); the board hands it on again.
bool keyboardReturnsTo(const QWidget* cover)
{
    return processUntil([cover] { return settlesWithTheFocusOn(cover); });
}

// The answer window is up for player 1; after the click, each key is answered by the answer
// window or by nothing.
struct AnswerKey {
    const char* name;
    const char* modifier;
    const char* key;
    std::function<void(ClickOnTheBoard&, frmMain&)> answered;
};

void PrintTo(const AnswerKey& k, std::ostream* os)
{
    *os << k.name;
}

// The answer window judged once: it has gone, and the boards take input again.
void judgedOnceByTheAnswerWindow(ClickOnTheBoard& t, frmMain& main, const QString& sound)
{
    EXPECT_TRUE(processUntil([] { return !shownWindow("frmHideQuestion"); })) << "the answer window stays";
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
    EXPECT_EQ(t.eventSoundsOf(sound), 1) << "judged " << t.eventSoundsOf(sound) << " times";
    EXPECT_EQ(t.letterSounds(), 0) << "the board's key scheme ran";
}

// Nothing answered the key: the answer window still has the keys, and judges the next.
void answeredByNothing(ClickOnTheBoard& t, frmMain& main)
{
    ASSERT_TRUE(X11Desktop::typeKey("y"));
    judgedOnceByTheAnswerWindow(t, main, QStringLiteral("Correct.wav"));
    EXPECT_EQ(Module1.gintCurrentPlayer, 1) << "another player rang in";
    EXPECT_TRUE(Module1.gblnSquareSelectable);
    EXPECT_FALSE(shownWindow("frmPlayerNames")) << "the board opened the names dialog";
}

const AnswerKey AnswerKeys[] = {
    { "Correct", nullptr, "y",
        [](ClickOnTheBoard& t, frmMain& main) {
            judgedOnceByTheAnswerWindow(t, main, QStringLiteral("Correct.wav"));
            EXPECT_EQ(Module1.gintCurrentPlayer, 1);
            EXPECT_TRUE(Module1.gblnSquareSelectable) << "player 1 may not claim";
        } },
    { "Incorrect", nullptr, "n",
        [](ClickOnTheBoard& t, frmMain& main) {
            judgedOnceByTheAnswerWindow(t, main, QStringLiteral("Incorrect.wav"));
            EXPECT_EQ(Module1.gintCurrentPlayer, 0);
            EXPECT_EQ(main.lblP1Score->Caption(), "-100");
        } },
    { "RingInKey", nullptr, "2", answeredByNothing },
    { "CtrlZ", "Control_L", "z", answeredByNothing },
};

class AClickOnTheBoardUnderTheAnswerWindow : public ClickOnTheBoard,
                                             public ::testing::WithParamInterface<std::tuple<ClickPlace, AnswerKey>> {
};

TEST_P(AClickOnTheBoardUnderTheAnswerWindow, LeavesEachKeyToTheAnswerWindow)
{
    const auto& [place, key] = GetParam();
    frmMain& main = showTheShow();
    startModeC(main);
    ringIn(main, 1);
    QWidget* answer = shownWindow("frmHideQuestion");
    ASSERT_TRUE(answer);
    mediaLog.clear();

    ASSERT_TRUE(clickTheBoard(main, place, answer));
    EXPECT_TRUE(keyboardReturnsTo(answer)) << "the keyboard stayed with the board";
    EXPECT_TRUE(bothWindowsStayOverTheirBoards(main, answer, "frmFSHideQuestion"));
    ASSERT_TRUE(key.modifier ? X11Desktop::typeKeyWith(key.modifier, key.key) : X11Desktop::typeKey(key.key));
    key.answered(*this, main);
}

INSTANTIATE_TEST_SUITE_P(Places, AClickOnTheBoardUnderTheAnswerWindow,
    ::testing::Combine(::testing::ValuesIn(ClickPlaces), ::testing::ValuesIn(AnswerKeys)),
    [](const ::testing::TestParamInfo<std::tuple<ClickPlace, AnswerKey>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// The names dialog is open when a console rings player 1 in: the answer window comes up after
// the dialog, which keeps the keyboard the operator types names with. A click on a board
// hands the keyboard to the answer window, the window over the boards shown last, and the
// judging key judges there once; none of it reaches the dialog, which stays over the boards.
struct Judgement {
    const char* name;
    const char* key;
    const char* sound;
    int current; // the player holding the floor after it
    const char* score; // player 1's
};

void PrintTo(const Judgement& j, std::ostream* os)
{
    *os << j.name;
}

const Judgement Judgements[] = {
    { "Correct", "y", "Correct.wav", 1, "0" },
    { "Incorrect", "n", "Incorrect.wav", 0, "-100" },
};

class AClickOnTheBoardUnderTheAnswerWindowOverTheNamesDialog
    : public ClickOnTheBoard,
      public ::testing::WithParamInterface<std::tuple<ClickPlace, Judgement>> { };

TEST_P(AClickOnTheBoardUnderTheAnswerWindowOverTheNamesDialog, JudgesThroughTheAnswerWindowOnce)
{
    const auto& [place, judgement] = GetParam();
    frmMain& main = showTheShow();
    startModeC(main);
    openNamesWithCtrlZ(main);
    ringIn(main, 1);
    QWidget* answer = shownWindow("frmHideQuestion");
    QWidget* names = shownWindow("frmPlayerNames");
    ASSERT_TRUE(answer && names);
    mediaLog.clear();
    KeysReaching reachingTheDialog(names);

    ASSERT_TRUE(clickTheBoard(main, place, names));
    EXPECT_TRUE(keyboardReturnsTo(answer)) << "the keyboard did not go to the answer window";
    ASSERT_TRUE(X11Desktop::typeKey(judgement.key));
    EXPECT_TRUE(processUntil([] { return !shownWindow("frmHideQuestion"); })) << "the answer window stays";
    ASSERT_TRUE(X11Desktop::settle(main.winId()));
    EXPECT_EQ(eventSoundsOf(QString::fromLatin1(judgement.sound)), 1)
        << "judged " << eventSoundsOf(QString::fromLatin1(judgement.sound)) << " times";
    EXPECT_EQ(letterSounds(), 0) << "the board's key scheme ran";
    EXPECT_EQ(Module1.gintCurrentPlayer, judgement.current);
    EXPECT_EQ(main.lblP1Score->Caption().toStdString(), judgement.score);
    EXPECT_TRUE(reachingTheDialog.typed.isEmpty())
        << "the names dialog had \"" << reachingTheDialog.typed.toStdString() << "\"";
    EXPECT_TRUE(names->isVisible());
    EXPECT_FALSE(main.isEnabled()) << "the names dialog no longer covers the main window";
}

INSTANTIATE_TEST_SUITE_P(Places, AClickOnTheBoardUnderTheAnswerWindowOverTheNamesDialog,
    ::testing::Combine(::testing::ValuesIn(ClickPlaces), ::testing::ValuesIn(Judgements)),
    [](const ::testing::TestParamInfo<std::tuple<ClickPlace, Judgement>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Another window of the show over the boards: after the click the keys go to it, and the
// board acts on none of them.
struct CoverCase {
    const char* name;
    const char* window;
    const char* projectorCopy;
    std::function<void(ClickOnTheBoard&, frmMain&)> open;
    bool coversTheProjectorBoard = false; // its projector copy fills the projector screen
};

void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

// Trivia Mode B: the question waits with Correct and Incorrect up for player 1.
void modeB(ClickOnTheBoard& t, frmMain& main, bool animation)
{
    t.startOn(main, 4, animation);
    ASSERT_TRUE(isVisibleFlag(main.btnQuestionCorrect)) << "nothing to judge";
}

const CoverCase CoverCases[] = {
    { "CorrectAnimation", "frmCorrectSWF", "frmFSCorrectSWF",
        [](ClickOnTheBoard& t, frmMain& main) {
            modeB(t, main, true);
            ClickOnTheBoard::click(main.btnQuestionCorrect);
        } },
    // The turn passes to player 2, and the question waits for a judgement.
    { "IncorrectAnimation", "frmIncorrectSWF", "frmFSIncorrectSWF",
        [](ClickOnTheBoard& t, frmMain& main) {
            modeB(t, main, true);
            ClickOnTheBoard::click(main.btnQuestionIncorrect);
        } },
    { "ShowcuePicture", "frmQPX", "frmFSQPX",
        [](ClickOnTheBoard& t, frmMain& main) {
            modeB(t, main, false);
            t.letterMedia(QStringLiteral("still.bmp"), ClickOnTheBoard::bmp());
            ClickOnTheBoard::typeToMain(main, "b");
            ASSERT_TRUE(processUntil([] { return shownWindow("frmQPX"); })) << "no picture";
        },
        true },
    { "Bonus", "frmBonus", "frmFSBonus",
        [](ClickOnTheBoard& t, frmMain& main) {
            modeB(t, main, false);
            main.ShowBonus();
        } },
    { "NamesDialog", "frmPlayerNames", "frmFSPlayerNames",
        [](ClickOnTheBoard& t, frmMain& main) {
            modeB(t, main, false);
            ClickOnTheBoard::openNamesWithCtrlZ(main);
        } },
};

// What the board would change if it acted on a key.
struct BoardState {
    QString scores;
    int current = 0;
    int question = 0;
    bool correctShown = false;
    bool namesShown = false;
    bool operator==(const BoardState&) const = default;
};

BoardState boardState(frmMain& main)
{
    return { main.lblP1Score->Caption() + QLatin1Char(' ') + main.lblP2Score->Caption(), Module1.gintCurrentPlayer,
        main.mintQuestionIndex, isVisibleFlag(main.btnQuestionCorrect), shownWindow("frmPlayerNames") != nullptr };
}

class AClickOnACoveredBoard : public ClickOnTheBoard,
                              public ::testing::WithParamInterface<std::tuple<ClickPlace, CoverCase>> { };

TEST_P(AClickOnACoveredBoard, LeavesTheKeysWithTheWindowOverIt)
{
    const auto& [place, cover] = GetParam();
    clock(); // the windows' own timers end them when the test says
    frmMain& main = showTheShow();
    cover.open(*this, main);
    QWidget* window = shownWindow(cover.window);
    ASSERT_TRUE(window) << cover.window << " not up";
    mediaLog.clear();
    const BoardState before = boardState(main);
    KeysReaching reaching(window);

    ASSERT_TRUE(clickTheBoard(main, place, window));
    EXPECT_TRUE(keyboardReturnsTo(window)) << "the keyboard stayed with the board";
    EXPECT_TRUE(bothWindowsStayOverTheirBoards(main, window, cover.projectorCopy));
    ASSERT_TRUE(X11Desktop::typeKey("y"));
    ASSERT_TRUE(X11Desktop::typeKey("n"));
    ASSERT_TRUE(X11Desktop::typeKey("2"));
    ASSERT_TRUE(X11Desktop::typeKeyWith("Control_L", "z"));
    // A control that leaves a key to its window shows it twice.
    const QString keys = QStringLiteral("yn2\x1a");
    EXPECT_TRUE(processUntil([&] {
        return std::all_of(keys.begin(), keys.end(), [&](QChar c) { return reaching.typed.contains(c); });
    })) << cover.window
        << " had \"" << reaching.typed.toUtf8().toPercentEncoding().toStdString() << "\"";
    ASSERT_TRUE(X11Desktop::settle(main.winId()));
    EXPECT_TRUE(boardState(main) == before) << "the board acted on a key";
    EXPECT_EQ(letterSounds(), 0) << "the board's key scheme ran";
    EXPECT_TRUE(window->isVisible());
}

// Every place under every window, but the projector board under a window whose projector
// copy leaves none of it to click.
std::vector<std::tuple<ClickPlace, CoverCase>> coveredPlaces()
{
    std::vector<std::tuple<ClickPlace, CoverCase>> cases;
    for (const ClickPlace& place : ClickPlaces)
        for (const CoverCase& cover : CoverCases)
            if (!(cover.coversTheProjectorBoard && std::string(place.name) == "ProjectorBoard"))
                cases.emplace_back(place, cover);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Places, AClickOnACoveredBoard, ::testing::ValuesIn(coveredPlaces()),
    [](const ::testing::TestParamInfo<std::tuple<ClickPlace, CoverCase>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
