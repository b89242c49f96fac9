// Whole set files: the question loop over the fixture files, line ends, the
// single-byte text, and writes that never leave half a file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/QuestionLoop.h"
#include "game/gamesets/SiblingImport.h"
#include "tests/common/NamedPipe.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

namespace {

// Runs the set reader and writer over fixture files and over files built on the spot, and checks
// the table, the count and the error that come back. ReadGameSetFile fills the first two and
// returns a FileError, which tests false on success and otherwise carries a number. On the way
// out, QuestionLines turns a table into lines and WriteGameSetFile puts them on disk, so several
// tests write a set and then compare its bytes or read it again. ReadSet bundles the three results
// of a read; tests that need their own path or a preset count call the reader directly.
struct ReadSet {
    QuestionTable table;
    // Starts at -1, which is no valid count, so a read that never sets it cannot pass for an empty
    // set.
    int count = -1;
    FileError error;
};

// The error is handed back without a check, so a test that cares about it has to look at it
// itself.
ReadSet readFixture(const QString& name)
{
    ReadSet set;
    set.error = ReadGameSetFile(GameSetFixtures::path(name), set.table, set.count);
    return set;
}

} // namespace

class GameSetFileTest : public FreshFoldersTest { };

TEST_F(GameSetFileTest, EmptyFileAndBlankFirstLineHoldNoQuestions)
{
    for (const char* name : { "empty.txt", "blank_first_line.txt" }) {
        SCOPED_TRACE(name);
        const ReadSet set = readFixture(QString::fromLatin1(name));
        // A set without questions is no failure: the error stays clear and the count is 0. The
        // first record can still be looked at and is empty.
        EXPECT_FALSE(set.error);
        EXPECT_EQ(set.count, 0);
        EXPECT_EQ(set.table[0].questionText(), QString());
    }
}

TEST_F(GameSetFileTest, ReadsAtMost101Questions)
{
    const ReadSet full = readFixture(QStringLiteral("set_101.txt"));
    EXPECT_EQ(full.count, 101);
    // Index 100 is question 101, the last the reader takes.
    EXPECT_EQ(full.table[100].questionText(), QStringLiteral("Question 101"));
    EXPECT_EQ(full.table[100].answerText(), QStringLiteral("Answer 101"));

    const ReadSet over = readFixture(QStringLiteral("set_102.txt"));
    // The surplus question is dropped, and question 101 keeps its place instead of being
    // overwritten by it.
    EXPECT_EQ(over.count, 101);
    EXPECT_EQ(over.table[100].questionText(), QStringLiteral("Question 101"));
}

TEST_F(GameSetFileTest, FileEndingAfterAQuestionLineGivesEmptyAnswerAndType)
{
    const ReadSet set = readFixture(QStringLiteral("ends_after_question.txt"));
    ASSERT_EQ(set.count, 2);
    EXPECT_EQ(set.table[0].QuestionType, QStringLiteral("P"));
    EXPECT_EQ(set.table[1].questionText(), QStringLiteral("Last question"));
    EXPECT_EQ(set.table[1].answerText(), QString());
    EXPECT_EQ(set.table[1].QuestionType, QString());
    // The file ends before this question's type line, so there is no font to read; the record has
    // the default font all the same.
    EXPECT_EQ(set.table[1].FontName, QStringLiteral("Courier New"));
}

TEST_F(GameSetFileTest, LongLinesAreCutToTheirFields)
{
    const ReadSet set = readFixture(QStringLiteral("long_lines.txt"));
    ASSERT_EQ(set.count, 1);
    // The fields themselves are compared, not the texts from questionText() and answerText(), so
    // the widths of 256 and 174 characters are checked exactly.
    EXPECT_EQ(set.table[0].Question, QString(256, QLatin1Char('Q')));
    EXPECT_EQ(set.table[0].Answer, QString(174, QLatin1Char('A')));
}

TEST_F(GameSetFileTest, CrLfCrOnlyAndLfOnlyFilesReadAlike)
{
    const ReadSet crlf = readFixture(QStringLiteral("crlf.txt"));
    // This file is the yardstick for the other two, so its own content is checked first; otherwise
    // three equally wrong reads would pass.
    ASSERT_EQ(crlf.count, 3);
    EXPECT_EQ(crlf.table[0].FontName, QStringLiteral("Arial"));
    EXPECT_EQ(crlf.table[1].QuestionType, QStringLiteral("P"));
    // Reading leaves the relative path and its backslashes as they are written. Turning it into a
    // real path is a separate step, taken after the load.
    EXPECT_EQ(crlf.table[2].questionText(), QStringLiteral(".\\Sounds\\bell.wav"));
    for (const char* name : { "cr_only.txt", "lf_only.txt" }) {
        SCOPED_TRACE(name);
        const ReadSet other = readFixture(QString::fromLatin1(name));
        ASSERT_EQ(other.count, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(other.table[i].Question, crlf.table[i].Question);
            EXPECT_EQ(other.table[i].Answer, crlf.table[i].Answer);
            EXPECT_EQ(other.table[i].QuestionType, crlf.table[i].QuestionType);
            EXPECT_EQ(other.table[i].FontSize, crlf.table[i].FontSize);
        }
    }
}

