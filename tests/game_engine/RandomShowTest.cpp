// A randomized operator: seeded runs of random actions through the main window's real
// handlers (controls only while enabled and visible, keys through the key preview, the
// option controls, loads from the list and by file, the dialogs over the boards, and
// time passing), over every game type, grid, player count and game end, with and
// without the projector board. Time runs on a virtual clock: every timer ticks at its
// real interval, and ticks due together run in the order their timers started, as on a
// real screen. After every action the show's rules are checked against what the test
// works out itself from the game type's rules: who holds the turn or the floor (and so
// the current player, the lamps, the status line, the red score boxes, the score labels,
// the corner piece and the lit name panels on both boards), which presses ring in, where
// the question cursor stands, when auto-continue shows the next question and when the
// game is over. A serial press that never reaches the port ends the run as the test's
// own failure, not the show's. A failure prints its seed and the shortest action list
// that still fails (confirmed by a strict replay), written as the lines of a plain test
// and as entries of the table of found lists, whose replay fails when any step cannot
// run. One slow run plays the same way with the real timers and the event loop.
//
// Keys go where a keyboard sends them: to the control of the main window that holds the
// focus (a list, a button, the window itself), which moves now and then. Now and then a key
// reaches a board while a window covers it, as after the operator's click on the board: it
// acts only through the covering window shown last, as if typed there, or not at all. The
// test keeps its own order of the windows as they came up; with the question hidden the
// answer window often comes up after another, and its judging keys reach the boards there.
//
// QUADRIVO_RANDOM_SHOW_RUNS sets the number of runs (a longer hunt than CI's default),
// QUADRIVO_RANDOM_SHOW_ACTIONS the actions of each, QUADRIVO_RANDOM_SHOW_SEED the seed
// of the first run (a seed alone replays its run); QUADRIVO_RANDOM_SHOW_REAL_MS the time
// the slow run waits in all.
#include "tests/common/ShrinkSteps.h"
#include "tests/game_engine/CoverOrder.h"
#include "tests/game_engine/ShowFixture.h"
#include "tests/game_engine/ShowInputs.h"
#include "tests/game_engine/ShowTurnModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <map>
#include <random>

#include "game/dialogs/frmOptions.h"
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/BoardLayout.h"
#include "game/engine/JudgingWindow.h"
#include "game/engine/frmGameInProgress.h"
#include "game/engine/frmGameTypeHelp.h"
#include "game/gamesets/frmEditChoice.h"
#include "game/gamesets/frmEditor.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/presentation/frmFSPlayerNames.h"
#include "game/presentation/frmQPX.h"
#include "game/shell/Main.h"
#include "game/shell/frmHelpAbout.h"
#include "tests/common/VirtualClock.h"

using Controls::isVisibleFlag;

