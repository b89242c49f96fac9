// The editor's cursor and count under the navigation buttons, Insert and Delete
// Question, and the copies between the editor's table and the game's.
#include <gtest/gtest.h>

#include "game/gamesets/EditorCommands.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"
#include "tests/game_gamesets/QuestionRecords.h"

namespace {

// Records 1..filled hold questions "q1".."qN", except those listed as empty.
QuestionTable tableWith(int filled, std::initializer_list<int> emptyQuestions = {})
{
    // Question numbers count from 1 and the table from 0, so question n is at n - 1. The table has
    // 101 records, which tableWith(101) fills to the end.
    QuestionTable table;
    for (int n = 1; n <= filled; ++n)
        table[n - 1] = question(QStringLiteral("q%1").arg(n));
    // The gaps are cut after the filling, so tableWith(9, { 5 }) holds eight questions with number
    // 5 empty between them.
    for (int n : emptyQuestions)
        table[n - 1] = QuestionRecord();
    return table;
}

using Move = EditorMove (*)(const QuestionTable&, EditorPosition&);

// Both positions are cursor first, then count. The table and the position before go into the move;
// the position after and show are what it has to give.
struct NavigationCase {
    const char* name;
    Move move;
    int filled; // questions 1..filled hold text
    std::initializer_list<int> empty;
    EditorPosition before;
    EditorPosition after;
    bool show = true;
};

} // namespace

TEST(EditorNavigationTest, ButtonsMoveCursorAndCountByTheirOwnRules)
{
    // The count may include one empty question that is still being written. Next from 3 of 3 lands
    // on empty question 4 and counts it, giving { 4, 4 }; wrapping off it with Forward takes it
    // out again, giving { 1, 3 }. Back from empty question 5 of 9 lowers the count to 8 in the
    // same way. Moves by ten are held within 1 and the count, so 5 of 12 goes to 12 and not to 15.
    const NavigationCase cases[] = {
        { "Next on an empty question stays", &EditorNext, 3, {}, { 4, 4 }, { 4, 4 } },
        { "Next on question 100 wraps, count kept", &EditorNext, 100, {}, { 100, 100 }, { 1, 100 } },
        { "Next onto an empty question counts it", &EditorNext, 3, {}, { 3, 3 }, { 4, 4 } },
        { "Next onto a filled question keeps count", &EditorNext, 9, {}, { 3, 9 }, { 4, 9 } },
        { "Next onto an empty gap counts only to it", &EditorNext, 9, { 4 }, { 3, 9 }, { 4, 4 } },
        { "Back from empty question 5 of 9 uncounts", &EditorBack, 9, { 5 }, { 5, 9 }, { 4, 8 } },
        { "Back from question 1 goes to the count", &EditorBack, 7, {}, { 1, 7 }, { 7, 7 } },
        { "Back from question 1 with no count stays", &EditorBack, 0, {}, { 1, 0 }, { 1, 0 } },
        { "Back from empty question 1 of 1", &EditorBack, 0, {}, { 1, 1 }, { 1, 0 } },
        { "Forward within the count", &EditorForward, 101, {}, { 99, 101 }, { 100, 101 } },
        { "Forward from 100 wraps", &EditorForward, 101, {}, { 100, 101 }, { 1, 101 } },
        { "Forward wrapping off an empty question uncounts", &EditorForward, 3, {}, { 4, 4 }, { 1, 3 } },
        { "Forward does not test the question", &EditorForward, 9, { 2 }, { 2, 9 }, { 3, 9 } },
        { "Back 10 with no count does nothing", &EditorBack10, 0, {}, { 1, 0 }, { 1, 0 }, false },
        { "Back 10 below 11 goes to 1", &EditorBack10, 20, {}, { 7, 20 }, { 1, 20 } },
        { "Back 10 from an empty question uncounts", &EditorBack10, 24, {}, { 25, 25 }, { 15, 24 } },
        { "Forward 10 stops at the count", &EditorForward10, 12, {}, { 5, 12 }, { 12, 12 } },
        { "Forward 10 by ten", &EditorForward10, 30, {}, { 1, 30 }, { 11, 30 } },
        { "Forward 10 with no count stays", &EditorForward10, 0, {}, { 1, 0 }, { 1, 0 } },
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestionTable table = tableWith(c.filled, c.empty);
        // The move changes the position it is given, so it works on a copy and the case keeps its
        // starting values.
        EditorPosition position = c.before;
        const EditorMove move = c.move(table, position);
        EXPECT_EQ(position.cursor, c.after.cursor);
        EXPECT_EQ(position.count, c.after.count);
        EXPECT_EQ(move.show, c.show);
    }
}

