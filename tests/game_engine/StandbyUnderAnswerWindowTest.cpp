// A path to standby taken while the answer window of Trivia Mode C is up: the question it
// judges is gone, so the window goes on both screens with no judgement, the boards take
// input again in standby, and no later judgement reaches the reset board. Nothing of a
// judgement happens on the way either: no judgement sound, no Correct or Incorrect pop-up,
// and the board as it was when the window goes, before standby wipes the scores and the turn.
//
// The answer window covers both boards, so only a window over them or a step of time can
// take the board to standby under it; the consoles and the box's buzzers ring in there.
#include "tests/game_engine/ShowFixture.h"
#include "tests/game_engine/ShowInputs.h"

#include <QCheckBox>
#include <functional>
#include <optional>

#include "game/engine/JudgingWindow.h"
#include "game/engine/frmGameInProgress.h"

using Controls::isVisibleFlag;

namespace {

class StandbyUnderAnswerWindow;

struct StandbyPath {
    const char* name;
    RingInPath ringIn; // a press that rings in under a window over the boards
    // Gets the answer window up through the show's own steps, then takes the path.
    std::function<void(StandbyUnderAnswerWindow&, frmMain&)> take;
    bool animation = false; // the Animation option: a judgement brings its pop-up
};

void PrintTo(const StandbyPath& path, std::ostream* os)
{
    *os << path.name;
}

// What a judgement could change on the board.
struct BoardState {
    QString scores[3];
    bool selectable;
    int current;
    bool armed[3];
    bool standby;

    static BoardState of(frmMain& main)
    {
        BoardState s {};
        for (int p = 1; p <= 3; ++p) {
            s.scores[p - 1] = main.scoreLabel(p)->Caption();
            s.armed[p - 1] = main.btnBuzzer[std::size_t(p - 1)]->isEnabled();
        }
        s.selectable = Module1.gblnSquareSelectable;
        s.current = Module1.gintCurrentPlayer;
        s.standby = isVisibleFlag(main.picStandby);
        return s;
    }
    bool operator==(const BoardState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BoardState& s)
{
    return out << "scores " << s.scores[0].toStdString() << '/' << s.scores[1].toStdString() << '/'
               << s.scores[2].toStdString() << ", selectable " << s.selectable << ", player " << s.current << ", armed "
               << s.armed[0] << s.armed[1] << s.armed[2] << ", standby " << s.standby;
}

// The step to standby as it runs: the board as the answer window goes (standby wipes the
// scores and the turn only after it), the windows shown, and the sounds played from the
// step on.
class StepToStandby final : public QObject {
public:
    StepToStandby(frmMain& main, const QStringList& mediaLog)
        : before(BoardState::of(main))
        , m_main(main)
        , m_mediaLog(mediaLog)
        , m_logFrom(mediaLog.size())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~StepToStandby() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The files played from the step on where a judgement plays its sound: the event player
    // (the sound set's Correct and Incorrect) and the pop-ups' own player.
    QStringList judgementSounds() const
    {
        QStringList files;
        for (const QString& line : m_mediaLog.mid(m_logFrom))
            for (const char* player : { "EventPlayer file ", "CorrectIncorrectPlayer file " })
                if (line.startsWith(QLatin1String(player)))
                    files << line.mid(int(qstrlen(player))).section(QLatin1Char('/'), -1);
        return files;
    }

    const BoardState before;
    std::optional<BoardState> atTheClose; // when the answer window went
    QStringList windowsShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        const QString name = watched->objectName();
        if (event->type() == QEvent::Show)
            windowsShown << name;
        else if (event->type() == QEvent::Hide && name == QStringLiteral("frmHideQuestion") && !atTheClose)
            atTheClose = BoardState::of(m_main);
        return false;
    }

private:
    frmMain& m_main;
    const QStringList& m_mediaLog;
    const qsizetype m_logFrom;
};

class StandbyUnderAnswerWindow : public ShowTest, public ::testing::WithParamInterface<StandbyPath> {
public:
    using ShowTest::click;

    void TearDown() override
    {
        // The port closes before the pseudo-terminal that plays its far end goes.
        if (frmMain* main = LoadedMainForm())
            main->MSComm1.close();
        ShowTest::TearDown();
    }

    // Trivia Mode C for two players on the timers' clock: the question hidden while a player
    // answers, 100 points off a wrong answer, judging keys on, Auto Continue 3 seconds, and
    // the Animation option as the path has it.
    frmMain& startShow()
    {
        clock();
        frmMain& main = load();
        for (QCheckBox* box : { main.chkHideQuestion, main.chkIncorrectPenalty, main.chkExtKeyboardCtrl })
            Vb::setCheckValue(box, Vb::vbChecked);
        Vb::setCheckValue(main.chkAnimation, GetParam().animation ? Vb::vbChecked : Vb::vbUnchecked);
        select(main.optGameType[4]);
        select(main.optPlayers[0]);
        Vb::setListIndex(main.cboAutoContinue, 0);
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
        return main;
    }

    bool ringIn(frmMain& main, int slot) { return ringIns.ringIn(main, GetParam().ringIn, slot); }