namespace {

constexpr int DefaultRuns = 48;
constexpr int DefaultActionsPerRun = 160;
constexpr int MaxReplaysWhileShrinking = 150;
constexpr int DefaultRealWaitMs = 2500;

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// One concrete, replayable step of the operator (or of time).
struct Action {
    enum class Kind {
        Button, // a in the button table
        Square, // a row, b column, c 1 = on the projector board
        Key, // a KeyAscii, b 1 = typed on the projector board
        Option, // a group (0 type, 1 grid, 2 players, 3 game ends, 4 auto continue, 5 scoring, 6 bonus), b index
        Check, // a box (0 penalty, 1 animation, 2 hide question, 3 keyboard control)
        Score, // a player, b step index, c 1 = up
        ClearScores,
        LoadList, // a set
        LoadFile, // a set, -1 = the dialog cancelled
        ProgressDialog, // a 0 Cancel, 1 Reset, 2 its frame
        OpenNames, // a player index
        CloseNames, // a 0 OK, 1 Cancel, 2 its frame
        HiddenQuestion, // a 0 Correct, 1 Incorrect
        RingIn, // a the input path (RingInPath), b the slot 1..3
        DesktopClose, // a in the table of windows the desktop closes
        Wait, // a milliseconds pass
        OpenDialog, // a in the dialog table
        LeaveDialog, // a in the dialog table, b 0 its first button, 1 its close box
        Focus, // a 0 the main window itself, else 1 + the control in FocusControls
    };
    Kind kind;
    int a = 0;
    int b = 0;
    int c = 0;
};

struct NamedButton {
    const char* name;
    std::function<QAbstractButton*(frmMain&)> get;
};

const std::vector<NamedButton>& buttons()
{
    static const std::vector<NamedButton> table {
        { "btnStart", [](frmMain& m) { return m.btnStart; } },
        { "btnContinue", [](frmMain& m) { return m.btnContinue; } },
        { "btnEndGame", [](frmMain& m) { return m.btnEndGame; } },
        { "btnReset", [](frmMain& m) { return m.btnReset; } },
        { "btnNextPlayer", [](frmMain& m) { return m.btnNextPlayer; } },
        { "btnSkipQuestion", [](frmMain& m) { return m.btnSkipQuestion; } },
        { "btnUndo", [](frmMain& m) { return m.btnUndo; } },
        { "btnStandbyMode", [](frmMain& m) { return m.btnStandbyMode; } },
        { "btnPlayMode", [](frmMain& m) { return m.btnPlayMode; } },
        { "btnQuestionCorrect", [](frmMain& m) { return m.btnQuestionCorrect; } },
        { "btnQuestionIncorrect", [](frmMain& m) { return m.btnQuestionIncorrect; } },
        { "btnSelectPlayer[0]", [](frmMain& m) { return m.btnSelectPlayer[0]; } },
        { "btnSelectPlayer[1]", [](frmMain& m) { return m.btnSelectPlayer[1]; } },
        { "btnSelectPlayer[2]", [](frmMain& m) { return m.btnSelectPlayer[2]; } },
        { "btnEnableAllDuzored", [](frmMain& m) { return m.btnEnableAllDuzored; } },
        { "the Showcue window's btnStopVideo",
            [](frmMain&) -> QAbstractButton* {
                auto* qpx = qobject_cast<frmQPX*>(FormRegistry::instance().loaded(frmQPX::FormName));
                return qpx ? qpx->btnStopVideo : nullptr;
            } },
    };
    return table;
}

// Where a Focus action puts the focus: 0 the main window itself, else a control of it.
QWidget* focusTarget(frmMain& main, int index)
{
    return index == 0 ? &main : FocusControls()[std::size_t(index - 1)].get(main);
}

QWidget* loadedForm(const QString& name)
{
    return FormRegistry::instance().loaded(name);
}

VbTimer* popupTimer(const QString& name)
{
    QWidget* popup = loadedForm(name);
    return popup ? popup->findChild<VbTimer*>() : nullptr;
}

struct NamedTimer {
    const char* name;
    std::function<VbTimer*(frmMain&)> get;
};

// The timers of the show whose ends cross the operator's actions: time passes to the next
// tick of one of them (every other timer ticks meanwhile as it falls due).
const std::vector<NamedTimer>& timers()
{
    static const std::vector<NamedTimer> table {
        { "main.tmrFlipPlayerPiece", [](frmMain& m) { return m.tmrFlipPlayerPiece; } },
        { "ProjectorForm().tmrFSFlipPlayerPiece",
            [](frmMain&) {
                frmFSMain* fs = LoadedProjectorForm();
                return fs ? fs->tmrFSFlipPlayerPiece : nullptr;
            } },
        { "main.tmrAnswer", [](frmMain& m) { return m.tmrAnswer; } },
        { "main.tmrBonus", [](frmMain& m) { return m.tmrBonus; } },
        { "main.tmrAutoContinue", [](frmMain& m) { return m.tmrAutoContinue; } },
        { "main.tmr5QuestionTimer", [](frmMain& m) { return m.tmr5QuestionTimer; } },
        { "main.tmrWinner", [](frmMain& m) { return m.tmrWinner; } },
        { "the correct pop-up's timer", [](frmMain&) { return popupTimer(QStringLiteral("frmCorrectSWF")); } },
        { "the incorrect pop-up's timer", [](frmMain&) { return popupTimer(QStringLiteral("frmIncorrectSWF")); } },
        { "the Showcue picture's hold timer",
            [](frmMain&) -> VbTimer* {
                auto* qpx = qobject_cast<frmQPX*>(loadedForm(frmQPX::FormName));
                return qpx ? qpx->tmrQPXPicture : nullptr;
            } },
    };
    return table;
}

// The windows the operator opens over the boards, each left two ways (as lines of a
// plain test in leaves).
struct NamedDialog {
    const char* name;
    const char* opener; // as a line of a plain test
    std::function<bool(frmMain&)> canOpen;
    std::function<void(frmMain&)> open;
    std::array<const char*, 2> leaves;
    std::function<void(QWidget*, int)> leave;
};

bool usableControl(QWidget* w)
{
    return w && w->isEnabled() && isVisibleFlag(w) && w->window()->isEnabled();
}

// Way 0 clicks the named button, way 1 closes the window from code.
std::function<void(QWidget*, int)> buttonOrClose(const char* button)
{
    return [button](QWidget* dialog, int way) {
        if (way == 0)
            dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        else
            dialog->close();
    };
}

// The window's own end, or the desktop's close of it.
std::function<void(QWidget*, int)> ownEndOrDesktop(std::function<void(QWidget*)> ownEnd)
{
    return [ownEnd](QWidget* dialog, int way) {
        if (way == 0)
            ownEnd(dialog);
        else
            CloseByDesktop(dialog);
    };
}

const std::vector<NamedDialog>& dialogTable()
{
    static const std::vector<NamedDialog> table {
        { "frmOptions", "main.mnuFileOptions->trigger();",
            [](frmMain& m) { return m.isEnabled() && m.mnuFileOptions->isEnabled(); },
            [](frmMain& m) { m.mnuFileOptions->trigger(); },
            { "the frmOptions window's btnCancel->click();", "the frmOptions window's close();" },
            buttonOrClose("btnCancel") },
        { "frmHelpAbout", "main.mnuHelpAbout->trigger();",
            [](frmMain& m) { return m.isEnabled() && m.mnuHelpAbout->isEnabled(); },
            [](frmMain& m) { m.mnuHelpAbout->trigger(); },
            { "the frmHelpAbout window's frmHelp->click();", "the frmHelpAbout window's close();" },
            buttonOrClose("frmHelp") },
        { "frmGameTypeHelp", "click(main.btnGameTypeHelp);",
            [](frmMain& m) {
                return m.btnGameTypeHelp->isEnabled() && isVisibleFlag(m.btnGameTypeHelp) && m.isEnabled();
            },
            [](frmMain& m) { m.btnGameTypeHelp->click(); },
            { "the frmGameTypeHelp window's btnClose->click();", "the frmGameTypeHelp window's close();" },
            buttonOrClose("btnClose") },
        { "frmConfigKeys", "click(main.btnEditKeyboardCtrl);",
            [](frmMain& m) { return usableControl(m.btnEditKeyboardCtrl); },
            [](frmMain& m) { m.btnEditKeyboardCtrl->click(); },
            { "the frmConfigKeys window's btnCancel->click();", "CloseByDesktop(QStringLiteral(\"frmConfigKeys\"));" },
            ownEndOrDesktop([](QWidget* dialog) { static_cast<frmConfigKeys*>(dialog)->btnCancel->click(); }) },
        // "Edit" asks Current or New while a set file is named, else opens the editor itself.
        { "frmEditChoice", "click(main.btnStartGame);", [](frmMain& m) { return usableControl(m.btnStartGame); },
            [](frmMain& m) { m.btnStartGame->click(); },
            { "frmEditChoice::form()->btnCurrent->click();", "CloseByDesktop(QStringLiteral(\"frmEditChoice\"));" },
            ownEndOrDesktop([](QWidget* dialog) { static_cast<frmEditChoice*>(dialog)->btnCurrent->click(); }) },
        { "frmEditor", "", [](frmMain&) { return false; }, [](frmMain&) {},
            { "frmEditor::form()->mnuFileExit->trigger(); // a question to save answered No",
                "CloseByDesktop(QStringLiteral(\"frmEditor\")); // a question to save answered No" },
            ownEndOrDesktop([](QWidget* dialog) { static_cast<frmEditor*>(dialog)->mnuFileExit->trigger(); }) },
    };
    return table;
}

// Every window that disables the boards while it is open.
const char* const CoveringWindows[]
    = { "frmGameInProgress", "frmPlayerNames", "frmOptions", "frmHelpAbout", "frmGameTypeHelp", "frmConfigKeys",
          "frmEditChoice", "frmEditor", "frmBonus", "frmHideQuestion", "frmCorrectSWF", "frmIncorrectSWF", "frmQPX" };

QStringList coveringWindowNames()
{
    QStringList names;
    for (const char* name : CoveringWindows)
        names << QString::fromLatin1(name);
    return names;
}

// The last set holds a sound, a picture and a text question.
const char* const SetNames[] = { "Ten", "Seven", "Three", "Mixed" };
const int SetSizes[] = { 10, 7, 3 };
constexpr int SetCount = 4;

// Every window of the show the desktop may close while it is up. The names dialog's
// projector twin is left out: the audience's copy of a dialog the operator still holds.
const char* const DesktopClosable[]
    = { "frmCorrectSWF", "frmFSCorrectSWF", "frmIncorrectSWF", "frmFSIncorrectSWF", "frmHideQuestion",
          "frmFSHideQuestion", "frmGameInProgress", "frmPlayerNames", "frmBonus", "frmFSBonus", "frmQPX", "frmFSQPX" };
const int ScoreSteps[] = { 100000, 10000, 1000, 100, 10, 1 };

QString describe(const Action& action)
{
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    switch (action.kind) {
    case Action::Kind::Button:
        return s("click(main.%1);").arg(s(buttons()[action.a].name));
    case Action::Kind::Square:
        return action.c ? s("emit ProjectorForm().img(%1, %2)->Click();").arg(action.a).arg(action.b)
                        : s("main.img%1%2_Click();").arg(action.a).arg(action.b);
    case Action::Kind::Key:
        return s("type(%1, %2);").arg(action.b ? s("&ProjectorForm()") : s("&main")).arg(action.a);
    case Action::Kind::Option: {
        const char* groups[] = { "optGameType", "optGridControl", "optPlayers", "optGameEnds" };
        if (action.a == 4)
            return s("Vb::setListIndex(main.cboAutoContinue, %1);").arg(action.b);
        if (action.a >= 5)
            return s("Vb::setListIndex(main.cbxScore[%1], %2);").arg(action.a - 5).arg(action.b);
        return s("select(main.%1[%2]);").arg(s(groups[action.a])).arg(action.b);
    }
    case Action::Kind::Check: {
        const char* boxes[] = { "chkIncorrectPenalty", "chkAnimation", "chkHideQuestion", "chkExtKeyboardCtrl" };
        return s("main.%1->click();").arg(s(boxes[action.a]));
    }
    case Action::Kind::Score:
        return s("click(main.btnScore%1%2[%3]);").arg(action.a).arg(action.c ? s("Up") : s("Dn")).arg(action.b);
    case Action::Kind::ClearScores:
        return s("main.fileClearAllScores->trigger();");
    case Action::Kind::LoadList:
        return s("main.cboList_DropDown(); Vb::setListIndex(main.cboList, main.cboList->findText(\"%1\"));")
            .arg(s(SetNames[action.a]));
    case Action::Kind::LoadFile:
        return action.a < 0 ? s("dialogs->answerFile(ScriptedDialogs::cancelled()); click(main.btnSelectGame);")
                            : s("loadSet(main, \"%1.txt\");").arg(s(SetNames[action.a]));
    case Action::Kind::ProgressDialog: {
        const char* ways[] = { "btnCancel->click()", "btnReset->click()", "close()" };
        return s("the Game In Progress dialog's %1;").arg(s(ways[action.a]));
    }
    case Action::Kind::OpenNames:
        return s("emit main.lblPlayer1[%1]->DblClick();").arg(action.a);
    case Action::Kind::CloseNames: {
        const char* ways[] = { "btnOK->click()", "btnCancel->click()", "close()" };
        return s("PlayerNamesForm().%1;").arg(s(ways[action.a]));
    }
    case Action::Kind::HiddenQuestion:
        return s("the hidden-question window's %1->click();").arg(action.a ? s("btnIncorrect") : s("btnCorrect"));
    case Action::Kind::RingIn:
        return s("ringIns.ringIn(main, RingInPath::%1, %2);")
            .arg(s(PathName(static_cast<RingInPath>(action.a))))
            .arg(action.b);
    case Action::Kind::DesktopClose:
        return s("CloseByDesktop(QStringLiteral(\"%1\"));").arg(s(DesktopClosable[action.a]));
    case Action::Kind::Wait:
        return s("clock().advance(%1);").arg(action.a);
    case Action::Kind::OpenDialog:
        return s(dialogTable()[action.a].opener);
    case Action::Kind::LeaveDialog:
        return s(dialogTable()[action.a].leaves[std::size_t(action.b)]);
    case Action::Kind::Focus:
        return action.a == 0 ? s("main.setFocus();")
                             : s("%1->setFocus();").arg(s(FocusControls()[std::size_t(action.a - 1)].code));
    }
    return {};
}

// What the rules compare before and after an action.
struct Snapshot {
    std::array<std::int32_t, 3> scores {};
    std::array<std::array<int, 7>, 7> board {};
    int current = 0;
    int players = 0;
    int gameType = 0;
    int gridSize = 0;
    bool selectable = false;
    bool gameOver = false;
    bool penalty = false;
    bool keyControl = false;
    bool incorrectShown = false;
    bool winnerPending = false;
    bool setLoaded = false;
    int question = 0;
    int scoring = 0;
    int bonus = 0;
    bool gameEnds = false;
    bool notice = false; // the "5 Questions Left!" notice's time runs
    bool noticeShown = false; // the notice as the game tells it: its time runs and its panel shows
    bool answerButtons = false; // Correct and Incorrect shown
    bool autoPending = false;
    bool continueUsable = false;
    bool bonusShown = false;
    bool gateOpen = false; // a question waits with the floor free: a player can ring in
    std::array<bool, 3> armed {}; // the buzzers the consoles and the box ring in on
    // What the rules of a step read before it runs.
    bool standby = false;
    bool mainEnabled = false;
    bool projectorEnabled = false;
    bool mainVisible = false;
    QString lastCover; // the covering window shown last of those open, by the test's own order
    QStringList windowsShown; // the top-level windows that show
    bool started = false; // "Start" pressed: it is disabled
    bool inProgress = false; // a square was claimed in this game
    bool portOpen = false;
    int comPort = 0;
    QString squareEntry;
    bool hoskEmpty = true;
    bool nextUsable = false;
    bool skipUsable = false;
    bool continueEnabled = false;
    bool correctShown = false;
    bool claimRunning = false; // a claim's flip, flash or bonus display still runs
    int questionCount = 0;
};

bool questionOnBoard(frmMain& main)
{
    return isVisibleFlag(main.picQuestion) || isVisibleFlag(main.picQuestionPicture) || isVisibleFlag(main.picSound);
}

bool isTrivia(int gameType)
{
    return gameType >= 3 && gameType <= 5;
}

// A dialog left one of the operator's three ways: way 0 its first button, 1 its second,
// anything else the close box.
void leaveDialog(QWidget* dialog, QAbstractButton* first, QAbstractButton* second, int way)
{
    if (way == 0)
        first->click();
    else if (way == 1)
        second->click();
    else
        dialog->close();
}

Snapshot snapshot(frmMain& main, const CoverOrder& covers)
{
    Snapshot s;
    s.lastCover = covers.last();
    for (int p = 1; p <= 3; ++p)
        s.scores[p - 1] = main.scoreLabel(p)->Caption().toInt();
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            s.board[r][c] = Module1.gintBoard[r][c];
    s.current = Module1.gintCurrentPlayer;
    s.players = Module1.gintPlayers;
    s.gameType = Module1.gintGameType;
    s.gridSize = Module1.gintGridSize;
    s.selectable = Module1.gblnSquareSelectable;
    s.gameOver = Show::State().gameOverShown;
    s.penalty = Module1.gblnIncorrectPenalty;
    s.keyControl = Module1.gblnKeyControl;
    s.incorrectShown = isVisibleFlag(main.btnQuestionIncorrect);
    s.winnerPending = main.tmrWinner->Enabled();
    s.setLoaded = Module1.gblnGameSetLoaded;
    s.question = main.mintQuestionIndex;
    s.scoring = main.cbxScore[0]->currentIndex();
    s.bonus = main.cbxScore[1]->currentIndex();
    s.gameEnds = Module1.gblnGameEnds;
    s.notice = main.tmr5QuestionTimer->Enabled();
    s.noticeShown = s.notice && isVisibleFlag(main.picQuestion);
    s.answerButtons = isVisibleFlag(main.btnQuestionCorrect) || isVisibleFlag(main.btnQuestionIncorrect);
    s.autoPending = main.tmrAutoContinue->Enabled();
    s.continueUsable = main.btnContinue->isEnabled() && isVisibleFlag(main.btnContinue) && main.isEnabled();
    s.bonusShown = main.tmrBonus->Enabled();
    // Armed by the buzzer's own flag: a window over the boards leaves the consoles armed.
    for (std::size_t p = 0; p < 3; ++p)
        s.armed[p] = Controls::isEnabledFlag(main.btnBuzzer[p]);
    s.standby = isVisibleFlag(main.picStandby);
    s.mainEnabled = main.isEnabled();
    const frmFSMain* fs = Module1.gblnProjectorActive ? LoadedProjectorForm() : nullptr;
    s.projectorEnabled = fs && fs->isEnabled();
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            s.windowsShown << w->objectName();
    s.mainVisible = main.isVisible();
    s.started = !main.btnStart->isEnabled();
    s.inProgress = Module1.gblnGameInProgress;
    s.portOpen = main.MSComm1.portOpen();
    s.comPort = Module1.gintComPort;
    s.squareEntry = main.mstrSquareEntry;
    s.hoskEmpty = main.lblHoskCommand->Caption().trimmed().isEmpty();
    s.nextUsable = main.btnNextPlayer->isEnabled();
    s.skipUsable = main.btnSkipQuestion->isEnabled();
    s.continueEnabled = main.btnContinue->isEnabled();
    s.correctShown = isVisibleFlag(main.btnQuestionCorrect);
    s.claimRunning = main.tmrFlipPlayerPiece->Enabled() || main.tmrAnswer->Enabled() || main.tmrBonus->Enabled();
    s.questionCount = Module1.gintGameQuestionCount;
    s.gateOpen = isTrivia(s.gameType) && !s.gameOver && !main.btnStart->isEnabled() && main.isVisible()
        && main.isEnabled() && !isVisibleFlag(main.picStandby) && questionOnBoard(main) && !s.notice && s.current == 0;
    return s;
}

// What a key typed into a board does by the rules. While the board takes input its key
// scheme reads the key. While a window covers the board, the covering window shown last
// answers it as if typed there: the answer window judges with the Correct and Incorrect
// keys (keyboard control on), and nothing else moves the show.
enum class KeyRoute { Board, Nothing, Correct, Incorrect };

KeyRoute routeOf(const Action& action, const Snapshot& before)
{
    const bool covered = action.b ? !before.projectorEnabled : !before.mainEnabled;
    if (!covered)
        return KeyRoute::Board;
    if (before.lastCover != QStringLiteral("frmHideQuestion") || !before.keyControl)
        return KeyRoute::Nothing;
    const int upper = action.a >= 'a' && action.a <= 'z' ? action.a - 32 : action.a;
    return upper == 'Y' ? KeyRoute::Correct : upper == 'N' ? KeyRoute::Incorrect : KeyRoute::Nothing;
}

// The directions in which the square lies in a run of three or more of its owner's
// squares: each pays the line bonus, and a game that ends at a finished row ends there.
int linesThrough(const std::array<std::array<int, 7>, 7>& board, int n, int row, int column)
{
    const int player = board[row][column];
    const int directions[4][2] = { { 0, 1 }, { 1, 0 }, { 1, 1 }, { 1, -1 } };
    int lines = 0;
    for (const auto& d : directions) {
        int run = 1;
        for (int sign : { 1, -1 }) {
            for (int k = 1;; ++k) {
                const int r = row + sign * k * d[0];
                const int c = column + sign * k * d[1];
                if (r < 0 || c < 0 || r >= n || c >= n || board[r][c] != player)
                    break;
                ++run;
            }
        }
        if (run >= 3)
            ++lines;
    }
    return lines;
}

std::int32_t claimPoints(const Snapshot& after, int row, int column)
{
    return after.scoring * 10 + linesThrough(after.board, after.gridSize, row, column) * after.bonus * 10;
}

bool boardFull(const Snapshot& s)
{
    for (int r = 0; r < s.gridSize; ++r)
        for (int c = 0; c < s.gridSize; ++c)
            if (s.board[r][c] == 0)
                return false;
    return true;
}

struct LastClaim {
    int row = -1;
    int column = -1;
    int player = 0;
    std::int32_t points = 0;
    int question = 0; // the question cursor at the claim
};

bool openForm(const char* name)
{
    const QWidget* w = loadedForm(QString::fromLatin1(name));
    return w && w->isVisible();
}

class RandomShow : public ShowTest {
protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        Showcue::setPlayerFactory(
            [this](const QString& name, QWidget*) { return std::make_unique<RecordingMediaPlayer>(name, &mediaLog); });
    }
    void TearDown() override
    {
        // The port closes before the pseudo-terminal that plays its far end goes.
        if (frmMain* main = LoadedMainForm())
            main->MSComm1.close();
        // The run ends as the program would, without the editor's question about saving.
        if (auto* editor = dynamic_cast<frmEditor*>(loadedForm(frmEditor::FormName)))
            editor->mblnSetChanged = false;
        Showcue::setPlayerFactory({});
        ShowTest::TearDown();
    }