TEST(EditorNavigationTest, NextEnablesBackOnlyWhenItMoves)
{
    const QuestionTable table = tableWith(3);
    EditorPosition onEmpty { 4, 4 };
    // Question 4 is empty, so Next stays there and must not enable Back; from filled question 2 it
    // moves to 3 and does.
    EXPECT_FALSE(EditorNext(table, onEmpty).enableBack);
    EditorPosition onFilled { 2, 3 };
    EXPECT_TRUE(EditorNext(table, onFilled).enableBack);
}

TEST(EditorKindTest, TheEndingAloneDecidesTheKind)
{
    // Spaces at the ends and upper or lower case do not matter, and no file has to exist. An
    // extension inside the text does not count: the sentence about x.jpeg ends in a question mark
    // and stays text.
    EXPECT_EQ(EditorKindOf(QStringLiteral("  ./Pics/A.JPG  ")), EditorQuestionKind::Picture);
    EXPECT_EQ(EditorKindOf(QStringLiteral("x.bmp")), EditorQuestionKind::Picture);
    EXPECT_EQ(EditorKindOf(QStringLiteral("x.Wav")), EditorQuestionKind::Sound);
    EXPECT_EQ(EditorKindOf(QStringLiteral("x.mp3")), EditorQuestionKind::Sound);
    EXPECT_EQ(EditorKindOf(QStringLiteral("x.wma")), EditorQuestionKind::Sound);
    EXPECT_EQ(EditorKindOf(QStringLiteral("Who wrote x.jpeg?")), EditorQuestionKind::Text);
    EXPECT_EQ(EditorKindOf(QString()), EditorQuestionKind::Text);
}