    // Player 1 rings in, is judged correct and claims A1; the flash ends and auto-continue
    // counts down to the next question.
    void firstClaim(frmMain& main)
    {
        ASSERT_TRUE(ringIn(main, 1));
        frmHideQuestion* window = answerWindow();
        ASSERT_TRUE(window && window->isVisible());
        click(window->btnCorrect);
        // With the Animation option the Correct pop-up comes; it ends before the claim.
        if (shown("frmCorrectSWF")) {
            clock().advance(4500);
            ASSERT_FALSE(shown("frmCorrectSWF"));
        }
        main.img00_Click();
        ASSERT_EQ(Module1.gintBoard[0][0], 1);
        clock().advance(1000);
        ASSERT_TRUE(main.tmrAutoContinue->Enabled());
    }

    // The next question comes under a window over the boards, and player 2 rings in on it.
    void nextQuestionRungIn(frmMain& main)
    {
        clock().advance(3000);
        ASSERT_EQ(main.lblQuestion->Caption(), "Question 2");
        ASSERT_TRUE(ringIn(main, 2));
        frmHideQuestion* window = answerWindow();
        ASSERT_TRUE(window && window->isVisible()) << "the answer window is up";
        ASSERT_FALSE(main.isEnabled());
    }

    static frmHideQuestion* answerWindow()
    {
        return dynamic_cast<frmHideQuestion*>(LoadedWindow(QStringLiteral("frmHideQuestion")));
    }

    static bool shown(const char* name)
    {
        const QWidget* window = LoadedWindow(QString::fromLatin1(name));
        return window && window->isVisible();
    }

    // The path's step to standby comes next.
    void watchTheStepToStandby(frmMain& main) { step = std::make_unique<StepToStandby>(main, mediaLog); }

    RingIns ringIns;
    std::unique_ptr<StepToStandby> step;
};

TEST_P(StandbyUnderAnswerWindow, ClosesItWithNoJudgementAndGivesTheBoardsBack)
{
    frmMain& main = startShow();
    ASSERT_NO_FATAL_FAILURE(GetParam().take(*this, main));
    ASSERT_TRUE(step) << "the path took no step to standby";

    // Nothing of a judgement on the way.
    ASSERT_TRUE(step->atTheClose) << "the answer window never went";
    EXPECT_EQ(*step->atTheClose, step->before) << "the board changed before the answer window went";
    const QStringList sounds = step->judgementSounds();
    EXPECT_TRUE(sounds.isEmpty()) << "a judgement sound played: " << sounds.join(QStringLiteral(", ")).toStdString();
    for (const char* popup : { "frmCorrectSWF", "frmIncorrectSWF", "frmFSCorrectSWF", "frmFSIncorrectSWF" })
        EXPECT_FALSE(step->windowsShown.contains(QString::fromLatin1(popup))) << popup << " came up";

    EXPECT_FALSE(shown("frmHideQuestion")) << "the answer window is still up";
    EXPECT_FALSE(shown("frmFSHideQuestion")) << "the projector's answer window is still up";
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(ProjectorForm().isEnabled());
    EXPECT_TRUE(isVisibleFlag(main.picStandby));
    EXPECT_TRUE(isVisibleFlag(ProjectorForm().picStandby));
    EXPECT_FALSE(Module1.gblnSquareSelectable);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(main.scoreLabel(p)->Caption(), "0") << "player " << p;

    // The operator judges anyway: the judging keys, then any Correct or Incorrect still shown.
    const BoardState reset = BoardState::of(main);
    for (const int key : { 'y', 'n' }) {
        type(&main, key);
        type(&ProjectorForm(), key);
    }
    for (const bool correct : { false, true }) {
        frmHideQuestion* window = answerWindow();
        QPushButton* onWindow = window ? (correct ? window->btnCorrect : window->btnIncorrect) : nullptr;
        QPushButton* onMain = correct ? main.btnQuestionCorrect : main.btnQuestionIncorrect;
        for (QPushButton* button : { onWindow, onMain })
            if (button && button->isVisible() && button->window()->isEnabled())
                button->click();
    }
    EXPECT_EQ(BoardState::of(main), reset);
    EXPECT_FALSE(shown("frmHideQuestion"));
    EXPECT_TRUE(main.isEnabled());
}

// The operator picks another game type during the auto-continue countdown; the next
// question comes under "Game In Progress", and "Reset" there starts anew.
void gameInProgressReset(StandbyUnderAnswerWindow& t, frmMain& main)
{
    ASSERT_NO_FATAL_FAILURE(t.firstClaim(main));
    StandbyUnderAnswerWindow::click(main.optGameType[3]);
    auto* dialog = dynamic_cast<frmGameInProgress*>(LoadedWindow(frmGameInProgress::FormName));
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_NO_FATAL_FAILURE(t.nextQuestionRungIn(main));
    t.watchTheStepToStandby(main);
    StandbyUnderAnswerWindow::click(dialog->btnReset);
    ASSERT_EQ(Module1.gintGameType, 4);
}

const StandbyPath StandbyPaths[] = {
    { "GameInProgressResetAfterAConsole", RingInPath::SerialConsole, gameInProgressReset },
    { "GameInProgressResetAfterABoxBuzzer", RingInPath::BoxReader, gameInProgressReset },
    { "GameInProgressResetWithTheAnimation", RingInPath::SerialConsole, gameInProgressReset, true },
};

INSTANTIATE_TEST_SUITE_P(Paths, StandbyUnderAnswerWindow, ::testing::ValuesIn(StandbyPaths),
    [](const ::testing::TestParamInfo<StandbyPath>& info) { return std::string(info.param.name); });

} // namespace
