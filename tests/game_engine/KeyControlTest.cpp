// ProcessKeyPress as key sequences: each row types its keys into a host whose gates the
// row sets, and lists the actions the keys set off.
#include "game/hardware/KeyControl.h"
#include "game/shell/InterfaceType.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Types key codes into a KeyControl and compares the actions it sets off, in order, with an
// expected list. The host answers the control's questions from public fields, which a test sets
// before calling type(), and writes each action it is asked for to a log. Some actions also change
// those fields, as a ring-in takes the floor and a correct answer opens the board, so later keys
// of the same sequence meet the new state.
class FakeHost final : public KeyControlHost {
public:
    // The defaults describe an open floor: a question is up, nobody holds the turn, and the board
    // is closed to claims. Each test changes just the gates it is about.
    bool question = true;
    bool standby = false;
    int current = 0;
    int interface = Serial232;
    bool keys = true;
    int type = 5;
    bool selectable = false;
    int cols = 3;
    int rows = 3;
    bool nextEnabled = true;
    bool skipEnabled = true;
    bool undo = true;
    // Hidden until a player rings in, so y and n do nothing on a fresh host.
    bool correctVisible = false;
    bool incorrectVisible = false;
    bool continueOn = false;
    // The square typed so far. The control writes it through showSquareEntry and reads it back
    // through hoskCommandCaption, so an entry builds up here from key to key.
    QString hosk;
    // Off by default, so that the expected lists name just the actions under test and not the
    // letters' sounds.
    bool soundsLogged = false;
    // Not owned. It points at the local control inside type() and is valid only during that call.
    KeyControl* control = nullptr;
    QStringList log;

    bool questionPanelShown() const override { return question; }
    bool standbyShown() const override { return standby; }
    int currentPlayer() const override { return current; }
    int interfaceType() const override { return interface; }
    bool keyControl() const override { return keys; }
    int gameType() const override { return type; }
    bool squareSelectable() const override { return selectable; }
    int boardCols() const override { return cols; }
    int boardRows() const override { return rows; }
    bool nextPlayerEnabled() const override { return nextEnabled; }
    bool skipQuestionEnabled() const override { return skipEnabled; }
    bool undoEnabled() const override { return undo; }
    bool correctButtonVisible() const override { return correctVisible; }
    bool incorrectButtonVisible() const override { return incorrectVisible; }
    bool continueEnabled() const override { return continueOn; }
    QString hoskCommandCaption() const override { return hosk; }

    void selectPlayer(int player) override
    {
        log << QStringLiteral("ring %1").arg(player);
        // Holding the floor here is what makes a second ring-in key in the same sequence fail.
        current = player;
        correctVisible = incorrectVisible = true;
    }
    void selectPlayerByRemoteKey(int kind, int digit) override
    {
        log << QStringLiteral("remote %1,%2").arg(kind).arg(digit);
    }
    void pressNextPlayer() override { log << QStringLiteral("next"); }
    void skipQuestion() override { log << QStringLiteral("skip"); }
    void pressUndo() override { log << QStringLiteral("undo"); }
    void openPlayerNames(int index) override { log << QStringLiteral("names %1").arg(index); }
    void processCorrectAnswer() override
    {
        log << QStringLiteral("correct");
        selectable = true;
    }
    void processIncorrectAnswer() override { log << QStringLiteral("incorrect"); }
    void continueQuestion() override { log << QStringLiteral("continue"); }
    void advanceToNextPlayer() override { log << QStringLiteral("advance"); }
    void changeCursor() override { log << QStringLiteral("cursor"); }
    void showSquareEntry(const QString& entry) override
    {
        // Stored before the next key arrives, since Backspace, a digit and Enter all depend on the
        // entry as it stands.
        hosk = entry;
        log << QStringLiteral("show '%1'").arg(entry);
    }
    void selectSquare(int row, int column, const QString& square) override
    {
        log << QStringLiteral("claim %1,%2 %3").arg(row).arg(column).arg(square);
        // Calls back into the control while it is still handling Enter; this is where the closing
        // "show ''" after each claim comes from.
        control->clearSquareEntry();
    }
    void playSoundEffect(int entry) override
    {
        if (soundsLogged)
            log << QStringLiteral("sound %1").arg(entry);
    }
};