    struct Run {
        std::uint32_t seed = 0;
        bool projector = false;
        std::vector<Action> actions;
        bool realTime = false; // the real timers and the event loop instead of the virtual clock
    };

    // Replays the run's actions on a fresh show (an action that is not possible at its
    // turn is left out), then, with rng, picks count more and records them. Answers the
    // first broken rule (empty: none); the actions end with the one that broke it.
    QString play(Run& run, std::mt19937* rng, int count)
    {
        TearDown();
        SetUp();
        m_covers.clear();
        Module1.gblnProjectorActive = run.projector;
        m_realTime = run.realTime;
        m_clock = run.realTime ? nullptr : &clock();
        RegisterGameForms();
        // A plain and a red score box that the test can tell apart.
        const QString images = programDir() + QStringLiteral("/Images");
        QDir().mkpath(images);
        solid(Qt::white).save(images + QStringLiteral("/scorebox.bmp"), "BMP");
        solid(Qt::red).save(images + QStringLiteral("/scoreboxred.bmp"), "BMP");
        frmMain& main = load();
        for (int i = 0; i < 3; ++i)
            writeGameSet(SetSizes[i], QString::fromLatin1(SetNames[i]) + QStringLiteral(".txt"));
        writeMixedSet();
        giveLetterKeysMedia();
        m_last = {};
        m_turn = TurnModel::seen(viewOf(main));
        m_cursor = main.mintQuestionIndex;
        m_shown = -1;
        m_autoArmed = false;
        m_tickBroken.clear();
        m_waited = 0;
        ringIns.failOnLostPress = false;
        for (VbTimer* timer :
            { main.tmrAutoContinue, main.tmrWinner, main.tmrMainTimer, main.tmrRotate, main.tmrAnswer, main.tmrBonus })
            QObject::connect(timer, &VbTimer::Timer, &main, [this, &main, timer] { timerTicked(main, timer); });
        // The run keeps only the actions performed: a replayed one not possible at its
        // turn drops out of the list.
        const std::vector<Action> recorded = std::move(run.actions);
        run.actions.clear();
        const int total = static_cast<int>(recorded.size()) + (rng ? count : 0);
        for (int i = 0; i < total; ++i) {
            Action action { Action::Kind::ClearScores };
            if (i < static_cast<int>(recorded.size())) {
                action = recorded[i];
                if (!stillAvailable(main, action)) {
                    if (m_strict)
                        return QStringLiteral("replay: step %1 (%2) could not run").arg(i + 1).arg(describe(action));
                    continue;
                }
            } else {
                if (m_realTime && m_waited >= m_waitBudget)
                    break;
                const std::vector<Action> choices = available(main);
                if (choices.empty())
                    return QStringLiteral("dead end: no action is possible");
                action = pick(choices, *rng);
            }
            run.actions.push_back(action);
            const Snapshot before = snapshot(main, m_covers);
            m_shownBefore = m_shown;
            m_tickBroken.clear();
            m_winnerEnded = false;
            m_boardReset = false;
            if (const QString lost = perform(main, action); !lost.isEmpty())
                return QStringLiteral("harness: ") + lost;
            const QString broken = checkRules(main, action, before, snapshot(main, m_covers));
            if (!broken.isEmpty())
                return broken;
        }
        return {};
    }

    // Picks by weight, so that games move on more often than options change, and the
    // states where faults hide get the actions that reach them: ring-ins on every path
    // while a question is open, Continue while auto-continue counts down, claims that
    // finish rows, the windows that cover a pending step. In Trivia Mode C with the question
    // hidden, a console or the box rings in under a window of the show, so that the answer
    // window comes up after it, and the judging keys reach the boards the answer window
    // covers, most while another window covers them with it.
    Action pick(const std::vector<Action>& choices, std::mt19937& rng)
    {
        frmMain& main = MainForm();
        const Snapshot now = snapshot(main, m_covers);
        const bool pending = main.tmrAnswer->Enabled() || main.tmrBonus->Enabled() || main.tmr5QuestionTimer->Enabled()
            || main.tmrWinner->Enabled() || main.tmrAutoContinue->Enabled();
        const QStringList covers = m_covers.shown();
        const bool answerUp = covers.contains(QStringLiteral("frmHideQuestion"));
        const bool hidden = now.gameType == 5 && main.chkHideQuestion->isChecked();
        // A question waits with the floor free: a console or the box rings in under a window.
        const bool floorFree = m_shown >= 0 && !now.gameOver && !TurnModel::isPlayer(m_turn.holder);
        const bool answerUnderWay = hidden && floorFree && !answerUp;
        // Each group of like actions shares one weight, so that a group of many (squares,
        // score buttons, keys) does not crowd out the few that move the show on.
        enum Group {
            Time,
            Show,
            Judge,
            Manual,
            Minor,
            Squares,
            Keys,
            Scores,
            Rings,
            Options,
            ScoreLists,
            Opening,
            Leaving,
            DesktopCloses,
            Focusing,
            Count
        };
        const auto groupOf = [](const Action& a) {
            using K = Action::Kind;
            switch (a.kind) {
            case K::Wait:
                return Time;
            case K::Button:
                return a.a <= 1 ? Show : a.a == 9 || a.a == 10 ? Judge : a.a >= 11 && a.a <= 13 ? Manual : Minor;
            case K::Square:
                return Squares;
            case K::Key:
                return Keys;
            case K::Score:
                return Scores;
            case K::RingIn:
                return Rings;
            case K::Option:
                return a.a >= 5 ? ScoreLists : Options;
            case K::Check:
            case K::LoadList:
            case K::LoadFile:
            case K::ClearScores:
                return Options;
            case K::OpenDialog:
            case K::OpenNames:
                return Opening;
            case K::DesktopClose:
                return DesktopCloses;
            case K::Focus:
                return Focusing;
            default:
                return Leaving;
            }
        };
        // Loads and options end a game; while one runs they come seldom, so games get played out.
        const bool running = !main.btnStart->isEnabled() && !now.gameOver && (now.setLoaded || !isTrivia(now.gameType));
        // With the question hidden, a window opens while a question waits, and a ring-in comes
        // under it before the operator leaves it.
        const bool ringUnderCover = answerUnderWay && !covers.isEmpty();
        const double rings = now.gateOpen || ringUnderCover ? 6.0 : now.notice ? 1.5 : 0.6;
        const double opening = pending ? 2.0 : answerUnderWay && now.gateOpen ? 6.0 : 0.4;
        const double leaving = ringUnderCover ? 1.0 : 4.0;
        const double groupWeight[Count] = { 8, 8, 8, now.gateOpen ? 2.0 : 0.3, 3, now.selectable ? 14.0 : 0.5, 2, 0.8,
            rings, running ? 0.3 : 3.0, 0.3, opening, leaving, 1.5, 1 };
        // The keys the answer window judges with, typed into a board it covers: a weight of
        // their own, most while another window shares the boards with it.
        const auto judgingKey = [&](const Action& a) {
            return a.kind == Action::Kind::Key && answerUp && now.keyControl && (a.a == 'y' || a.a == 'n')
                && (a.b ? !now.projectorEnabled : !now.mainEnabled);
        };
        const double judgingWeight = covers.size() > 1 ? 12.0 : 3.0;
        int judgingKeys = 0;
        std::array<int, Count> members {};
        for (const Action& a : choices) {
            ++members[groupOf(a)];
            judgingKeys += judgingKey(a);
        }
        std::vector<double> weights;
        for (const Action& a : choices) {
            const Group group = groupOf(a);
            double w = groupWeight[group] / members[group];
            switch (a.kind) {
            case Action::Kind::Square:
                if (now.selectable && now.board[a.a][a.b] == 0 && now.current >= 1 && now.current <= 3) {
                    Snapshot claimed = now;
                    claimed.board[a.a][a.b] = now.current;
                    // Next to the player's own squares, most where the claim finishes a row.
                    int own = 0;
                    for (int dr = -1; dr <= 1; ++dr)
                        for (int dc = -1; dc <= 1; ++dc) {
                            const int r = a.a + dr;
                            const int c = a.b + dc;
                            own += (dr || dc) && r >= 0 && c >= 0 && r < now.gridSize && c < now.gridSize
                                && now.board[r][c] == now.current;
                        }
                    w *= 1 + 2 * own + 12 * linesThrough(claimed.board, now.gridSize, a.a, a.b);
                } else if (now.selectable) {
                    w *= 0.2;
                }
                break;
            case Action::Kind::Button:
                if (a.a == 1 && now.autoPending)
                    w *= 6; // Continue while auto-continue counts down
                else if (a.a == 2 || a.a == 3)
                    w *= 0.2; // End Game and Reset
                else if (a.a == 9)
                    w *= 1.5; // Correct more often than Incorrect, so that rows get finished
                else if (a.a == 10)
                    w *= 0.5;
                break;
            case Action::Kind::RingIn:
                // Under a window only the consoles and the box ring in.
                if (ringUnderCover && (a.a == int(RingInPath::SerialConsole) || a.a == int(RingInPath::BoxReader)))
                    w *= 3;
                break;
            case Action::Kind::Check:
                if (a.a == 3 && hidden && now.keyControl)
                    w *= 0.1; // the answer window's keys judge only with keyboard control
                break;
            case Action::Kind::Key:
                if (judgingKey(a))
                    w = judgingWeight / judgingKeys;
                else if (a.a == 'a' || a.a == 'b')
                    w *= 0.1; // the Showcue letters cover the boards; a few suffice
                break;
            default:
                break;
            }
            weights.push_back(w);
        }
        std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
        return choices[choose(rng)];
    }

    static bool usable(QWidget* w) { return w && w->isEnabled() && isVisibleFlag(w) && w->window()->isEnabled(); }

