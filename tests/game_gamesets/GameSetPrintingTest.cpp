// The printed list of the editor's set: title, lines, copies as jobs, failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>

#include "game/gamesets/GameSetPrinting.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

namespace {

// Keeps every job's lines; can be told to fail at a given job.
class RecordingTarget final : public GameSetPrintTarget {
public:
    QList<QStringList> jobs;
    // Compared with the number of the job about to start, so 2 lets one job through and 0 can
    // match none, since that number is at least 1.
    int failAtJob = 0; // 1-based; 0: never
    bool open = false;

    bool startJob() override
    {
        // A refused job is not appended, so jobs holds just the copies that really started. With
        // failAtJob 2 the first call compares 2 with 1 and passes, the second compares 2 with 2
        // and fails.
        if (failAtJob == jobs.size() + 1) {
            errorNumber = 482;
            errorDescription = QStringLiteral("Printer error");
            return false;
        }
        jobs.append(QStringList());
        open = true;
        return true;
    }
    // Needs a startJob() before it, because last() must not be called on an empty list. A line
    // sent after endJob() is still recorded but answers false, as open is then down.
    bool printLine(const QString& line) override
    {
        jobs.last().append(line);
        return open;
    }
    bool endJob() override
    {
        open = false;
        return true;
    }
};

QuestionTable threeQuestions()
{
    QuestionTable table;
    for (int i = 0; i < 3; ++i) {
        table[i].setQuestion(QStringLiteral("Question %1?").arg(i + 1));
        table[i].setAnswer(QStringLiteral("Answer %1").arg(i + 1));
    }
    // Index 9 is record 10: it gives a two-digit number to check and leaves records 4 to 9 empty
    // in between.
    table[9].setQuestion(QStringLiteral("Tenth?"));
    return table;
}

} // namespace

TEST(GameSetPrintingTest, TitleIsTheFileNameWithoutFolderAndExtension)
{
    // A name of nothing but spaces counts as no name.
    EXPECT_EQ(GameSetPrintTitle(QString(256, QLatin1Char(' '))), QStringLiteral("Untitled"));
    // Only the last extension goes, so the dot in "1.5" stays.
    EXPECT_EQ(GameSetPrintTitle(QStringLiteral("C:\\Sets\\Quiz 1.5.txt")), QStringLiteral("Quiz 1.5"));
    EXPECT_EQ(GameSetPrintTitle(QStringLiteral("/home/show/Trivia Sets/Quiz 1.5.txt  ")), QStringLiteral("Quiz 1.5"));
}

TEST(GameSetPrintingTest, EveryRecordPrintsThreeLinesWithItsNumber)
{
    const QStringList lines = GameSetPrintLines(QStringLiteral("Quiz"), threeQuestions());
    // Two heading lines, then three for each of the 101 records: 305 in all. It is an ASSERT
    // because the indexes below rely on it.
    ASSERT_EQ(lines.size(), 2 + 303);
    EXPECT_EQ(lines[0], QStringLiteral("Quiz"));
    EXPECT_EQ(lines[1], QStringLiteral(" "));
    // The prefix " 1 . " is 5 characters and the question is padded to 256, so the line is 261
    // long.
    EXPECT_EQ(lines[2], QStringLiteral(" 1 . Question 1?").leftJustified(5 + 256));
    EXPECT_EQ(lines[3], QStringLiteral("Answer 1").leftJustified(174));
    EXPECT_EQ(lines[4], QStringLiteral(" "));
    EXPECT_EQ(lines[2 + 9 * 3], QStringLiteral(" 10 . Tenth?").leftJustified(6 + 256));
    // An empty record still prints its number, an empty answer and the blank line.
    EXPECT_EQ(lines[2 + 100 * 3], QStringLiteral(" 101 . ") + QString(256, QLatin1Char(' ')));
    EXPECT_EQ(lines[2 + 100 * 3 + 1], QString(174, QLatin1Char(' ')));
    EXPECT_EQ(lines.last(), QStringLiteral(" "));
}

TEST(GameSetPrintingTest, EachCopyIsAJobOfItsOwnAndAFailureStopsThePrinting)
{
    const QStringList lines = GameSetPrintLines(QStringLiteral("Quiz"), threeQuestions());
    RecordingTarget twice;
    EXPECT_TRUE(PrintGameSetCopies(twice, lines, 2));
    ASSERT_EQ(twice.jobs.size(), 2);
    EXPECT_EQ(twice.jobs[0], lines);
    EXPECT_EQ(twice.jobs[1], lines);

    RecordingTarget failing;
    failing.failAtJob = 2;
    // Three copies are asked for and the second cannot start, so the third must not be tried.
    EXPECT_FALSE(PrintGameSetCopies(failing, lines, 3));
    EXPECT_EQ(failing.jobs.size(), 1); // the first copy stays printed
    EXPECT_EQ(failing.errorNumber, 482);
}

class PrinterTargetTest : public FreshFoldersTest { };

// The real printer path, with a PDF file standing in for the printer: the 305 lines do
// not fit one page, so the printer's own paging must have begun new pages.
TEST_F(PrinterTargetTest, PrinterPagesTheListInItsOwnFont)
{
    const QString pdf = QDir(TestEnv::root()).filePath(QStringLiteral("set.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrinterPrintTarget target(printer);
    ASSERT_TRUE(PrintGameSetCopies(target, GameSetPrintLines(QStringLiteral("Quiz"), threeQuestions()), 1));
    const QByteArray bytes = readAll(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern so that the "/Type /Pages" node of the
    // PDF's page tree is not counted as a page.
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST_F(PrinterTargetTest, PrinterThatCannotStartIsAPrinterError)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder is never created, so the PDF cannot be opened for writing and the job fails at
    // its start.
    printer.setOutputFileName(QDir(TestEnv::root()).filePath(QStringLiteral("no such folder/set.pdf")));
    PrinterPrintTarget target(printer);
    EXPECT_FALSE(PrintGameSetCopies(target, { QStringLiteral("Quiz") }, 1));
    EXPECT_EQ(target.errorNumber, 482);
    EXPECT_EQ(target.errorDescription, QStringLiteral("Printer error"));
}