TEST_F(GameSetFileTest, WritingPutsCrLfAfterEveryLine)
{
    // The source has bare line feeds and the expected bytes come from the CR LF file, so the line
    // ends must be the writer's own.
    const ReadSet set = readFixture(QStringLiteral("lf_only.txt"));
    const QString target = TestEnv::root() + QStringLiteral("/written.txt");
    ASSERT_FALSE(WriteGameSetFile(target, QuestionLines(set.table, set.count)));
    EXPECT_EQ(readAll(target), GameSetFixtures::bytes(QStringLiteral("crlf.txt")));
}

TEST_F(GameSetFileTest, Bytes80To9FSurviveReadAndWriteByteForByte)
{
    const QByteArray original = GameSetFixtures::bytes(QStringLiteral("bytes_80_9f.txt"));
    // Covers the 32 values from 0x80 to 0x9F, to be sure the fixture holds each of them. The loop
    // ends on "not equal" rather than "less than", so it works whether char is signed or not.
    for (char c = char(0x80); c != char(0xA0); ++c)
        ASSERT_TRUE(original.contains(c)) << int(static_cast<unsigned char>(c));
    const ReadSet set = readFixture(QStringLiteral("bytes_80_9f.txt"));
    ASSERT_EQ(set.count, 1);
    // Byte 0x80 reads as the euro sign, as in Windows-1252; in Latin-1 it would be a control
    // character.
    EXPECT_TRUE(set.table[0].questionText().startsWith(QStringLiteral("Caf\u00e9 \u20ac")));
    // Windows-1252 has no character for 0x90, so it comes through as U+0090, which lets it be
    // written back as the same byte. The next four, 0x91 to 0x94, are the curly quotes.
    EXPECT_TRUE(set.table[0].answerText().startsWith(QStringLiteral("\u0090\u2018\u2019\u201c\u201d")));

    const QString target = TestEnv::root() + QStringLiteral("/bytes.txt");
    ASSERT_FALSE(WriteGameSetFile(target, QuestionLines(set.table, set.count)));
    // Compared as hex text, so that a failure shows which bytes differ.
    EXPECT_EQ(readAll(target).toHex(' '), original.toHex(' '));
}

TEST_F(GameSetFileTest, OpeningAMissingFileOrAFolderFails)
{
    QuestionTable table;
    // A leftover value, so that the 0 below shows that a failed read clears the count.
    int count = 7;
    const FileError missing = ReadGameSetFile(TestEnv::root() + QStringLiteral("/nothing.txt"), table, count);
    EXPECT_EQ(missing.number, 53);
    EXPECT_EQ(count, 0);
    const FileError folder = ReadGameSetFile(TestEnv::root(), table, count);
    // A folder exists but cannot be read as a set, so it gets 75 and not the 53 of a missing file.
    EXPECT_EQ(folder.number, 75);
}

TEST_F(GameSetFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    const QString target = TestEnv::root() + QStringLiteral("/set.txt");
    const QByteArray old = GameSetFixtures::bytes(QStringLiteral("crlf.txt"));
    ASSERT_TRUE(GameSetFixtures::writeBytes(target, old));
    // The text of 101 questions is far longer than the 16 bytes that FileSizeLimit allows, so the
    // write is certain to fail part-way.
    const QStringList lines = QuestionLines(readFixture(QStringLiteral("set_101.txt")).table, 101);

    FileError error;
    {
        // The limit holds for the whole process, so it lives only as long as this block. The error
        // is declared outside to outlast it.
        GameSetFixtures::FileSizeLimit limit;
        error = WriteGameSetFile(target, lines);
    }
    EXPECT_EQ(error.number, 75);
    EXPECT_EQ(readAll(target), old);
    // The folder holds the old set and nothing else, so a failed write must also clear away any
    // temporary file it made.
    EXPECT_EQ(QDir(TestEnv::root()).entryList(QDir::Files), QStringList { QStringLiteral("set.txt") });
}

TEST_F(GameSetFileTest, WritingIntoAMissingFolderIsPathNotFound)
{
    const FileError error
        = WriteGameSetFile(TestEnv::root() + QStringLiteral("/no/such/folder/set.txt"), { QStringLiteral("Q") });
    // A missing folder has a number of its own, 76, apart from 53 for a missing file and 75 for
    // one that cannot be used.
    EXPECT_EQ(error.number, 76);
}