    // Every action the operator (or time) could take now.
    std::vector<Action> available(frmMain& main)
    {
        std::vector<Action> list;
        using K = Action::Kind;
        for (int i = 0; i < static_cast<int>(buttons().size()); ++i)
            if (usable(buttons()[i].get(main)))
                list.push_back({ K::Button, i });
        if (const int next = untilNextShowTick(main); next >= 0) {
            list.push_back({ K::Wait, next });
            // Sometimes part of the way, so that the operator acts in the middle of a step;
            // sometimes past a whole flip and flash at once, so that games get played.
            if (next > 1)
                list.push_back({ K::Wait, next / 2 });
            if (next < 1200)
                list.push_back({ K::Wait, 1200 });
        }
        for (int d = 0; d < static_cast<int>(dialogTable().size()); ++d)
            if (openForm(dialogTable()[d].name))
                for (int way = 0; way < 2; ++way)
                    list.push_back({ K::LeaveDialog, d, way });
        auto* names = dynamic_cast<frmPlayerNames*>(loadedForm(frmPlayerNames::FormName));
        if (names && names->isVisible())
            for (int way = 0; way < 3; ++way)
                list.push_back({ K::CloseNames, way });
        QWidget* progress = loadedForm(frmGameInProgress::FormName);
        if (progress && progress->isVisible())
            for (int way = 0; way < 3; ++way)
                list.push_back({ K::ProgressDialog, way });
        QWidget* hidden = loadedForm(QStringLiteral("frmHideQuestion"));
        if (hidden && hidden->isVisible())
            for (int way = 0; way < 2; ++way)
                list.push_back({ K::HiddenQuestion, way });
        // The desktop closes any window that is up; presses arrive whatever the show does.
        for (int w = 0; w < static_cast<int>(std::size(DesktopClosable)); ++w) {
            const QWidget* window = loadedForm(QString::fromLatin1(DesktopClosable[w]));
            if (window && window->isVisible())
                list.push_back({ K::DesktopClose, w });
        }
        for (RingInPath path : AllRingInPaths())
            for (int slot = 1; slot <= 3; ++slot)
                list.push_back({ K::RingIn, static_cast<int>(path), slot });
        // A board under a window of the show has the keyboard after a click on it. Enter
        // is left out: it presses a dialog's default button, which the rules do not follow.
        if (!m_covers.last().isEmpty()) {
            const bool projectorCovered
                = Module1.gblnProjectorActive && LoadedProjectorForm() && !ProjectorForm().isEnabled();
            for (int key : std::initializer_list<int> { '1', '2', '3', 'y', 'n', 'c', 'a', 'b', 14, 19, 21, 26 }) {
                if (!main.isEnabled())
                    list.push_back({ K::Key, key, 0 });
                if (projectorCovered)
                    list.push_back({ K::Key, key, 1 });
            }
        }
        if (!main.isEnabled())
            return list;

        // Squares under the standby picture cannot be clicked.
        const int n = main.mintBoardRows;
        const bool projectorBoard
            = Module1.gblnProjectorActive && ProjectorForm().isEnabled() && !isVisibleFlag(ProjectorForm().picStandby);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                if (!isVisibleFlag(main.picStandby))
                    list.push_back({ K::Square, r, c, 0 });
                if (projectorBoard)
                    list.push_back({ K::Square, r, c, 1 });
            }
        for (int i = 0; i <= static_cast<int>(FocusControls().size()); ++i) {
            QWidget* control = focusTarget(main, i);
            if (usable(control) && main.focusWidget() != control)
                list.push_back({ K::Focus, i });
        }
        const int keys[] = { '1', '2', '3', 'y', 'n', 'c', 'a', 'b', '2', 13, 14, 19, 21 };
        for (int key : keys) {
            list.push_back({ K::Key, key, 0 });
            if (Module1.gblnProjectorActive && ProjectorForm().isEnabled())
                list.push_back({ K::Key, key, 1 });
        }
        const std::array<QRadioButton*, 5>& types = main.optGameType;
        for (int i = 0; i < 5; ++i)
            if (usable(types[i]))
                list.push_back({ K::Option, 0, i });
        for (int i = 0; i < 3; ++i)
            if (usable(main.optGridControl[i]))
                list.push_back({ K::Option, 1, i });
        for (int i = 0; i < 2; ++i) {
            if (usable(main.optPlayers[i]))
                list.push_back({ K::Option, 2, i });
            if (usable(main.optGameEnds[i]))
                list.push_back({ K::Option, 3, i });
        }
        if (usable(main.cboAutoContinue))
            for (int i = 0; i < 4; ++i)
                list.push_back({ K::Option, 4, i });
        for (std::size_t box = 0; box < 2; ++box)
            if (usable(main.cbxScore[box]))
                for (int i = 0; i < main.cbxScore[box]->count(); ++i)
                    list.push_back({ K::Option, 5 + static_cast<int>(box), i });
        const QCheckBox* boxes[]
            = { main.chkIncorrectPenalty, main.chkAnimation, main.chkHideQuestion, main.chkExtKeyboardCtrl };
        for (int i = 0; i < 4; ++i)
            if (usable(const_cast<QCheckBox*>(boxes[i])))
                list.push_back({ K::Check, i });
        for (int p = 1; p <= 3; ++p)
            for (int step = 0; step < 6; ++step)
                for (int up = 0; up < 2; ++up)
                    if (usable(scoreButton(main, p, step, up)))
                        list.push_back({ K::Score, p, step, up });
        if (main.fileClearAllScores->isEnabled())
            list.push_back({ K::ClearScores });
        for (int set = 0; set < SetCount; ++set) {
            if (usable(main.cboList))
                list.push_back({ K::LoadList, set });
            if (usable(main.btnSelectGame))
                list.push_back({ K::LoadFile, set });
        }
        if (usable(main.btnSelectGame))
            list.push_back({ K::LoadFile, -1 });
        for (int i = 0; i < 3; ++i)
            if (isVisibleFlag(main.lblPlayer1[i]))
                list.push_back({ K::OpenNames, i });
        for (int d = 0; d < static_cast<int>(dialogTable().size()); ++d)
            if (dialogTable()[d].canOpen(main))
                list.push_back({ K::OpenDialog, d });
        return list;
    }

    bool stillAvailable(frmMain& main, const Action& action)
    {
        // Time can always pass.
        if (action.kind == Action::Kind::Wait)
            return true;
        for (const Action& a : available(main))
            if (a.kind == action.kind && a.a == action.a && a.b == action.b && a.c == action.c)
                return true;
        return false;
    }

    static QPushButton* scoreButton(frmMain& main, int player, int step, bool up)
    {
        const std::array<QPushButton*, 6>* arrays[3][2] = { { &main.btnScore1Dn, &main.btnScore1Up },
            { &main.btnScore2Dn, &main.btnScore2Up }, { &main.btnScore3Dn, &main.btnScore3Up } };
        return (*arrays[player - 1][up ? 1 : 0])[step];
    }

    // Performs the action; answers what kept it from reaching the show (empty: nothing).
    QString perform(frmMain& main, const Action& action)
    {
        using K = Action::Kind;
        switch (action.kind) {
        case K::Button:
            buttons()[action.a].get(main)->click();
            break;
        case K::Square:
            if (action.c)
                emit ProjectorForm().img(action.a, action.b)->Click();
            else
                main.imgSquare_Click(action.a, action.b);
            break;
        case K::Key:
            type(action.b ? static_cast<QWidget*>(&ProjectorForm()) : &main, action.a);
            break;
        case K::Option:
            if (action.a == 0)
                main.optGameType[action.b]->click();
            else if (action.a == 1)
                main.optGridControl[action.b]->click();
            else if (action.a == 2)
                main.optPlayers[action.b]->click();
            else if (action.a == 3)
                main.optGameEnds[action.b]->click();
            else if (action.a == 4)
                Vb::setListIndex(main.cboAutoContinue, action.b);
            else
                Vb::setListIndex(main.cbxScore[std::size_t(action.a - 5)], action.b);
            break;
        case K::Check: {
            QCheckBox* boxes[]
                = { main.chkIncorrectPenalty, main.chkAnimation, main.chkHideQuestion, main.chkExtKeyboardCtrl };
            boxes[action.a]->click();
            break;
        }
        case K::Score:
            scoreButton(main, action.a, action.b, action.c)->click();
            break;
        case K::ClearScores:
            main.fileClearAllScores->trigger();
            break;
        case K::LoadList:
            main.cboList_DropDown();
            Vb::setListIndex(main.cboList, main.cboList->findText(QString::fromLatin1(SetNames[action.a])));
            break;
        case K::LoadFile:
            dialogs->answerFile(action.a < 0 ? ScriptedDialogs::cancelled()
                                             : ScriptedDialogs::chosen({ programDir() + QStringLiteral("/Trivia Sets/")
                                                 + QString::fromLatin1(SetNames[action.a]) + QStringLiteral(".txt") }));
            main.btnSelectGame->click();
            break;
        case K::ProgressDialog: {
            auto* dialog = static_cast<frmGameInProgress*>(loadedForm(frmGameInProgress::FormName));
            leaveDialog(dialog, dialog->btnCancel, dialog->btnReset, action.a);
            break;
        }
        case K::OpenNames:
            emit main.lblPlayer1[action.a]->DblClick();
            break;
        case K::CloseNames: {
            auto* names = static_cast<frmPlayerNames*>(loadedForm(frmPlayerNames::FormName));
            leaveDialog(names, names->btnOK, names->btnCancel, action.a);
            break;
        }
        case K::HiddenQuestion: {
            auto* window = static_cast<frmHideQuestion*>(loadedForm(QStringLiteral("frmHideQuestion")));
            (action.a ? window->btnIncorrect : window->btnCorrect)->click();
            break;
        }
        case K::Wait:
            if (m_realTime) {
                m_waited += action.a;
                QEventLoop loop;
                QTimer::singleShot(action.a, &loop, &QEventLoop::quit);
                loop.exec();
            } else {
                clock().advance(action.a);
            }
            break;
        case K::OpenDialog:
            dialogTable()[action.a].open(main);
            break;
        case K::LeaveDialog: {
            QWidget* dialog = loadedForm(QString::fromLatin1(dialogTable()[action.a].name));
            // The editor asks about a set it counts as changed; the operator keeps the file.
            if (auto* editor = dynamic_cast<frmEditor*>(dialog); editor && editor->mblnSetChanged)
                boxes->expect(QStringLiteral("save the changes"), vbNo);
            dialogTable()[action.a].leave(dialog, action.b);
            break;
        }
        case K::RingIn: {
            // The press comes in on its path; the interface the run was set up with stays.
            const std::int16_t interface = Module1.gintSerialComm;
            const bool reached = ringIns.ringIn(main, static_cast<RingInPath>(action.a), action.b);
            Module1.gintSerialComm = interface;
            if (!reached)
                return ringIns.lostPress;
            break;
        }
        case K::DesktopClose:
            CloseByDesktop(QString::fromLatin1(DesktopClosable[action.a]));
            break;
        case K::Focus:
            focusTarget(main, action.a)->setFocus();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return {};
    }

    // Milliseconds until the next tick of a timer of the show (-1: none runs). With the
    // real timers the wait is a guess: a short one, or one as long as a step of the show.
    int untilNextShowTick(frmMain& main)
    {
        std::int64_t next = -1;
        for (const NamedTimer& named : timers()) {
            VbTimer* timer = named.get(main);
            if (!timer || !timer->isRunning())
                continue;
            const std::int64_t due = m_realTime ? std::min(timer->Interval(), 1000) : clock().untilTick(timer);
            if (due >= 0 && (next < 0 || due < next))
                next = due;
        }
        return static_cast<int>(next);
    }

    // The rules of a sound show, checked after each action.
    QString checkRules(frmMain& main, const Action& action, const Snapshot& before, const Snapshot& after)
    {
        using K = Action::Kind;
        const int n = after.gridSize;
        // Squares: owned only by players; nothing outside the board.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                const int owner = after.board[r][c];
                if (owner < 0 || owner > 3 || ((r >= n || c >= n) && owner != 0))
                    return QStringLiteral("board: square %1%2 owned by %3").arg(r).arg(c).arg(owner);
            }

        const bool wiped = std::all_of(after.scores.begin(), after.scores.end(), [](int s) { return s == 0; })
            && std::all_of(after.board.begin(), after.board.end(),
                [](const auto& row) { return std::all_of(row.begin(), row.end(), [](int o) { return o == 0; }); });
        struct {
            int row = -1;
            int column = -1;
            int player = 0;
        } claim;
        int claims = 0;
        m_claimedBy = 0;
        m_undoneBy = 0;
        const bool mayWipe = action.kind == K::LoadList || action.kind == K::LoadFile || action.kind == K::Option
            || action.kind == K::ClearScores || action.kind == K::ProgressDialog
            || (action.kind == K::Button && action.a == 3) || (action.kind == K::Wait && before.winnerPending);
        std::array<std::int64_t, 3> expected { before.scores[0], before.scores[1], before.scores[2] };
        if (mayWipe && wiped) {
            m_last = {};
        } else {
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    const int was = before.board[r][c];
                    const int now = after.board[r][c];
                    if (was == now)
                        continue;
                    if (was == 0) {
                        ++claims;
                        if (now != before.current || now > before.players || !before.selectable || before.gameOver)
                            return QStringLiteral("claim: square %1%2 went to player %3; current %4 of %5, "
                                                  "selectable %6, game over %7")
                                .arg(r)
                                .arg(c)
                                .arg(now)
                                .arg(before.current)
                                .arg(before.players)
                                .arg(before.selectable)
                                .arg(before.gameOver);
                        const std::int32_t points = claimPoints(after, r, c);
                        expected[now - 1] += points;
                        m_claimedBy = now;
                        claim = { r, c, now };
                        m_last = { r, c, now, points, before.question };
                    } else if (now == 0 && r == m_last.row && c == m_last.column && was == m_last.player) {
                        if (isTrivia(before.gameType) && before.question > m_last.question)
                            return QStringLiteral("undo: the claim on question %1 taken back under question %2")
                                .arg(m_last.question)
                                .arg(before.question);
                        expected[was - 1] -= m_last.points;
                        m_last = {};
                        m_undoneBy = was;
                    } else {
                        return QStringLiteral("board: square %1%2 changed from %3 to %4")
                            .arg(r)
                            .arg(c)
                            .arg(was)
                            .arg(now);
                    }
                }
            if (claims > 1)
                return QStringLiteral("claim: %1 squares in one action").arg(claims);
            const KeyRoute route = action.kind == K::Key ? routeOf(action, before) : KeyRoute::Board;
            const bool incorrect = (action.kind == K::Button && action.a == 10)
                || (action.kind == K::HiddenQuestion && action.a == 1) || route == KeyRoute::Incorrect
                || (action.kind == K::Key && route == KeyRoute::Board && (action.a == 'n' || action.a == 'N')
                    && before.keyControl && before.gameType >= 3 && before.incorrectShown);
            if (incorrect && before.penalty && before.current >= 1 && before.current <= 3)
                expected[before.current - 1] -= 100;
            if (action.kind == K::Score) {
                const std::int64_t v = before.scores[action.a - 1] + (action.c ? 1 : -1) * ScoreSteps[action.b];
                if (action.c ? v < 1000000 : v >= -999999)
                    expected[action.a - 1] = v;
            }
            for (int p = 0; p < 3; ++p)
                if (after.scores[p] != expected[p])
                    return QStringLiteral("scores: player %1 has %2, the ledger says %3")
                        .arg(p + 1)
                        .arg(after.scores[p])
                        .arg(expected[p]);
        }

        // A square no flip is working on stands at its laid-out size on both boards.
        if (const Board::GridSpec* grid = Board::GridSpecFor(n)) {
            frmFSMain* fs = Module1.gblnProjectorActive ? LoadedProjectorForm() : nullptr;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    if (!main.tmrFlipPlayerPiece->Enabled() && main.img(r, c)->Height() != grid->height)
                        return QStringLiteral("layout: square %1%2 is %3 high")
                            .arg(r)
                            .arg(c)
                            .arg(main.img(r, c)->Height());
                    if (fs && !fs->tmrFSFlipPlayerPiece->Enabled() && fs->img(r, c)->Height() != grid->fsHeight)
                        return QStringLiteral("layout: projector square %1%2 is %3 high")
                            .arg(r)
                            .arg(c)
                            .arg(fs->img(r, c)->Height());
                }
        }

        // A free square shows no piece once no animation works on the board.
        if (!main.tmrFlipPlayerPiece->Enabled() && !main.tmrAnswer->Enabled()) {
            const qint64 pieces[] = { main.imgXa->Picture().cacheKey(), main.imgXb->Picture().cacheKey(),
                main.imgOa->Picture().cacheKey(), main.imgOb->Picture().cacheKey(), main.imgTa->Picture().cacheKey(),
                main.imgTb->Picture().cacheKey() };
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    if (after.board[r][c] == 0
                        && std::find(std::begin(pieces), std::end(pieces), main.img(r, c)->Picture().cacheKey())
                            != std::end(pieces))
                        return QStringLiteral("board: free square %1%2 shows a piece").arg(r).arg(c);
        }

        // After game over nothing reopens, and the winner text shows over no running game.
        if (after.gameOver) {
            for (QPushButton* b :
                { main.btnUndo, main.btnContinue, main.btnNextPlayer, main.btnEndGame, main.btnReset })
                if (b->isEnabled())
                    return QStringLiteral("game over: %1 enabled").arg(b->objectName());
        }
        if (isVisibleFlag(main.lblWinner)) {
            if (Module1.gblnSquareSelectable || Module1.gblnGameInProgress || main.btnStart->isEnabled()
                || isVisibleFlag(main.picQuestion) || isVisibleFlag(main.btnQuestionCorrect))
                return QStringLiteral("winner: a game runs under the winner text");
        }

        // No silent dead end: a question waiting for a judgement, or a board open with
        // nobody to claim, leaves some enabled control to move the show on.
        if (main.isEnabled() && !isVisibleFlag(main.picStandby) && !after.gameOver) {
            const bool question = (isVisibleFlag(main.picQuestion) || isVisibleFlag(main.picQuestionPicture)
                                      || isVisibleFlag(main.picSound))
                && !main.tmr5QuestionTimer->Enabled();
            const bool nobodyToClaim = after.selectable && !(after.current >= 1 && after.current <= after.players);
            if (question && !questionMovesOn(main))
                return QStringLiteral("dead end: a question waits with nobody to let in or judge");
            if (nobodyToClaim && !canMoveOn(main))
                return QStringLiteral("dead end: nobody can claim");
        }

        if (claims == 1) {
            if (const QString broken = checkClaimOutcome(before, after, claim.row, claim.column); !broken.isEmpty())
                return broken;
        } else if (!before.gameOver && after.gameOver && !(action.kind == K::Button && action.a == 2)
            && !(action.kind == K::Wait && before.bonusShown && before.gameEnds)) {
            return QStringLiteral("game over: without a claim or End Game");
        }
        followTurn(action, before);
        // A reset board has no question to judge: an answer window left up would judge one.
        if (m_boardReset)
            for (const char* name : { "frmHideQuestion", "frmFSHideQuestion" })
                if (const QWidget* window = loadedForm(QString::fromLatin1(name)); window && window->isVisible())
                    return QStringLiteral("reset: %1 is up over the reset board").arg(QString::fromLatin1(name));
        // A ring-in left unjudged is over with the game.
        if (after.gameOver && !before.gameOver)
            m_turn.answering = 0;
        if (!main.tmrAutoContinue->Enabled())
            m_autoArmed = false;
        noteAutoContinue(main);
        if (const QString broken = checkTurn(main, action, before, after); !broken.isEmpty())
            return broken;
        if (const QString broken = checkWindowsAndFloor(main); !broken.isEmpty())
            return broken;
        if (action.kind == K::Key)
            if (const QString broken = checkCoveredKey(action, before, after); !broken.isEmpty())
                return broken;
        if (const QString broken = checkCrossings(main, action, before, after); !broken.isEmpty())
            return broken;
        return checkProjector(main, after);
    }

    // After a claim the game is over exactly when the claim finished a row in a "Finish
    // Row." game, or filled the board.
    static QString checkClaimOutcome(const Snapshot& before, const Snapshot& after, int row, int column)
    {
        const bool lined = linesThrough(after.board, after.gridSize, row, column) > 0;
        const bool over = (lined && before.gameEnds) || boardFull(after);
        if (!before.gameOver && after.gameOver != over)
            return QStringLiteral("game over: %1 after a claim %2 a line, game ends at a finished row %3, board %4")
                .arg(after.gameOver ? QStringLiteral("shown") : QStringLiteral("not shown"))
                .arg(lined ? QStringLiteral("finishing") : QStringLiteral("without"))
                .arg(before.gameEnds)
                .arg(boardFull(after) ? QStringLiteral("full") : QStringLiteral("not full"));
        return {};
    }

    // The turn after the action, as the rules give it: each step of the action that moves
    // the turn, in the order the game runs them. Claims and undos come from the board's
    // ledger; the steps of time come from the timers' ticks (timerTicked).
    void followTurn(const Action& action, const Snapshot& before)
    {
        using K = Action::Kind;
        const int type = before.gameType;
        const int players = before.players;
        m_turn.rang = 0;
        m_skipped = false;
        // In Trivia Modes A and B the name panel marks the ring-in of the holder of the
        // turn; it does not go with the turn.
        const auto passOn = [&](int count) {
            if ((type == 3 || type == 4) && TurnModel::isPlayer(m_turn.lamp))
                m_turn.answering = 0;
            m_turn.passOn(count);
        };
        const auto judged = [&](bool correct) {
            if (correct) {
                // After a skip in Trivia Mode B the player whose lamp is lit claims.
                if (type == 4 && !TurnModel::isPlayer(m_turn.holder))
                    m_turn.holder = TurnModel::isPlayer(m_turn.lamp) ? m_turn.lamp : m_turn.lamp < 0 ? -1 : 0;
                if (type == 5)
                    m_turn.boxes = 0;
                m_shown = -1;
            } else if (type == 5) {
                m_turn.holder = 0;
                m_turn.boxes = 0;
            } else {
                passOn(players);
            }
            // The judgement ends what the name panel marked, in every Trivia mode.
            if (isTrivia(type))
                m_turn.answering = 0;
        };
        const auto skipped = [&] {
            // A skip while a claim's steps run waits for them: nothing happens.
            if (before.claimRunning)
                return;
            // The ring-in it leaves unjudged is over.
            m_turn.answering = 0;
            if (type == 5)
                m_turn.boxes = 0;
            if (type != 3)
                m_turn.holder = 0;
            m_shown = -1;
            m_skipped = true;
        };
        const auto continued = [&] {
            m_autoArmed = false;
            if (isTrivia(type) && m_cursor + 1 < before.questionCount) {
                ++m_cursor;
                m_shown = m_cursor;
            }
        };
        const auto resetShow = [&] {
            m_turn.resetBoard();
            m_cursor = 0;
            m_shown = -1;
            m_autoArmed = false;
            m_boardReset = true;
        };
        switch (action.kind) {
        case K::Button:
            switch (action.a) {
            case 0: // Start: player 1 holds the turn, lamp and all
                if (!isTrivia(type)) {
                    m_turn.giveTurn(1);
                } else if (before.setLoaded) {
                    m_cursor = 0;
                    m_shown = 0;
                    if (type == 5)
                        m_turn.holder = 0;
                    else
                        m_turn.giveTurn(1);
                }
                break;
            case 1:
                continued();
                break;
            case 2:
                if (!before.standby)
                    m_shown = -1;
                break;
            case 3:
                if (before.setLoaded)
                    resetShow();
                break;
            case 4:
                passOn(players);
                break;
            case 5:
                skipped();
                break;
            case 7:
                m_turn.boxes = 0;
                break;
            case 8:
                m_turn.boardShown(before.portOpen, before.comPort);
                break;
            case 9:
            case 10:
                judged(action.a == 9);
                break;
            case 11:
            case 12:
            case 13:
                pressed(RingInPath::ManualButton, action.a - 10, before);
                break;
            default:
                break;
            }
            break;
        case K::Key: {
            if (const KeyRoute route = routeOf(action, before); route != KeyRoute::Board) {
                if (route != KeyRoute::Nothing)
                    judged(route == KeyRoute::Correct);
                break;
            }
            const int key = action.a;
            if (key >= '1' && key <= '3')
                pressed(RingInPath::KeyboardKey, key - '0', before);
            if (before.keyControl) {
                if (key == 14 && before.nextUsable)
                    passOn(players);
                else if (key == 19 && before.skipUsable)
                    skipped();
            }
            if (before.keyControl && isTrivia(type)) {
                const int upper = key >= 'a' && key <= 'z' ? key - 32 : key;
                if (upper == 'Y' && before.correctShown)
                    judged(true);
                else if (upper == 'N' && before.incorrectShown)
                    judged(false);
                else if (upper == 'C' && before.continueEnabled && before.hoskEmpty)
                    continued();
            }
            // Enter with no square typed passes the turn while the board takes a claim.
            if (key == 13 && before.selectable && !before.standby && before.squareEntry.isEmpty())
                passOn(players);
            break;
        }
        case K::Option:
            if (action.a == 0) {
                // During a game another type asks first. Otherwise the loaded set is dropped,
                // and a Challenge game's open board, which a Trivia game must not inherit.
                if (!before.inProgress && (before.setLoaded || (before.selectable && isTrivia(action.b + 1))))
                    resetShow();
            } else if (action.a == 1) {
                m_turn.scoresCleared();
                m_turn.lamp = 3;
                passOn(players); // back to player 1, passed on from player 3
            } else if (action.a == 2 && action.b == 0
                && (m_turn.holder == 3 || (type == 4 && m_turn.holder == 0 && m_turn.lamp == 3))) {
                // Player 3 leaves the game: the turn passes on from player 3, also when a skip
                // in Trivia Mode B left it with nobody but the lamp with player 3.
                m_turn.lamp = 3;
                passOn(2);
            }
            break;
        case K::Score: {
            const std::int64_t v = before.scores[action.a - 1] + (action.c ? 1 : -1) * ScoreSteps[action.b];
            if (action.c ? v < 1000000 : v >= -999999)
                m_turn.consolesTold(before.portOpen, before.comPort);
            break;
        }
        case K::ClearScores:
            m_turn.scoresCleared();
            break;
        case K::LoadList:
        case K::LoadFile:
            resetShow();
            if (action.kind == K::LoadFile && action.a >= 0) {
                m_turn.boxes = TurnModel::bit(1);
                m_turn.boardShown(before.portOpen, before.comPort);
            }
            break;
        case K::ProgressDialog:
            // "Reset" starts the new type afresh, with or without a set.
            if (action.a == 1)
                resetShow();
            break;
        case K::HiddenQuestion:
            judged(action.a == 0);
            break;
        case K::RingIn:
            pressed(static_cast<RingInPath>(action.a), action.b, before);
            break;
        default:
            break;
        }
        if (m_claimedBy) {
            if (type == 1 || type == 3) {
                passOn(players);
            } else if (type == 5) {
                // The floor ends with the claim, and a ring-in that was never judged with it.
                m_turn.holder = 0;
                m_turn.boxes = 0;
                m_turn.answering = 0;
            }
            m_shown = -1;
        }
        if (m_undoneBy) {
            // The claim's turn comes back to the claimer; in Trivia Mode C the claimer gets
            // the floor back for the corrected claim.
            if (type == 1 || type == 3) {
                m_turn.giveTurn(m_undoneBy);
            } else if (type == 5) {
                m_turn.holder = m_undoneBy;
                m_turn.boxes |= TurnModel::bit(m_undoneBy);
            }
            if (isTrivia(type))
                m_autoArmed = false;
        }
    }

    // A press of slot on path, by the rules of the path's gate. The keys and the buzzers
    // ring in only while nobody holds the turn, and the keys and the wireless buzzers only
    // while no window covers the main window; the manual buttons of Trivia Mode C
    // whoever holds the floor; the consoles and the box on an armed buzzer. In the Trivia
    // modes every path needs a question shown (the notice and a skipped question are
    // none), and in Trivia Modes A and B nobody rings in over the holder of the turn;
    // nobody rings in for a player the game does not have, nor under the winner display.
    void pressed(RingInPath path, int slot, const Snapshot& before)
    {
        const int type = before.gameType;
        const bool inGame = slot <= before.players && !before.gameOver;
        const bool question = isTrivia(type) && m_shown >= 0 && !before.noticeShown;
        const bool free = !TurnModel::isPlayer(m_turn.holder);
        const bool keyGate = question && free && !before.standby;
        // A key typed into the main window while a window covers it is that window's.
        const bool typedGate = keyGate && before.mainEnabled;
        const bool serial = path == RingInPath::SerialConsole || path == RingInPath::BoxReader;
        bool rings = false;
        switch (path) {
        case RingInPath::Transceiver:
            rings = keyGate && before.mainVisible && before.mainEnabled;
            break;
        case RingInPath::KeyboardKey:
            rings = typedGate;
            break;
        case RingInPath::RemoteKey:
            rings = typedGate && type == 5;
            break;
        case RingInPath::ManualButton:
            rings = type == 5 && question;
            break;
        case RingInPath::SerialConsole:
        case RingInPath::BoxReader:
            rings = before.armed[std::size_t(slot - 1)] && (isTrivia(type) ? question && (type == 5 || free) : true);
            break;
        }
        rings = rings && inGame;
        // The serial paths write the status line as they read, whether or not it selects.
        if (serial)
            m_turn.status.reset();
        // In Trivia Mode B the player who rings in while nobody holds the turn takes it.
        if (rings)
            m_turn.ringIn(slot, type == 4 && free);
        if (rings && path == RingInPath::BoxReader)
            m_turn.status = TurnModel::selected(slot);
        // The wireless station makes the player of a remote key current in every game
        // type; in Trivia Mode B, with nobody holding the turn, as a passing does.
        if (path == RingInPath::RemoteKey && typedGate && inGame) {
            if (type == 4)
                m_turn.giveTurn(slot);
            else
                m_turn.holder = slot;
        }
    }

    // The steps of time the rules follow: the next question by auto-continue (only one
    // the rules started, and only after the chosen setting's time), and the end of the
    // winner display, which resets the board. The consoles' poll rewrites the status line.
    void timerTicked(frmMain& main, VbTimer* timer)
    {
        if (timer == main.tmrAutoContinue) {
            if (!m_autoArmed)
                return; // a tick the rules never started: no question may follow
            m_autoArmed = false;
            if (m_clock) {
                const std::int64_t ran = m_clock->lastRun(timer);
                if (ran != m_autoExpectMs && m_tickBroken.isEmpty())
                    m_tickBroken = QStringLiteral("auto-continue: the next question came %1 ms after the step "
                                                  "that started it; the setting chosen then was %2 ms")
                                       .arg(ran)
                                       .arg(m_autoExpectMs);
            }
            if (!Show::State().gameOverShown && m_cursor + 1 < Module1.gintGameQuestionCount) {
                ++m_cursor;
                m_shown = m_cursor;
            }
        } else if (timer == main.tmrWinner) {
            m_turn.resetBoard();
            m_cursor = 0;
            m_shown = -1;
            m_winnerEnded = true;
            m_boardReset = true;
        } else if (timer == main.tmrMainTimer) {
            m_turn.status.reset();
        } else if (timer == main.tmrRotate) {
            m_turn.lamp = -1;
            m_turn.status.reset();
        } else {
            noteAutoContinue(main);
        }
    }

    // An auto-continue the show started: with the interval of the setting chosen in the
    // list, never with "User Advances".
    void noteAutoContinue(frmMain& main)
    {
        if (!main.tmrAutoContinue->Enabled())
            return;
        // A step that starts it again while it runs starts its count afresh, also at the
        // same moment with another interval.
        const std::int64_t from = m_clock ? m_clock->countStart(main.tmrAutoContinue) : -1;
        if (m_autoArmed && from == m_autoFrom && main.tmrAutoContinue->Interval() == m_autoInterval)
            return;
        m_autoInterval = main.tmrAutoContinue->Interval();
        m_autoArmed = true;
        m_autoFrom = from;
        const int choice = main.cboAutoContinue->currentIndex();
        m_autoExpectMs = (choice + 3) * 1000;
        if (!m_tickBroken.isEmpty())
            return;
        if (choice < 0 || choice > 2)
            m_tickBroken = QStringLiteral("auto-continue: started while \"%1\" is chosen")
                               .arg(main.cboAutoContinue->currentText());
        else if (main.tmrAutoContinue->Interval() != m_autoExpectMs)
            m_tickBroken = QStringLiteral("auto-continue: interval %1 ms, the chosen setting is %2 ms")
                               .arg(main.tmrAutoContinue->Interval())
                               .arg(m_autoExpectMs);
    }

    // What the show displays of the turn.
    static TurnView viewOf(frmMain& main)
    {
        static const QImage red = solid(Qt::red).toImage();
        const auto isRed = [](const Controls::PictureBoxControl* box) {
            return box && !box->Picture().isNull() && box->Picture().toImage() == red;
        };
        const auto pieceOf = [&main](const Controls::ImageControl* corner) {
            const Controls::ImageControl* pieces[] = { main.imgXa, main.imgOa, main.imgTa };
            for (int p = 1; p <= 3; ++p)
                if (shows(corner, pieces[p - 1]))
                    return p;
            return 0;
        };
        TurnView view;
        view.current = Module1.gintCurrentPlayer;
        view.lights = { Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3 };
        const Controls::PictureBoxControl* names[] = { main.picPlayer1, main.picPlayer2, main.picPlayer3 };
        frmFSMain* fs = Module1.gblnProjectorActive ? LoadedProjectorForm() : nullptr;
        view.projector = fs != nullptr;
        for (int p = 1; p <= 3; ++p) {
            const std::size_t i = std::size_t(p - 1);
            view.redBoxes[i] = isRed(main.scoreBox(p));
            view.namesLit[i] = isRed(names[i]);
            view.projectorNamesLit[i] = fs && isRed(fs->picPlayer[i]);
            view.labelColours[i] = main.scoreLabel(p)->BackColor();
        }
        view.status = main.lblStatusBar->Caption();
        view.corner = pieceOf(main.imgHoskEntry);
        view.projectorCorner = fs ? pieceOf(fs->imgHoskEntry) : 0;
        return view;
    }

    // The turn, the lamps, the boards and the question cursor against what the rules
    // give; a press's gate, the notice and the floor of Trivia Mode C.
    QString checkTurn(frmMain& main, const Action& action, const Snapshot& before, const Snapshot& after)
    {
        if (!m_tickBroken.isEmpty())
            return m_tickBroken;
        // A skip with a next question to show starts auto-continue, unless the operator
        // advances (one started before goes on).
        if (m_skipped && isTrivia(before.gameType)) {
            const bool due = main.cboAutoContinue->currentIndex() < 3 && m_cursor + 1 < before.questionCount;
            if (due ? !after.autoPending : after.autoPending && !before.autoPending)
                return QStringLiteral("auto-continue: %1 after a skip with \"%2\" chosen")
                    .arg(after.autoPending ? QStringLiteral("runs") : QStringLiteral("does not run"),
                        main.cboAutoContinue->currentText());
        }
        if (const QString differs = m_turn.differences(viewOf(main)); !differs.isEmpty()) {
            QString context;
            if (action.kind == Action::Kind::RingIn
                || (action.kind == Action::Kind::Key && action.a >= '1' && action.a <= '3')) {
                context = QStringLiteral(" (a question %1, the turn %2, the notice %3, buzzer armed %4)")
                              .arg(m_shownBefore >= 0 ? QStringLiteral("shown") : QStringLiteral("not shown"))
                              .arg(before.current)
                              .arg(before.noticeShown ? QStringLiteral("up") : QStringLiteral("down"))
                              .arg(action.kind == Action::Kind::RingIn && action.b >= 1 && action.b <= 3
                                      ? before.armed[std::size_t(action.b - 1)]
                                      : false);
            }
            return QStringLiteral("turn: in game type %1 after %2: %3%4")
                .arg(before.gameType)
                .arg(describe(action), differs, context);
        }
        // The winner display's end leaves a fresh board whose game options the operator can change.
        if (m_winnerEnded) {
            for (QRadioButton* option :
                { main.optGameType[0], main.optGameType[4], main.optGridControl[0], main.optPlayers[0] })
                if (!Controls::isEnabledFlag(option))
                    return QStringLiteral("options: \"%1\" disabled after the winner display").arg(option->text());
        }
        if (after.question != m_cursor)
            return QStringLiteral("cursor: at %1 after %2, the rules give %3")
                .arg(after.question)
                .arg(describe(action))
                .arg(m_cursor);
        if (after.notice && after.answerButtons)
            return QStringLiteral("notice: Correct and Incorrect show under the questions-left notice");
        if (after.gameType == 5 && after.answerButtons && !after.gameOver
            && !(after.current >= 1 && after.current <= after.players))
            return QStringLiteral("floor: Correct and Incorrect show while player %1 of %2 holds the floor")
                .arg(after.current)
                .arg(after.players);
        return {};
    }

    // No window left open has lost the step that would close it, no board stays
    // disabled with nothing over it, and nobody outside the game holds the floor.
    static QString checkWindowsAndFloor(frmMain& main)
    {
        const auto up = [](const char* name) {
            const QWidget* w = loadedForm(QString::fromLatin1(name));
            return w && w->isVisible();
        };
        const auto timerRuns = [](const char* name) {
            const VbTimer* t = popupTimer(QString::fromLatin1(name));
            return t && t->Enabled();
        };
        for (const char* popup : { "frmCorrectSWF", "frmIncorrectSWF" })
            if (up(popup) && !timerRuns(popup))
                return QStringLiteral("window: %1 is up without its timer").arg(QString::fromLatin1(popup));
        if (auto* qpx = qobject_cast<frmQPX*>(loadedForm(frmQPX::FormName));
            qpx && qpx->isVisible() && !qpx->tmrQPXPicture->Enabled() && !usable(qpx->btnStopVideo))
            return QStringLiteral("window: the Showcue window is up with neither its hold time nor its stop button");
        if (up("frmBonus") && !main.tmrBonus->Enabled())
            return QStringLiteral("window: the bonus is up without the bonus timer");
        const char* const twins[][2]
            = { { "frmFSCorrectSWF", "frmCorrectSWF" }, { "frmFSIncorrectSWF", "frmIncorrectSWF" },
                  { "frmFSQPX", "frmQPX" }, { "frmFSHideQuestion", "frmHideQuestion" }, { "frmFSBonus", "frmBonus" } };
        for (const auto& twin : twins)
            if (up(twin[0]) && !up(twin[1]))
                return QStringLiteral("window: %1 is up without %2")
                    .arg(QString::fromLatin1(twin[0]), QString::fromLatin1(twin[1]));
        if (!main.isEnabled()) {
            bool covered = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                covered = covered
                    || (w->isVisible() && w != &main && w != LoadedProjectorForm()
                        && !w->objectName().startsWith(QStringLiteral("frmFS")));
            if (!covered)
                return QStringLiteral("window: the main window is disabled with no window over it");
        }
        const int holder = Module1.gintCurrentPlayer;
        if (holder < 0 || holder > Module1.gintPlayers)
            return QStringLiteral("floor: player %1 holds it in a game of %2").arg(holder).arg(Module1.gintPlayers);
        return {};
    }

    // A key typed into a covered board opens no window through the board, and a judging key
    // the answer window answered closes it.
    static QString checkCoveredKey(const Action& action, const Snapshot& before, const Snapshot& after)
    {
        const KeyRoute route = routeOf(action, before);
        if (route == KeyRoute::Board)
            return {};
        const bool judged = route != KeyRoute::Nothing;
        if (judged && openForm("frmHideQuestion"))
            return QStringLiteral("covered key: the answer window stays after %1").arg(describe(action));
        // A judgement brings its animation with the Animation option.
        const QStringList animations { QStringLiteral("frmCorrectSWF"), QStringLiteral("frmFSCorrectSWF"),
            QStringLiteral("frmIncorrectSWF"), QStringLiteral("frmFSIncorrectSWF") };
        for (const QString& name : after.windowsShown)
            if (!before.windowsShown.contains(name) && !(judged && animations.contains(name)))
                return QStringLiteral("covered key: %1 under %2 opened %3")
                    .arg(describe(action), before.lastCover, name);
        return {};
    }

    // Letter "a" shows a picture and "b" plays a video in the Showcue window.
    void giveLetterKeysMedia()
    {
        const QString picture = programDir() + QStringLiteral("/cue.bmp");
        QImage(8, 8, QImage::Format_RGB32).save(picture, "BMP");
        const QString video = programDir() + QStringLiteral("/cue.mpg");
        QFile f(video);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        for (int set = 1; set <= 3; ++set) {
            Module1.gstrSoundEffects[set]['a' - 88] = picture;
            Module1.gstrSoundEffects[set]['b' - 88] = video;
        }
        Module1.gintQPXPictureTimer = 5;
        if (Module1.gintSoundSet < 1 || Module1.gintSoundSet > 3)
            Module1.gintSoundSet = 1;
    }

    // What a step of the show that falls due under another, or under a dialog, must
    // leave: dialogs keep the boards disabled; a question waiting for a ring-in or a
    // judgement shows on both boards with a way on; a later question ends the undo of an
    // earlier claim; a board open for a claim has a player to make it.
    QString checkCrossings(frmMain& main, const Action& action, const Snapshot& before, const Snapshot& after)
    {
        frmFSMain* fs = Module1.gblnProjectorActive ? LoadedProjectorForm() : nullptr;
        QString cover;
        for (const char* name : CoveringWindows)
            if (openForm(name))
                cover = QString::fromLatin1(name);
        if (!cover.isEmpty() && (main.isEnabled() || (fs && fs->isEnabled())))
            return QStringLiteral("cover: %1 is open over an enabled %2")
                .arg(cover, main.isEnabled() ? QStringLiteral("main window") : QStringLiteral("projector board"));

        // The question the rules show: from Start, Continue or auto-continue until a claim,
        // a correct answer, a skip, the game's end or a new set.
        const bool trivia = isTrivia(after.gameType);
        const bool started = !main.btnStart->isEnabled();
        const int m_waiting = trivia && after.setLoaded && !after.gameOver ? m_shown : -1;
        if (m_waiting >= 0 && !isVisibleFlag(main.picStandby) && !main.tmr5QuestionTimer->Enabled()) {
            const bool onMain = isVisibleFlag(main.picQuestion) || isVisibleFlag(main.picQuestionPicture)
                || isVisibleFlag(main.picSound);
            const bool onProjector = !fs || isVisibleFlag(fs->picQuestion) || isVisibleFlag(fs->picQuestionPicture)
                || isVisibleFlag(fs->picSound);
            if (!onMain || !onProjector)
                return QStringLiteral("question: %1 waits hidden on the %2")
                    .arg(m_waiting)
                    .arg(onMain ? QStringLiteral("projector board") : QStringLiteral("main board"));
            const QString text = Module1.gudtGameQuestions[m_waiting].questionText();
            if (isVisibleFlag(main.picQuestion) && main.lblQuestion->Caption() != text)
                return QStringLiteral("question: %1 waits, the board shows \"%2\"")
                    .arg(m_waiting)
                    .arg(main.lblQuestion->Caption().simplified());
            if (fs && isVisibleFlag(fs->picQuestion) && fs->lblQuestion->Caption() != text)
                return QStringLiteral("question: %1 waits, the projector shows \"%2\"")
                    .arg(m_waiting)
                    .arg(fs->lblQuestion->Caption().simplified());
            if (cover.isEmpty() && !questionMovesOn(main))
                return QStringLiteral("question: %1 waits with nobody to let in or judge").arg(m_waiting);
        }

        if (trivia && m_last.row >= 0 && after.question > m_last.question && usable(main.btnUndo)
            && Module1.gintUndoPlayer != 0)
            return QStringLiteral("undo: enabled for the claim on question %1 under question %2")
                .arg(m_last.question)
                .arg(after.question);

        // A skip leaves nobody holding the turn in Trivia Modes B and C: the board waits for
        // the next judged answer (or Next Player) to give it a player.
        if (after.selectable && !after.gameOver && after.gameType != 5 && after.gameType != 4 && started
            && !(after.current >= 1 && after.current <= after.players))
            return QStringLiteral("turn: the board is open and player %1 of %2 holds the turn")
                .arg(after.current)
                .arg(after.players);
        return {};
    }

    // A waiting question moves on when a player can be let in or judged, or the next
    // question can come; Skip alone is no way on.
    bool questionMovesOn(frmMain& main) const
    {
        const Snapshot now = snapshot(main, m_covers);
        if (usable(main.btnQuestionCorrect) || usable(main.btnQuestionIncorrect) || usable(main.btnContinue)
            || now.autoPending || now.notice || now.gateOpen)
            return true;
        if (now.selectable && now.current >= 1 && now.current <= now.players)
            return true;
        // The manual buttons of Trivia Mode C let a player in whoever holds the floor.
        if (now.gameType == 5 && questionOnBoard(main))
            for (int i = 0; i < now.players; ++i)
                if (usable(main.btnSelectPlayer[std::size_t(i)]))
                    return true;
        const QWidget* hidden = loadedForm(QStringLiteral("frmHideQuestion"));
        return hidden && hidden->isVisible();
    }

    static bool canMoveOn(frmMain& main)
    {
        if (usable(main.btnQuestionCorrect) || usable(main.btnQuestionIncorrect) || usable(main.btnSkipQuestion)
            || usable(main.btnContinue) || usable(main.btnNextPlayer) || main.tmrAutoContinue->Enabled())
            return true;
        if (Module1.gintGameType == 5)
            for (int i = 0; i < Module1.gintPlayers; ++i)
                if (usable(main.btnSelectPlayer[i]))
                    return true;
        return false;
    }

    // The projector board shows what the main board shows, and takes input whenever no
    // window of the operator's covers the boards.
    QString checkProjector(frmMain& main, const Snapshot& after)
    {
        if (!Module1.gblnProjectorActive)
            return {};
        frmFSMain& fs = ProjectorForm();
        for (int p = 0; p < 3; ++p)
            if (fs.Label11[p]->Caption() != main.scoreLabel(p + 1)->Caption())
                return QStringLiteral("projector: score of player %1 is %2 on the main board, %3 on the projector")
                    .arg(p + 1)
                    .arg(main.scoreLabel(p + 1)->Caption(), fs.Label11[p]->Caption());
        if (isVisibleFlag(fs.lblWinner) != isVisibleFlag(main.lblWinner)
            || (isVisibleFlag(main.lblWinner) && fs.lblWinner->Caption() != main.lblWinner->Caption()))
            return QStringLiteral("projector: winner text differs");
        // The two boards' flips run on timers of their own: with the real timers one may end
        // a flash tick after the other, and the flash's next tick makes them alike again.
        const bool animating = main.tmrFlipPlayerPiece->Enabled() || fs.tmrFSFlipPlayerPiece->Enabled()
            || (m_realTime && main.tmrAnswer->Enabled());
        for (int r = 0; r < after.gridSize && !animating; ++r)
            for (int c = 0; c < after.gridSize; ++c) {
                const QPixmap& a = main.img(r, c)->Picture();
                const QPixmap& b = fs.img(r, c)->Picture();
                if (a.cacheKey() != b.cacheKey() && a.toImage() != b.toImage())
                    return QStringLiteral("projector: square %1%2 differs").arg(r).arg(c);
            }
        QStringList covering;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QString name = w->objectName();
            if (w->isVisible() && w != &main && w != &fs && !name.startsWith(QStringLiteral("frmFS")))
                covering << name;
        }
        if (covering.isEmpty() && !fs.isEnabled())
            return QStringLiteral("projector: disabled with no window open");
        // The audience sees the names being typed exactly while the operator types them.
        const auto shown = [](const QString& name) {
            const QWidget* w = loadedForm(name);
            return w && w->isVisible();
        };
        if (shown(frmFSPlayerNames::FormName) != shown(frmPlayerNames::FormName))
            return QStringLiteral("projector: the names twin shows while the names dialog does not, or the reverse");
        if (covering.isEmpty() && !main.isEnabled())
            return QStringLiteral("main: disabled with no window open");
        return {};
    }

    static QString lines(const std::vector<Action>& actions)
    {
        QString text;
        for (const Action& action : actions)
            text += QStringLiteral("    ") + describe(action) + QLatin1Char('\n');
        return text;
    }

    // Time passing in many small steps, as one step.
    static std::vector<Action> mergeWaits(const std::vector<Action>& list)
    {
        std::vector<Action> merged;
        for (const Action& action : list) {
            if (action.kind == Action::Kind::Wait && !merged.empty() && merged.back().kind == Action::Kind::Wait)
                merged.back().a += action.a;
            else
                merged.push_back(action);
        }
        return merged;
    }

    // The shortest list that still breaks the same rule, as the last replay performed it
    // (actions not possible at their turn drop out), replayed once more to confirm it
    // fails; empty when it does not.
    std::vector<Action> shrink(const Run& failing, const QString& rule)
    {
        const auto replay = [&](std::vector<Action>& actions, Replay how) {
            Run candidate { failing.seed, failing.projector, actions };
            m_strict = how == Replay::Strict;
            const QString broken = play(candidate, nullptr, 0);
            m_strict = false;
            actions = candidate.actions;
            return broken;
        };
        return ShrinkAndConfirm<Action>(failing.actions, rule, replay, MaxReplaysWhileShrinking, mergeWaits);
    }

    // The list as entries of the regression table below.
    static QString entries(const std::vector<Action>& actions)
    {
        static const char* const kinds[] = { "Button", "Square", "Key", "Option", "Check", "Score", "ClearScores",
            "LoadList", "LoadFile", "ProgressDialog", "OpenNames", "CloseNames", "HiddenQuestion", "RingIn",
            "DesktopClose", "Wait", "OpenDialog", "LeaveDialog", "Focus" };
        QString text;
        for (const Action& a : actions)
            text += QStringLiteral("            { K::%1, %2, %3, %4 }, // %5\n")
                        .arg(QString::fromLatin1(kinds[static_cast<int>(a.kind)]))
                        .arg(a.a)
                        .arg(a.b)
                        .arg(a.c)
                        .arg(describe(a));
        return text;
    }

    LastClaim m_last;
    RingIns ringIns;
    CoverOrder m_covers { coveringWindowNames() }; // the windows over the boards, in the order they came up
    TurnModel m_turn; // who holds the turn, by the rules
    int m_cursor = 0; // the question cursor, by the rules
    int m_shown = -1; // the question the rules show, -1 none
    int m_shownBefore = -1;
    bool m_autoArmed = false; // an auto-continue the rules started runs
    int m_autoExpectMs = 0; // its interval, by the setting chosen when it started
    std::int64_t m_autoFrom = -1; // when its count began on the virtual clock
    int m_autoInterval = 0; // the interval it runs with
    bool m_skipped = false; // the last action skipped the question
    bool m_winnerEnded = false; // the winner display ended during the last action
    bool m_boardReset = false; // the board was reset during the last action
    int m_claimedBy = 0; // the player whose claim the last action made
    int m_undoneBy = 0; // the player whose claim the last action took back
    QString m_tickBroken; // a rule a timer's tick broke during the last action
    VirtualClock* m_clock = nullptr; // the timers' clock, none with the real timers
    bool m_realTime = false;
    bool m_strict = false; // a replayed action not possible at its turn fails the replay
    std::int64_t m_waited = 0; // milliseconds of real time waited in this run
    std::int64_t m_waitBudget = 0;
};