// The control lives for one call, while the fields and the log stay with the host. A second call
// on the same host would return the first run's actions too, so the tests use a new host for each
// sequence.
QStringList type(FakeHost& host, const QList<int>& keys)
{
    KeyControl control(host);
    host.control = &control;
    for (int key : keys)
        control.ProcessKeyPress(key);
    return host.log;
}

QList<int> keysOf(const char* text)
{
    QList<int> keys;
    // The cast keeps characters above 127 from turning into negative key codes where char is
    // signed.
    for (const char* p = text; *p; ++p)
        keys << static_cast<unsigned char>(*p);
    return keys;
}

TEST(KeyControl, RingInKeys)
{
    FakeHost host;
    EXPECT_EQ(type(host, keysOf("2")), QStringList { "ring 2" });
    FakeHost other;
    EXPECT_EQ(type(other, keysOf("50^")), QStringList {}) << "no other key rings anybody in";
    FakeHost taken;
    taken.current = 1;
    EXPECT_EQ(type(taken, keysOf("2")), QStringList {}) << "the floor is held";
    FakeHost hidden;
    hidden.question = false;
    EXPECT_EQ(type(hidden, keysOf("1")), QStringList {});
    FakeHost standby;
    standby.standby = true;
    EXPECT_EQ(type(standby, keysOf("1")), QStringList {});
    FakeHost once;
    // "1" sets the current player to 1, so "2" finds the floor taken.
    EXPECT_EQ(type(once, keysOf("12")), QStringList { "ring 1" }) << "the first ring-in closes the floor";
}

TEST(KeyControl, RemoteKeysOfTheKeystrokeProgram)
{
    FakeHost host;
    host.interface = Brumwick110;
    // Each key on a fresh floor.
    const struct {
        char key;
        const char* remote;
    } cases[] = { { '1', "remote 0,1" }, { '9', "remote 0,9" }, { '0', "remote 1,0" }, { '!', "remote 1,1" },
        { '@', "remote 1,2" }, { '(', "remote 1,9" }, { ')', "remote 2,0" } };
    for (const auto& c : cases) {
        FakeHost h;
        h.interface = PelloryQLMB;
        EXPECT_EQ(type(h, { c.key }), QStringList { QString::fromLatin1(c.remote) }) << c.key;
    }
    EXPECT_EQ(type(host, keysOf("a")), QStringList {});
}

TEST(KeyControl, CtrlShortcutsNeedKeyboardControlAndAnEnabledButton)
{
    FakeHost host;
    // A Ctrl key arrives as its letter's place in the alphabet: 14 is Ctrl+N, 19 Ctrl+S, 21 Ctrl+U
    // and 26 Ctrl+Z.
    EXPECT_EQ(type(host, { 14, 19, 21, 26 }), (QStringList { "next", "skip", "undo", "names 0" }));
    FakeHost off;
    off.keys = false;
    EXPECT_EQ(type(off, { 14, 19, 21, 26 }), QStringList {});
    FakeHost disabled;
    disabled.nextEnabled = disabled.skipEnabled = disabled.undo = false;
    // The host has no enabled flag for the names dialog, so standby is set along with the three
    // disabled buttons.
    disabled.standby = true;
    EXPECT_EQ(type(disabled, { 14, 19, 21, 26 }), QStringList {});
}

TEST(KeyControl, JudgingKeysOnlyInTheTriviaModes)
{
    FakeHost host;
    host.correctVisible = host.incorrectVisible = true;
    // The host leaves both buttons showing after a judgement, so N still acts after y.
    EXPECT_EQ(type(host, keysOf("yN")), (QStringList { "correct", "incorrect" }));
    FakeHost challenge;
    challenge.type = 1;
    challenge.correctVisible = true;
    challenge.soundsLogged = true;
    EXPECT_EQ(type(challenge, keysOf("Y")), QStringList { "sound 33" }) << "Y only plays its letter";
    FakeHost hidden;
    EXPECT_EQ(type(hidden, keysOf("yn")), QStringList {}) << "the buttons are not shown";
}