// A break pasted into a field once shifted every later line: the next question's
// answer became a question, and the set read back as garbage.
TEST_F(GameSetFileTest, ALineBreakInAnyFieldNeverShiftsTheLinesAfterIt)
{
    QuestionTable table;
    // Three kinds of break are tried: CR LF inside a text, a line feed at its end, and a lone CR
    // in the font name. The inner ones each come back as one blank, with the CR LF pair counted as
    // a single break, and the one at the end disappears.
    table[0].setQuestion(QStringLiteral("Who wrote\r\nthis?"));
    table[0].setAnswer(QStringLiteral("Nobody\n"));
    table[0].QuestionType = QStringLiteral("T");
    table[0].FontName = QStringLiteral("Arial\rBlack");
    table[1].setQuestion(QStringLiteral("Second"));
    table[1].setAnswer(QStringLiteral("Two"));
    table[1].QuestionType = QStringLiteral("T");
    const QString target = TestEnv::root() + QStringLiteral("/breaks.txt");
    ASSERT_FALSE(WriteGameSetFile(target, QuestionLines(table, 2)));
    // Two questions of three lines each make 6 line ends; a break that slipped through from a
    // field would raise the number.
    EXPECT_EQ(readAll(target).count('\n'), 6);

    QuestionTable back;
    int count = 0;
    ASSERT_FALSE(ReadGameSetFile(target, back, count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(back[0].questionText(), QStringLiteral("Who wrote this?"));
    EXPECT_EQ(back[0].answerText(), QStringLiteral("Nobody"));
    EXPECT_EQ(back[0].FontName, QStringLiteral("Arial Black"));
    EXPECT_EQ(back[1].questionText(), QStringLiteral("Second"));
    EXPECT_EQ(back[1].answerText(), QStringLiteral("Two"));
}

// The format ends after question 101: what follows is never read, however big.
TEST_F(GameSetFileTest, AHugeTailAfterTheLastQuestionIsNeverRead)
{
    const QString target = TestEnv::root() + QStringLiteral("/huge.txt");
    ASSERT_TRUE(GameSetFixtures::writeBytes(target, GameSetFixtures::bytes(QStringLiteral("set_101.txt"))));
    QFile file(target);
    // Growing the file adds a hole that takes no real disk space and reads as zero bytes, so a
    // reader looking for the next line end would run through all 4 GiB.
    ASSERT_TRUE(file.resize(qint64(4) << 30)); // a sparse tail of 4 GiB without a line end
    QuestionTable table;
    int count = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_FALSE(ReadGameSetFile(target, table, count));
    EXPECT_EQ(count, 101);
    EXPECT_EQ(table[100].answerText(), QStringLiteral("Answer 101"));
    // A generous bound for 101 short questions, yet one that a reader walking through the tail
    // should exceed.
    EXPECT_LT(elapsed.elapsed(), 2000);
}

// A pipe or a device named as a set is refused as it is, never opened, let alone read: a
// pipe without a writer would hold the open, and one fed without a line end, or a device
// without end, the read.
TEST_F(GameSetFileTest, APipeOrADeviceIsNoSet)
{
    NamedPipe withoutWriter(TestEnv::root() + QStringLiteral("/no writer.txt"));
    NamedPipe withoutLineEnd(TestEnv::root() + QStringLiteral("/no line end.txt"), QByteArray(1000, 'x'));
    ASSERT_TRUE(withoutWriter.made());
    ASSERT_TRUE(withoutLineEnd.made());
    const struct {
        QString path;
        NamedPipe* pipe;
    } cases[] = {
        { TestEnv::root() + QStringLiteral("/no writer.txt"), &withoutWriter },
        { TestEnv::root() + QStringLiteral("/no line end.txt"), &withoutLineEnd },
        { QStringLiteral("/dev/zero"), nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QuestionTable table;
        QuestionTable imported;
        int count = 7;
        FileError error;
        FileError importError;
        // Both readers run inside one lambda, so a single guard covers them. The results are
        // captured by reference and are checked after it returns.
        const auto read = [&] {
            error = ReadGameSetFile(c.path, table, count);
            importError = ReadSiblingSet(c.path, imported);
        };
        // Only a pipe can be guarded here; the device has none and is read directly, with a null
        // pointer marking that case.
        if (c.pipe)
            EXPECT_TRUE(c.pipe->guard(read)) << "blocked on the pipe";
        else
            read();
        EXPECT_EQ(error.number, 75);
        // The count was set to 7, so 0 shows that the refusal clears it as any other failed read
        // does.
        EXPECT_EQ(count, 0);
        EXPECT_EQ(importError.number, 75);
    }
}

// A line far longer than its field is cut to the field, and the lines after it are read
// as usual, by the game's reader and by the import alike.
TEST_F(GameSetFileTest, ALineFarPastItsFieldIsCutAndTheNextLinesRead)
{
    // The line's first and last kept characters differ from the rest, so the cut shows.
    auto longLine = [](qsizetype length, char fill, qsizetype field) {
        QByteArray line(length, fill);
        // The marks sit at the first and the last kept place. For a question of 256 characters
        // these are index 0 and index 255, so a cut one character too early loses the ">" and one
        // too late shows an extra filler.
        line[0] = '<';
        line[field - 1] = '>';
        return line;
    };
    enum Which { Question, Answer, Type };
    // The lengths run from just over 4,096 to 5,242,880 (5 << 20), so that lines which outgrow a
    // reader's buffer once or many times are covered.
    const struct {
        const char* name;
        qsizetype length;
        Which which;
    } cases[] = {
        { "question of 4,097", 4097, Question },
        { "question of 6,000", 6000, Question },
        { "question of 5 MB", 5 << 20, Question },
        { "answer of 6,000", 6000, Answer },
        { "answer of 5 MB", 5 << 20, Answer },
        { "type line of 6,000", 6000, Type },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray question = c.which == Question ? longLine(c.length, 'q', 256) : QByteArray("Q2");
        const QByteArray answer = c.which == Answer ? longLine(c.length, 'a', 174) : QByteArray("A2");
        const QByteArray type = c.which == Type ? "P" + QByteArray(c.length - 1, 'p') : QByteArray("P");
        // The long line always belongs to the middle question. If its remainder were taken for a
        // new line, every line of question 3 would shift and the checks on it would fail.
        const QByteArray second = question + "\r\n" + answer + "\r\n" + type + "\r\n";
        const QString set = TestEnv::root() + QStringLiteral("/long line.txt");
        ASSERT_TRUE(GameSetFixtures::writeBytes(
            set, "Q1\r\nA1\r\nP\r\n" + second + "Q3\r\nA3\r\nT#Arial#36#False#True#255#\r\n"));
        QuestionTable table;
        int count = 0;
        ASSERT_FALSE(ReadGameSetFile(set, table, count));
        ASSERT_EQ(count, 3);
        const QuestionRecord& cut = table[1];
        EXPECT_EQ(
            cut.questionText(), c.which == Question ? QString::fromLatin1(question.left(256)) : QStringLiteral("Q2"));
        EXPECT_EQ(cut.answerText(), c.which == Answer ? QString::fromLatin1(answer.left(174)) : QStringLiteral("A2"));
        // Only the first letter is checked, so the test does not settle how much of an overlong
        // type line is kept.
        EXPECT_TRUE(cut.QuestionType.startsWith(QLatin1Char('P')));
        EXPECT_EQ(table[2].questionText(), QStringLiteral("Q3"));
        EXPECT_EQ(table[2].answerText(), QStringLiteral("A3"));
        // The type line is split at "#": in "T#Arial#36#False#True#255#" the font name is the
        // second part and the colour the sixth.
        EXPECT_EQ(table[2].FontName, QStringLiteral("Arial"));
        EXPECT_EQ(table[2].FontColor, QStringLiteral("255"));

        // An Orvandel set: heading, then question, answer, its own line and the type line.
        const QString sibling = TestEnv::root() + QStringLiteral("/long sibling.txt");
        // The line that only this format has is as long as the tested one in each case, so it must
        // be skipped whole for the type to be found. Its field width of 1 puts both marks on index
        // 0, where ">" replaces "<".
        ASSERT_TRUE(GameSetFixtures::writeBytes(sibling,
            "Heading\r\n" + question + "\r\n" + answer + "\r\n" + longLine(c.length, 'o', 1) + "\r\n" + type
                + "\r\nQ next\r\nA next\r\nx\r\nS\r\n"));
        QuestionTable imported;
        ASSERT_FALSE(ReadSiblingSet(sibling, imported));
        // Compared with the record from the game's own reader, so both must cut at the same place.
        EXPECT_EQ(imported[0].questionText(), cut.questionText());
        EXPECT_EQ(imported[0].answerText(), cut.answerText());
        EXPECT_TRUE(imported[0].QuestionType.startsWith(QLatin1Char('P')));
        EXPECT_EQ(imported[1].questionText(), QStringLiteral("Q next"));
        EXPECT_EQ(imported[1].answerText(), QStringLiteral("A next"));
        // The second question ends in "S" while the first has "P", so a type carried over from the
        // first would show.
        EXPECT_EQ(imported[1].QuestionType, QStringLiteral("S"));
    }
}