TEST_F(RandomShow, OperatorActionsKeepTheShowSound)
{
    const int runs = environmentNumber("QUADRIVO_RANDOM_SHOW_RUNS", DefaultRuns);
    const int actions = environmentNumber("QUADRIVO_RANDOM_SHOW_ACTIONS", DefaultActionsPerRun);
    const auto firstSeed = static_cast<std::uint32_t>(environmentNumber("QUADRIVO_RANDOM_SHOW_SEED", 20261217));
    for (int i = 0; i < runs; ++i) {
        Run run;
        run.seed = firstSeed + static_cast<std::uint32_t>(i);
        std::mt19937 rng(run.seed);
        // Every game type with and without the projector board over ten seeds in a row, so
        // that a seed alone replays its run; the rest at random.
        run.projector = (run.seed / 5) % 2 == 0;
        // Start-up leaves the focus on one of the lists. Every other ten seeds the answers
        // bring their pop-ups over the boards.
        run.actions.push_back({ Action::Kind::Focus, 1 + static_cast<int>(run.seed % 3) });
        run.actions.push_back({ Action::Kind::Option, 0, static_cast<int>(run.seed % 5) });
        if ((run.seed / 10) % 2)
            run.actions.push_back({ Action::Kind::Check, 1 });
        // Trivia Mode C mostly hides the question while a player answers: the answer window
        // comes with each ring-in.
        if (run.seed % 5 == 4 && (run.seed / 10) % 4 != 3)
            run.actions.push_back({ Action::Kind::Check, 2 });
        // Mostly the small board, where rows get finished, two at a time too.
        run.actions.push_back({ Action::Kind::Option, 1, rng() % 3 ? 0 : static_cast<int>(rng() % 3) });
        run.actions.push_back({ Action::Kind::Option, 2, static_cast<int>(rng() % 2) });
        run.actions.push_back({ Action::Kind::Option, 3, static_cast<int>(rng() % 2) });
        // Scoring and bonus: high points bring the bonus display, and Continue under its
        // auto-continue.
        const auto points = [&rng] { return rng() % 2 ? 10 : static_cast<int>(rng() % 11); };
        run.actions.push_back({ Action::Kind::Option, 5, points() });
        run.actions.push_back({ Action::Kind::Option, 6, points() });
        // Every other Trivia Mode B run starts with a game the random operator seldom plays
        // out: on the small board at the most points, player 1 answers right five times and
        // the fifth claim finishes both diagonals; the bonus display shows, then Continue and
        // the auto-continue the display started meet. The operator goes on at random.
        if (run.seed % 5 == 3 && rng() % 2) {
            using K = Action::Kind;
            const std::vector<Action> prefix { { K::Option, 1, 0 }, { K::Option, 3, 1 }, { K::Option, 4, 0 },
                { K::Option, 5, 10 }, { K::Option, 6, 10 }, { K::LoadFile, 1 }, { K::Button, 0 } };
            run.actions.insert(run.actions.end(), prefix.begin(), prefix.end());
            bool first = true;
            for (const auto& [row, column] : { std::pair { 0, 0 }, { 0, 2 }, { 2, 0 }, { 2, 2 }, { 1, 1 } }) {
                if (!first) {
                    run.actions.push_back({ K::Button, 9 }); // Correct
                    run.actions.push_back({ K::Wait, 4600 }); // past the Correct pop-up
                }
                first = false;
                run.actions.push_back({ K::Square, row, column });
                run.actions.push_back({ K::Wait, 1200 }); // the flip and the flash
                if (row != 1)
                    run.actions.push_back({ K::Wait, 3000 }); // the next question
            }
        }
        const QString broken = play(run, &rng, actions);
        if (broken.isEmpty())
            continue;
        const std::vector<Action> whole = run.actions;
        // The test's own press went wrong: no fault of the show's to shrink.
        if (broken.startsWith(QStringLiteral("harness:"))) {
            ADD_FAILURE() << "seed " << run.seed << ": the test could not press as the list says, "
                          << broken.toStdString() << "\nthe list (" << whole.size() << "):\n"
                          << lines(whole).toStdString();
            return;
        }
        const std::vector<Action> shortest = shrink(run, broken);
        if (shortest.empty()) {
            ADD_FAILURE() << "seed " << run.seed << (run.projector ? " with" : " without")
                          << " the projector board: " << broken.toStdString()
                          << "\nthe shrunk list did not fail again; the whole list (" << whole.size() << "):\n"
                          << lines(whole).toStdString();
            return;
        }
        ADD_FAILURE() << "seed " << run.seed << (run.projector ? " with" : " without")
                      << " the projector board: " << broken.toStdString() << "\nshortest failing actions ("
                      << shortest.size() << " of " << whole.size() << "):\n"
                      << lines(shortest).toStdString() << "as a regression entry (projector "
                      << (run.projector ? "true" : "false") << "):\n"
                      << entries(shortest).toStdString();
        return;
    }
}