TEST(KeyControl, ContinueUnlessAColumnIsTyped)
{
    FakeHost host;
    host.continueOn = true;
    EXPECT_EQ(type(host, keysOf("c")), QStringList { "continue" });
    FakeHost entry;
    entry.continueOn = true;
    entry.selectable = true;
    // With B waiting for its row, c neither continues nor replaces the column.
    EXPECT_EQ(type(entry, keysOf("bc")), QStringList { "show 'B'" });
}

TEST(KeyControl, SquareEntrySequences)
{
    // The board is square, cols by cols. B is column 1 and "2" is row 1, both counted from zero,
    // so B2 claims 1,1. On a 3 x 3 board D and row 4 are out of range and leave the entry as it
    // was.
    const struct {
        const char* name;
        QList<int> keys;
        QStringList actions;
        int cols;
    } cases[] = {
        { "letter, digit, Enter claims", { 'b', '2', 13 }, { "show 'B'", "show 'B2'", "claim 1,1 11", "show ''" }, 3 },
        { "column beyond the board refused", { 'd' }, {}, 3 },
        { "column D on a 4 x 4 board", { 'd', '4', 13 }, { "show 'D'", "show 'D4'", "claim 3,3 33", "show ''" }, 4 },
        { "Backspace after a letter empties", { 'b', 8 }, { "show 'B'", "show ''" }, 3 },
        { "Backspace after a digit keeps the letter", { 'b', '2', 8 }, { "show 'B'", "show 'B2'", "show 'B'" }, 3 },
        { "row beyond the board leaves the letter", { 'b', '4' }, { "show 'B'" }, 3 },
        { "other keys change nothing", { 'b', 'x', '2', 'q', 13 },
            { "show 'B'", "show 'B2'", "claim 1,1 11", "show ''" }, 3 },
        { "Enter with no entry passes the turn", { 13 }, { "advance" }, 3 },
        { "E on a 5 x 5 board, row 5", { 'E', '5', 13 }, { "show 'E'", "show 'E5'", "claim 4,4 44", "show ''" }, 5 },
        { "F never fits a 5 x 5 board", { 'f' }, {}, 5 },
    };
    for (const auto& c : cases) {
        FakeHost host;
        // With no question up, the digits cannot ring a player in and serve as rows alone.
        host.question = false;
        host.selectable = true;
        host.type = 3;
        host.cols = host.rows = c.cols;
        EXPECT_EQ(type(host, c.keys), c.actions) << c.name;
    }
}

TEST(KeyControl, EnterInAChallengeModeAlsoSetsThePointer)
{
    FakeHost host;
    host.selectable = true;
    host.type = 1;
    // The same empty Enter in game type 3, in the table above, logs "advance" without "cursor".
    EXPECT_EQ(type(host, { 13 }), (QStringList { "advance", "cursor" }));
}

TEST(KeyControl, NoSquareEntryWhileTheBoardIsClosedOrInStandby)
{
    FakeHost closed;
    // Keeps "1" from ringing in, so an empty log shows that the closed board refused the entry.
    closed.question = false;
    closed.type = 3;
    EXPECT_EQ(type(closed, { 'a', '1', 13 }), QStringList {});
    FakeHost standby;
    // The board is open to claims here, which leaves standby as the gate that stops the keys.
    standby.selectable = true;
    standby.standby = true;
    standby.type = 3;
    EXPECT_EQ(type(standby, { 'a', '1', 13 }), QStringList {});
}

TEST(KeyControl, LaterClassesSeeWhatEarlierOnesChanged)
{
    // "y" judges correct, which opens the board, but y is no column: nothing more.
    // Then "a", "1", Enter claim the square the correct answer allowed.
    FakeHost host;
    host.correctVisible = true;
    // Player 2 holds the floor, so the "1" that follows is read as a row and not as a ring-in.
    host.current = 2;
    EXPECT_EQ(type(host, { 'y', 'a', '1', 13 }),
        (QStringList { "correct", "show 'A'", "show 'A1'", "claim 0,0 00", "show ''" }));
}

TEST(KeyControl, EveryLetterPlaysItsSound)
{
    FakeHost host;
    // No question is up, so the closing "1" rings nobody in, and as a digit it has no letter sound
    // either.
    host.question = false;
    host.soundsLogged = true;
    EXPECT_EQ(type(host, keysOf("AaZz1")), (QStringList { "sound 9", "sound 9", "sound 34", "sound 34" }));
}
} // namespace
