// The editor's table procedures: open, compact, save.
#include <gtest/gtest.h>

#include "game/gamesets/EditorSetFile.h"
#include "game/gamesets/GameSetFile.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"
#include "tests/game_gamesets/QuestionRecords.h"

namespace {

// Checks how the editor's question table travels to a set file and back. SaveFile closes the gaps
// in the caller's own table, completes the name and writes all 101 records; OpenFile fills a table
// and a count, leaving both cleared on failure. Each returns an error that is false on success,
// hence the ASSERT_FALSE around the calls. The last test covers the boxes that report a failed
// save.
QStringList questionTexts(const QuestionTable& table, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << table[i].questionText();
    return texts;
}

} // namespace

class EditorSetFileTest : public FreshFoldersTest { };

TEST_F(EditorSetFileTest, SaveClosesEveryGapInOneSaveAndKeepsTheOrder)
{
    QuestionTable table;
    table[0] = question(QStringLiteral("one"));
    table[3] = question(QStringLiteral("two"));
    // A blank question with an answer is still a gap: no reader could show it.
    table[4] = question(QString(), QStringLiteral("orphan answer"));
    table[5] = question(QStringLiteral("three"));
    // Index 100 is the last of the 101 records, so the search for questions has to run to the very
    // end of the table.
    table[100] = question(QStringLiteral("four"));

    const QString name = TestEnv::root() + QStringLiteral("/set");
    ASSERT_FALSE(EditorSetFile::SaveFile(name, table));
    // SaveFile changes the table it is given: "two" moves from 3 to 1, "three" from 5 to 2 and
    // "four" from 100 to 3. Index 4 is then blank, and its orphan answer is gone.
    EXPECT_EQ(questionTexts(table, 5), (QStringList { "one", "two", "three", "four", "" }));
    EXPECT_EQ(table[4].answerText(), QString());

    QuestionTable back;
    // Starts at a value that no read can give, so a count left unset would be noticed.
    std::int16_t count = -1;
    ASSERT_FALSE(EditorSetFile::OpenFile(name + QStringLiteral(".txt"), back, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(questionTexts(back, 4), (QStringList { "one", "two", "three", "four" }));
}

TEST_F(EditorSetFileTest, SaveWritesAll101RecordsAs303Lines)
{
    QuestionTable table;
    for (int i = 0; i < 3; ++i)
        table[i] = question(QStringLiteral("Q%1").arg(i + 1));
    const QString name = TestEnv::root() + QStringLiteral("/three.txt");
    ASSERT_FALSE(EditorSetFile::SaveFile(name, table));

    const QByteArray bytes = readAll(name);
    EXPECT_EQ(bytes.count("\r\n"), 303);
    // An unused record is an empty text line, an empty answer line and a type line with the
    // default values.
    EXPECT_TRUE(bytes.endsWith("\r\n\r\nT#Courier New#28#True#True#16777215#\r\n"));
    QuestionTable back;
    std::int16_t count = 0;
    ASSERT_FALSE(EditorSetFile::OpenFile(name, back, count));
    // The 98 blank records are in the file but do not count as questions.
    EXPECT_EQ(count, 3);
}

TEST_F(EditorSetFileTest, SaveTargetAppendsTxtOnlyWhenMissing)
{
    EXPECT_EQ(EditorSetFile::SaveTarget(QStringLiteral("/sets/Quiz.txt")), QStringLiteral("/sets/Quiz.txt"));
    EXPECT_EQ(EditorSetFile::SaveTarget(QStringLiteral("/sets/Quiz.TXT")), QStringLiteral("/sets/Quiz.TXT"));
    EXPECT_EQ(EditorSetFile::SaveTarget(QStringLiteral("/sets/Quiz")), QStringLiteral("/sets/Quiz.txt"));
    // ".5" is not taken for an extension: only a name ending in .txt, in either case, is left as
    // it is.
    EXPECT_EQ(EditorSetFile::SaveTarget(QStringLiteral("/sets/Quiz 1.5")), QStringLiteral("/sets/Quiz 1.5.txt"));
}

TEST_F(EditorSetFileTest, OpenCountsAsItReadsAndFailsCleared)
{
    QuestionTable table;
    // Old contents and a wrong count go in on purpose, to show that OpenFile replaces both.
    table[0] = question(QStringLiteral("left over"));
    std::int16_t count = 9;
    QList<int> counts;
    ASSERT_FALSE(EditorSetFile::OpenFile(
        GameSetFixtures::path(QStringLiteral("crlf.txt")), table, count, [&](int n) { counts << n; }));
    // The callback reports 0 before the first question and then the running total after each of
    // the three.
    EXPECT_EQ(counts, (QList<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(count, 3);

    const FileError error = EditorSetFile::OpenFile(TestEnv::root() + QStringLiteral("/gone.txt"), table, count);
    // 53 is Visual Basic's "File not found". The table held the set just read, so the blank first
    // question shows that a failed open clears it.
    EXPECT_EQ(error.number, 53);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(table[0].questionText(), QString());
}

TEST_F(EditorSetFileTest, FontSizeEightAndColourZeroSurviveASave)
{
    QuestionTable table;
    table[0] = question(QStringLiteral("small black"));
    table[0].FontName = QStringLiteral("Arial");
    // Small values such as 8 and 0 must be kept as real settings. If they were taken for missing
    // ones, the defaults 28 and 16777215 would come back.
    table[0].FontSize = QStringLiteral("8");
    table[0].FontColor = QStringLiteral("0");
    const QString name = TestEnv::root() + QStringLiteral("/small.txt");
    ASSERT_FALSE(EditorSetFile::SaveFile(name, table));
    QuestionTable back;
    std::int16_t count = 0;
    ASSERT_FALSE(EditorSetFile::OpenFile(name, back, count));
    EXPECT_EQ(back[0].FontSize, QStringLiteral("8"));
    EXPECT_EQ(back[0].FontColor, QStringLiteral("0"));
}

TEST_F(EditorSetFileTest, SaveErrorsShowTheirBoxes)
{
    ScriptedMessageBoxes boxes;
    // Error 75 gets its own advice about permissions, while 76 falls to the general box with
    // number, description, procedure and file name.
    boxes.expect(QStringLiteral("Unable to save to the specified directory.\r\nYou may not have permission"));
    EditorSetFile::ShowSaveError({ 75, QStringLiteral("Path/File access error") }, QStringLiteral("/sets/a.txt"));
    boxes.expect(QStringLiteral("Error Number: 76\r\nDescription: Path not found\r\nLocation: frmEditor\r\n"
                                "Procedure: SaveFile\r\nFilename: /no/a.txt"));
    EditorSetFile::ShowSaveError({ 76, QStringLiteral("Path not found") }, QStringLiteral("/no/a.txt"));
    ASSERT_EQ(boxes.log().size(), 2);
    EXPECT_EQ(boxes.log()[0].title, QStringLiteral("Quadrivo"));
    EXPECT_EQ(boxes.log()[0].style, vbExclamation);
}