// Action lists the randomized runs once found, pasted from their failures. Each replays
// strictly: a step that cannot run where the list has it fails the replay, so a list
// that no longer reaches its state cannot pass unnoticed.
TEST_F(RandomShow, FoundActionListsStaySound)
{
    using K = Action::Kind;
    struct Found {
        const char* fault;
        bool projector;
        std::vector<Action> actions;
    };
    const Found found[] = {
        { "the bonus window closed by the desktop left both boards disabled under nothing", true,
            { { K::Option, 0, 1 }, { K::Option, 6, 8 }, { K::Option, 5, 10 }, { K::Button, 0 }, { K::Square, 2, 2, 1 },
                { K::Wait, 1200 }, { K::Square, 0, 0 }, { K::Wait, 1225 }, { K::Square, 1, 1 }, { K::Wait, 1200 },
                { K::Square, 0, 2 }, { K::Wait, 1210 }, { K::Square, 2, 1, 1 }, { K::Wait, 1202 }, { K::Square, 1, 0 },
                { K::Wait, 1205 }, { K::Square, 2, 0, 1 }, { K::Wait, 1200 }, { K::DesktopClose, 8 } } },
        // Skip under the questions-left notice hides its panel while its time runs: no
        // question is shown, and a buzzer left armed by a wrong answer rings nobody in.
        { "a console press rang in on a question skipped under the notice (Trivia Mode B)", false,
            { { K::Option, 0, 3 }, { K::LoadList, 0 }, { K::Button, 0 }, { K::Button, 5 }, { K::Wait, 1200 },
                { K::Button, 4 }, { K::Wait, 2700 }, { K::Square, 0, 0 }, { K::Wait, 5 }, { K::Wait, 2 },
                { K::Wait, 1 }, { K::Wait, 1200 }, { K::Wait, 2692 }, { K::Button, 5 }, { K::Wait, 1500 },
                { K::Wait, 750 }, { K::Wait, 1200 }, { K::Button, 10 }, { K::Button, 9 }, { K::Square, 2, 0 },
                { K::Wait, 5 }, { K::Wait, 1200 }, { K::Wait, 2695 }, { K::Button, 9 }, { K::Square, 0, 1 },
                { K::Wait, 1200 }, { K::Button, 5 }, { K::RingIn, 4, 1 } } },
        { "a console press rang in on a question skipped under the notice (Trivia Mode A)", false,
            { { K::Option, 0, 2 }, { K::LoadList, 1 }, { K::Button, 0 }, { K::Button, 10 }, { K::Button, 5 },
                { K::Wait, 3450 }, { K::Square, 2, 0 }, { K::Wait, 1341 }, { K::Button, 5 }, { K::RingIn, 4, 2 } } },
        { "a box press rang in on a question skipped under the notice (Trivia Mode A)", true,
            { { K::Option, 0, 2 }, { K::Option, 4, 3 }, { K::LoadFile, 0 }, { K::Button, 0 }, { K::Square, 2, 2 },
                { K::Wait, 1200 }, { K::Button, 1 }, { K::Button, 9 }, { K::Square, 0, 0, 1 }, { K::Wait, 1200 },
                { K::Key, 99, 1 }, { K::Button, 10 }, { K::Button, 5 }, { K::Button, 1 }, { K::Button, 5 },
                { K::Button, 1 }, { K::Button, 9 }, { K::Square, 2, 1, 1 }, { K::Wait, 1200 }, { K::Button, 5 },
                { K::RingIn, 5, 2 } } },
        // A skip in Trivia Mode B left nobody on the turn and player 3's lamp lit; at two
        // players a correct answer gave the claim to player 3 by the lamp.
        { "two players after a skip in Trivia Mode B left the claim to player 3", true,
            { { K::Option, 0, 3 }, { K::LoadFile, 1 }, { K::Button, 0 }, { K::Button, 4 }, { K::Button, 7 },
                { K::Button, 4 }, { K::Button, 5 }, { K::Option, 2, 0 }, { K::Wait, 5000 }, { K::Button, 9 } } },
        // Start showed player 1 on the boards with the last game's lamp still lit: Next
        // Player then passed the turn on from that lamp.
        { "Start in a Challenge mode left the last game's lamp lit", false,
            { { K::Option, 0, 0 }, { K::Button, 0 }, { K::Option, 0, 1 }, { K::Button, 4 }, { K::Button, 0 } } },
        // The Incorrect pop-up disabled the main window under the list the key was typed
        // into; the key travelled on to the main window and judged the answer again.
        { "an Incorrect key typed into a list of the main window judged twice", false,
            { { K::Check, 1 }, { K::Option, 0, 2 }, { K::LoadFile, 2 }, { K::Check, 0 }, { K::Button, 0 },
                { K::Focus, 3 }, { K::Key, 'n' } } },
        // A key that reached the disabled main window ran its key scheme: the Correct key
        // judged through the board and left the answer window up, Ctrl+Z opened the names
        // dialog over the About box.
        { "the Correct key typed into the main window under the answer window judged through the board", false,
            { { K::Check, 2 }, { K::LoadList, 1 }, { K::Button, 0 }, { K::RingIn, 1, 3 }, { K::Key, 'y' } } },
        { "Ctrl+Z typed into the main window under the About box opened the names dialog", false,
            { { K::Button, 8 }, { K::OpenDialog, 1 }, { K::Key, 26 } } },
        // The key went to the window over the boards shown first.
        { "the Correct key typed into the main window under the answer window, shown after the names dialog, "
          "went to the dialog",
            true,
            { { K::Check, 2 }, { K::LoadList, 3 }, { K::Button, 0 }, { K::OpenNames, 2 }, { K::RingIn, 5, 3 },
                { K::Key, 'y' } } },
        { "the Incorrect key typed into the main window under the answer window, shown after the keys dialog, "
          "went to the dialog",
            false,
            { { K::Check, 2 }, { K::Option, 4, 3 }, { K::LoadFile, 0 }, { K::Button, 0 }, { K::OpenDialog, 3 },
                { K::RingIn, 5, 3 }, { K::Key, 'n' } } },
        { "the answer window raised over the editor by a second ring-in was taken to lie under it, so the "
          "Correct key typed into the projector board was to judge nothing",
            true,
            { { K::Check, 2 }, { K::LoadFile, 1 }, { K::Button, 0 }, { K::OpenDialog, 4 }, { K::RingIn, 4, 1 },
                { K::LeaveDialog, 4 }, { K::RingIn, 3, 1 }, { K::Key, 121, 1 } } },
    };
    for (const Found& f : found) {
        Run run;
        run.projector = f.projector;
        run.actions = f.actions;
        m_strict = true;
        const QString broken = play(run, nullptr, 0);
        m_strict = false;
        EXPECT_TRUE(broken.isEmpty()) << f.fault << ": " << broken.toStdString();
    }
}

// The slow one: the real timers with the event loop, so that the virtual clock cannot
// hide a tick Qt delivers otherwise. Its waits are real, so it replays nothing: a failure
// prints the whole list (replay it on the virtual clock to shrink it).
TEST_F(RandomShow, WithTheRealTimersTheShowStaysSound)
{
    Run run;
    run.seed = static_cast<std::uint32_t>(environmentNumber("QUADRIVO_RANDOM_SHOW_SEED", 20261217));
    run.realTime = true;
    run.projector = true;
    m_waitBudget = environmentNumber("QUADRIVO_RANDOM_SHOW_REAL_MS", DefaultRealWaitMs);
    std::mt19937 rng(run.seed);
    // Trivia Mode B with the default Auto Continue: the steps that meet most often.
    run.actions.push_back({ Action::Kind::Option, 0, 3 });
    run.actions.push_back({ Action::Kind::LoadList, 0 });
    const QString broken = play(run, &rng, 100000);
    EXPECT_TRUE(broken.isEmpty()) << "seed " << run.seed << " with the real timers: " << broken.toStdString()
                                  << "\nactions:\n"
                                  << lines(run.actions).toStdString();
}
} // namespace
