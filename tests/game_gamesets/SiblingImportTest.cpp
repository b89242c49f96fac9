// Reading Orvandel's question sets into the editor's table.
#include <gtest/gtest.h>

#include <QDir>

#include "game/gamesets/QuestionLoop.h"
#include "game/gamesets/SiblingImport.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

// Adds nothing to its base. The tests count on TestEnv::root() starting without none.txt and
// without an Orvandel.exe in suite/Orvandel.
class SiblingImportTest : public FreshFoldersTest { };

TEST_F(SiblingImportTest, CompleteSetFillsThirtyRecordsInCategoryOrder)
{
    QuestionTable table;
    ClearQuestionTable(table);
    // The returned FileError converts to true when it holds an error, so ASSERT_FALSE stops the
    // test before it looks at a table that was not read.
    ASSERT_FALSE(ReadSiblingSet(GameSetFixtures::path(QStringLiteral("orvandel_set.txt")), table));
    EXPECT_EQ(table[0].questionText(), QStringLiteral("Category 1 question 1?"));
    EXPECT_EQ(table[0].answerText(), QStringLiteral("Answer 1.1"));
    EXPECT_EQ(table[0].QuestionType, QStringLiteral("T"));
    EXPECT_EQ(table[5].questionText(), QStringLiteral("./Pics/harbour.jpg"));
    EXPECT_EQ(table[5].QuestionType, QStringLiteral("P"));
    EXPECT_EQ(table[6].QuestionType, QStringLiteral("S"));
    // Records run on through the categories, five to each: category 6 question 5 is (6 - 1) * 5 +
    // (5 - 1) = 29. Record 30 lies past the set and has to stay cleared.
    EXPECT_EQ(table[29].questionText(), QStringLiteral("Category 6 question 5?"));
    EXPECT_EQ(table[29].answerText(), QStringLiteral("Answer 6.5"));
    EXPECT_TRUE(table[30].questionText().isEmpty());

    // The second question of category 3 carries its own font.
    const QuestionRecord& styled = table[11];
    EXPECT_EQ(styled.questionText(), QStringLiteral("Category 3 question 2?"));
    EXPECT_EQ(styled.QuestionType, QStringLiteral("T"));
    EXPECT_EQ(styled.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(styled.FontSize, QStringLiteral("36"));
    EXPECT_TRUE(styled.FontBold);
    EXPECT_FALSE(styled.FontItalic);
    EXPECT_EQ(styled.FontColor, QStringLiteral("255"));
}

TEST_F(SiblingImportTest, ShortFileFillsWhatItHoldsAndLeavesTheRestCleared)
{
    const QByteArray whole = GameSetFixtures::bytes(QStringLiteral("orvandel_set.txt"));
    const QList<QByteArray> lines = whole.split('\n');
    QByteArray first60;
    // Splitting took the '\n' away, so it is put back on each line. Sixty lines stop inside a
    // record: three category headings and 14 whole records of four lines make 59, which leaves one
    // line for record 14.
    for (int i = 0; i < 60; ++i)
        first60 += lines.at(i) + '\n';
    const QString file = QDir(TestEnv::root()).filePath(QStringLiteral("short.txt"));
    ASSERT_TRUE(GameSetFixtures::writeBytes(file, first60));

    QuestionTable table;
    ClearQuestionTable(table);
    ASSERT_FALSE(ReadSiblingSet(file, table));
    EXPECT_EQ(table[13].questionText(), QStringLiteral("Category 3 question 4?"));
    EXPECT_EQ(table[13].QuestionType, QStringLiteral("T"));
    // Line 60 is the question of record 14; its answer and type lines are past the end.
    EXPECT_EQ(table[14].questionText(), QStringLiteral("Category 3 question 5?"));
    EXPECT_TRUE(table[14].answerText().isEmpty());
    EXPECT_TRUE(table[14].QuestionType.isEmpty());
    EXPECT_TRUE(table[15].questionText().isEmpty());
    // A cleared record is not blank throughout: its font name is Courier New, which shows that the
    // reader left record 15 alone.
    EXPECT_EQ(table[15].FontName, QStringLiteral("Courier New"));
}

TEST_F(SiblingImportTest, LongLinesAreCutToTheirFields)
{
    const QString file = QDir(TestEnv::root()).filePath(QStringLiteral("long.txt"));
    const QByteArray longQuestion(300, 'q');
    const QByteArray longAnswer(200, 'a');
    // One heading and one record of four lines: question, answer, a line this test does not check,
    // and type.
    ASSERT_TRUE(
        GameSetFixtures::writeBytes(file, "Heading\r\n" + longQuestion + "\r\n" + longAnswer + "\r\nx\r\nP\r\n"));
    QuestionTable table;
    ClearQuestionTable(table);
    ASSERT_FALSE(ReadSiblingSet(file, table));
    // The question is cut from 300 characters to 256 and the answer from 200 to 174. The type
    // still reads as P, so the rest of a cut line is dropped and not taken for the next field.
    EXPECT_EQ(table[0].questionText().size(), 256);
    EXPECT_EQ(table[0].answerText().size(), 174);
    EXPECT_EQ(table[0].QuestionType, QStringLiteral("P"));
}

TEST_F(SiblingImportTest, MissingFileIsAnOpeningError)
{
    QuestionTable table;
    const FileError error = ReadSiblingSet(QDir(TestEnv::root()).filePath(QStringLiteral("none.txt")), table);
    EXPECT_EQ(error.number, 53);
}

TEST_F(SiblingImportTest, DialogStartsInOrvandelsSetsOnlyWhenOrvandelIsInstalled)
{
    const QString suite = QDir(TestEnv::root()).filePath(QStringLiteral("suite/bin"));
    const QString orvandel = OrvandelFolder(suite);
    // The folder lies beside suite/bin and ends in a slash, so file names are appended to it
    // directly. programDir() is joined with a slash of its own.
    EXPECT_EQ(orvandel, QDir(TestEnv::root()).filePath(QStringLiteral("suite/Orvandel/")));
    const QString program = programDir();
    // This call has to come before the touch below: without Orvandel.exe the start folder falls
    // back to the program's own sets.
    EXPECT_EQ(SiblingImportStartFolder(orvandel, program), program + QStringLiteral("/Trivia Sets"));
    ASSERT_TRUE(GameSetFixtures::touch(orvandel + QStringLiteral("Orvandel.exe")));
    EXPECT_EQ(SiblingImportStartFolder(orvandel, program), orvandel + QStringLiteral("Trivia Sets"));
}