TEST(EditorSlotTest, InsertOpensAnEmptyTextQuestionBeforeTheCurrentOne)
{
    QuestionTable table = tableWith(3);
    // A font other than the default marks this record, so the test can tell whether the whole
    // record moves or just its text.
    table[1].FontName = QStringLiteral("Arial");
    // The arguments after the table are the current question, counted from 1, and the count.
    // Question 2 is index 1, so q2 and q3 move up to indexes 2 and 3.
    ASSERT_TRUE(InsertQuestionSlot(table, 2, 3));
    EXPECT_EQ(table[0].questionText(), QStringLiteral("q1"));
    EXPECT_TRUE(IsEmptyQuestion(table[1]));
    EXPECT_EQ(table[1].QuestionType, QStringLiteral("T"));
    // The opened slot gets default values; without that it would keep the Arial of the record that
    // stood there.
    EXPECT_EQ(table[1].FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(table[2].questionText(), QStringLiteral("q2"));
    EXPECT_EQ(table[2].FontName, QStringLiteral("Arial")); // every field moves
    EXPECT_EQ(table[3].questionText(), QStringLiteral("q3"));
}

TEST(EditorSlotTest, InsertRefusesAFullSetAndACursorPastTheCount)
{
    QuestionTable table = tableWith(100);
    // Insert already refuses at 100 questions although the table has 101 records, and a refusal
    // leaves the questions where they were.
    EXPECT_FALSE(InsertQuestionSlot(table, 5, 100));
    EXPECT_EQ(table[4].questionText(), QStringLiteral("q5"));
    QuestionTable small = tableWith(3);
    // Question 4 of 3 is past the count and is refused, while the last question, 3 of 3, is still
    // allowed.
    EXPECT_FALSE(InsertQuestionSlot(small, 4, 3));
    EXPECT_TRUE(InsertQuestionSlot(small, 3, 3));
}

TEST(EditorSlotTest, DeleteClosesTheGapAndAFullSetEndsWithAClearedRecord)
{
    QuestionTable table = tableWith(4);
    // q3 and q4 each move down one place. The record they leave at index 3 has to be cleared, or
    // q4 would be there twice.
    ASSERT_TRUE(DeleteQuestionSlot(table, 2, 4));
    EXPECT_EQ(table[0].questionText(), QStringLiteral("q1"));
    EXPECT_EQ(table[1].questionText(), QStringLiteral("q3"));
    EXPECT_EQ(table[2].questionText(), QStringLiteral("q4"));
    EXPECT_TRUE(IsEmptyQuestion(table[3]));
    // The set now has three questions, so there is no question 5 to delete.
    EXPECT_FALSE(DeleteQuestionSlot(table, 5, 3));

    QuestionTable full = tableWith(101);
    // Record 101 is the last in the table. Nothing can be moved into its place, so it is just
    // cleared and question 100 stays as it is.
    ASSERT_TRUE(DeleteQuestionSlot(full, 101, 101));
    EXPECT_TRUE(IsEmptyQuestion(full[100]));
    EXPECT_EQ(full[99].questionText(), QStringLiteral("q100"));
}

TEST(EditorCopyTest, SaveGivesTheGameTheWholeSavedSetAndItsCount)
{
    QuestionTable game = tableWith(7);
    std::int16_t gameCount = 7;
    // No count is passed for the source; gameCount is set from the questions found in the editor's
    // table. The old game set is longer on purpose, so leftovers would show from index 3 on.
    CopyQuestionsToGame(tableWith(3), game, gameCount);
    EXPECT_EQ(gameCount, 3);
    EXPECT_EQ(game[2].questionText(), QStringLiteral("q3"));
    EXPECT_TRUE(IsEmptyQuestion(game[3])); // nothing of the old, longer set stays behind

    // A full table has no empty record after its last question, so the counting must also end at
    // the table's end.
    CopyQuestionsToGame(tableWith(101), game, gameCount);
    EXPECT_EQ(gameCount, 101);
    EXPECT_EQ(game[100].questionText(), QStringLiteral("q101"));
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F under one suite name and
// this test needs folders on disk.
class EditorLoadedSetTest : public FreshFoldersTest { };

TEST_F(EditorLoadedSetTest, TheLoadedSetIsTheSameFileHoweverItsPathIsSpelled)
{
    const QString folder = TestEnv::root();
    const QString playing = folder + QStringLiteral("/Playing.txt");
    // Both files have the same bytes, so a comparison by content would wrongly take Draft.txt for
    // the loaded set.
    ASSERT_TRUE(GameSetFixtures::writeBytes(playing, "q\r\na\r\nT\r\n"));
    ASSERT_TRUE(GameSetFixtures::writeBytes(folder + QStringLiteral("/Draft.txt"), "q\r\na\r\nT\r\n"));
    struct Case {
        QString saved, loaded;
        bool same;
    } cases[] = {
        { playing, playing, true },
        { folder + QStringLiteral("/./sub/../Playing.txt"), playing, true },
        { folder + QStringLiteral("/Draft.txt"), playing, false },
        { playing, QString(), false }, // no set loaded
        { playing, QStringLiteral("   "), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLoadedGameSet(c.saved, c.loaded), c.same)
            << c.saved.toStdString() << " / " << c.loaded.toStdString();
}

TEST(EditorCompactTest, TheCursorFollowsItsQuestionAndAnEmptyOneGoesPastTheSet)
{
    // The expected count is that of the questions left once the gaps are closed, plus one if the
    // cursor is on a counted empty question. With 2 of 3 empty, a cursor on 3 follows its question
    // to { 2, 2 }, while a cursor on the gap goes behind the two that remain, to { 3, 3 }. In the
    // last row 9 records less one gap make 8.
    struct Case {
        const char* name;
        int filled;
        std::initializer_list<int> empty;
        EditorPosition before;
        EditorPosition after;
    } cases[] = {
        { "no gap", 3, {}, { 2, 3 }, { 2, 3 } },
        { "a gap before the cursor", 3, { 2 }, { 3, 3 }, { 2, 2 } },
        { "a gap after the cursor", 4, { 3 }, { 2, 4 }, { 2, 3 } },
        { "on the gap, counted", 3, { 2 }, { 2, 3 }, { 3, 3 } },
        { "on a new question after the set", 4, { 4 }, { 4, 4 }, { 4, 4 } },
        { "on an empty question not counted", 0, {}, { 1, 0 }, { 1, 0 } },
        { "questions beyond the count are counted", 9, { 5 }, { 4, 8 }, { 4, 8 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditorPosition after = PositionAfterCompacting(tableWith(c.filled, c.empty), c.before);
        EXPECT_EQ(after.cursor, c.after.cursor);
        EXPECT_EQ(after.count, c.after.count);
    }
}

TEST(EditorCopyTest, CurrentSetComesWithTheRecordAfterItsLastQuestionAndNeverPastTheTable)
{
    // With a count of 3 four records are copied, the fourth being the empty one after the set.
    // Records further on keep their old content, such as q5 at index 4, so the caller has to clear
    // the editor's table first.
    QuestionTable game = tableWith(3);
    QuestionTable editor = tableWith(10);
    LoadCurrentGameSet(game, 3, editor);
    EXPECT_EQ(editor[2].questionText(), QStringLiteral("q3"));
    EXPECT_TRUE(IsEmptyQuestion(editor[3]));
    EXPECT_EQ(editor[4].questionText(), QStringLiteral("q5")); // the editor clears first

    QuestionTable full = tableWith(101);
    QuestionTable into;
    // With all 101 records in use there is no record after the last question, so the copy has to
    // stop at the table's end.
    LoadCurrentGameSet(full, 101, into);
    EXPECT_EQ(into[100].questionText(), QStringLiteral("q101"));
}
