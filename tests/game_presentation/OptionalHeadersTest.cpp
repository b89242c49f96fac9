// Header files, Headers.txt at start-up and the rotation of the header lines.
#include "game/presentation/OptionalHeaders.h"
#include "game/presentation/HeaderFile.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Text1252.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// Follows the header lines from the bytes of a file to the text on the boards. The first tests
// compose and parse files in memory: one time line, then four lines of seven fields, with
// cleared() supplying a line as an emptied box gives it. The next group puts a Headers.txt on disk
// and applies it to the table, count and flag in Module1. The last group fills that same table by
// hand and turns the rotation step by step. Module1 is shared by all of them, so the fixtures
// reset it before each test.
HeaderFile::BoxLine cleared()
{
    return { QString(), QStringLiteral("Comic Sans MS"), 18, true, false, 65535, 5242880 };
}

TEST(HeaderFileTest, WritesTheTimeAndFourLinesAsTheFormatHasThem)
{
    std::array<HeaderFile::BoxLine, 4> lines { cleared(), cleared(), cleared(), cleared() };
    // This line differs from the cleared ones in every field: an accented letter, an empty font
    // name, a half size, swapped flags and other colours.
    lines[1] = { QStringLiteral("Round \u00e9"), QString(), 13.5, false, true, 255, 0 };
    const QByteArray bytes = HeaderFile::compose(QDateTime(QDate(2024, 3, 9), QTime(19, 5, 0)), lines);
    // Lines end in CR LF, the accented letter is the single byte E9 of Windows-1252, and sizes and
    // colours stand without quotes.
    EXPECT_EQ(bytes,
        QByteArray("#2024-03-09 19:05:00#\r\n"
                   "\"\",\"Comic Sans MS\",18,#TRUE#,#FALSE#,65535,5242880\r\n"
                   "\"Round \xe9\",\"\",13.5,#FALSE#,#TRUE#,255,0\r\n"
                   "\"\",\"Comic Sans MS\",18,#TRUE#,#FALSE#,65535,5242880\r\n"
                   "\"\",\"Comic Sans MS\",18,#TRUE#,#FALSE#,65535,5242880\r\n"));
    // At midnight the time is dropped and the date stands alone.
    EXPECT_EQ(HeaderFile::timeField(QDateTime(QDate(2024, 3, 9), QTime(0, 0))), QStringLiteral("#2024-03-09#"));
}

// What the operator typed comes back as typed: a "%1" is text, never a place for a
// later value, and a line break cannot push the lines after it down.
TEST(HeaderFileTest, TypedPercentPatternsAndLineBreaksComeBackAsTyped)
{
    std::array<HeaderFile::BoxLine, 4> lines { cleared(), cleared(), cleared(), cleared() };
    // With chained QString::arg calls, "%1" in the text or "%2%7" in the font name would be
    // replaced by the fields that follow. The colours are checked as well, because they would land
    // in the wrong place.
    lines[0] = { QStringLiteral("Win 50%1 more"), QStringLiteral("Font %2%7"), 20, true, false, 255, 16711680 };
    // The line break is written as one space, so the entry stays on one line and slots 2 and 3
    // keep their places.
    lines[1] = { QStringLiteral("Two\r\nlines"), QStringLiteral("Arial"), 12, false, false, 0, 65535 };
    // An invalid QTime with a valid date makes QDateTime use midnight.
    const HeaderFile::Parsed p = HeaderFile::parse(HeaderFile::compose(QDateTime(QDate(2024, 3, 9), QTime()), lines));
    ASSERT_TRUE(p.lines[0] && p.lines[1] && p.lines[2] && p.lines[3]);
    EXPECT_EQ(p.lines[0]->Text, QStringLiteral("Win 50%1 more"));
    EXPECT_EQ(p.lines[0]->FontName, QStringLiteral("Font %2%7"));
    EXPECT_EQ(p.lines[0]->ForeColor, QStringLiteral("255"));
    EXPECT_EQ(p.lines[0]->BackColor, QStringLiteral("16711680"));
    EXPECT_EQ(p.lines[1]->Text, QStringLiteral("Two lines"));
    EXPECT_EQ(p.lines[1]->BackColor, QStringLiteral("65535"));
    EXPECT_EQ(p.lines[2]->FontName, QStringLiteral("Comic Sans MS"));

    // The longest text a box holds still comes back whole, with the fields after it.
    lines[3] = { QString(32767, QLatin1Char('w')), QStringLiteral("Arial"), 12, false, true, 0, 255 };
    // 32767 characters is the default maximum length of a QLineEdit, so the limit on line length
    // when parsing must leave room for this text plus the other six fields.
    const HeaderFile::Parsed longest
        = HeaderFile::parse(HeaderFile::compose(QDateTime(QDate(2024, 3, 9), QTime()), lines));
    ASSERT_TRUE(longest.lines[3]);
    EXPECT_EQ(longest.lines[3]->Text.size(), 32767);
    EXPECT_EQ(longest.lines[3]->BackColor, QStringLiteral("255"));
}

TEST(HeaderFileTest, ReadsQuotedTextsAsTheyStandAndRoundsTheSize)
{
    const HeaderFile::Parsed p = HeaderFile::parse(fixture("Headers-sample.txt"));
    ASSERT_TRUE(p.saved);
    EXPECT_EQ(*p.saved, QDateTime(QDate(2024, 3, 9), QTime(19, 5, 0)));
    ASSERT_TRUE(p.lines[0] && p.lines[1] && p.lines[2] && p.lines[3]);
    EXPECT_EQ(p.lines[0]->Text, QStringLiteral("Welcome to the Show"));
    EXPECT_EQ(p.lines[0]->FontSize, 20);
    EXPECT_TRUE(p.lines[0]->FontBold);
    // Trimming is left to the step that shows the line, so the blanks survive parsing.
    EXPECT_EQ(p.lines[1]->Text, QStringLiteral("  Round Two  ")) << "not trimmed on reading";
    // An empty font name stays empty here. The rotation puts MS Sans Serif in its place.
    EXPECT_EQ(p.lines[1]->FontName, QString());
    EXPECT_EQ(p.lines[1]->FontSize, 14) << "13.5 rounds to the even 14";
    EXPECT_TRUE(p.lines[1]->FontItalic);
    EXPECT_EQ(p.lines[1]->ForeColor, QStringLiteral("255"));
    EXPECT_EQ(p.lines[3]->Text, QStringLiteral("Caf\u00e9, sponsors")) << "a comma inside quotes is text";
    EXPECT_EQ(p.lines[3]->BackColor, QStringLiteral("128"));
}

TEST(HeaderFileTest, ADamagedLineIsLeftOutAndTheOthersRead)
{
    const HeaderFile::Parsed p = HeaderFile::parse(fixture("Headers-damaged.txt"));
    ASSERT_TRUE(p.saved);
    // The time line of this file gives midnight, and the damage further down does not spoil it.
    EXPECT_EQ(*p.saved, QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
    EXPECT_TRUE(p.lines[0]);
    // The bad line leaves its own slot empty and nothing moves up: the line after it is still in
    // slot 2.
    EXPECT_FALSE(p.lines[1]);
    EXPECT_TRUE(p.lines[2]);
    EXPECT_FALSE(p.lines[3]) << "the file ends early";
}

// Puts a Headers.txt into new data folders, so that ApplyHeadersFile can be tried with a chosen
// present time.
class HeadersTxtTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        CreateDataFolders();
    }
    void TearDown() override { FormRegistry::instance().reset(); }
    // Replaces the whole file. It is closed when f leaves scope, so the bytes are on disk when the
    // caller goes on.
    void putHeaders(const QByteArray& bytes)
    {
        QFile f(HeaderFile::headersTxtPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The sample file with its time replaced.
    QByteArray sampleSavedAt(const QDateTime& saved)
    {
        QByteArray bytes = fixture("Headers-sample.txt");
        const qsizetype end = bytes.indexOf("\r\n");
        // Keeps the sample from its first line break on, so only the time differs between tests.
        return Text1252::encode(HeaderFile::timeField(saved)) + bytes.mid(end);
    }
};

TEST_F(HeadersTxtTest, MissingFileChangesNothing)
{
    Module1.gintOptionalHeaderCount = 3;
    // False means that there was no file, and the count set before the call is left alone.
    EXPECT_FALSE(ApplyHeadersFile(QDateTime::currentDateTime()));
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 3);
}

TEST_F(HeadersTxtTest, FreshFileIsAppliedAndCountsTheLeadingLines)
{
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0, 30));
    // The limit is six hours: 359 minutes old is used, exactly 360 is too old, and a file saved 30
    // minutes in the future, as after a clock change, is used too.
    const struct {
        int minutesBefore;
        int count;
        bool inUse;
    } cases[] = { { 359, 2, true }, { 360, 0, false }, { -30, 2, true } };
    for (const auto& c : cases) {
        ResetModuleState();
        // For 359 minutes this is -21540 seconds. The negative age of the last case turns into a
        // time after now.
        putHeaders(sampleSavedAt(now.addSecs(-60LL * c.minutesBefore)));
        // The result is true for the old file as well: it says that a file was read, not that its
        // lines are in use. For that, look at gblnOptionalHeaders.
        EXPECT_TRUE(ApplyHeadersFile(now));
        EXPECT_EQ(Module1.gintOptionalHeaderCount, c.count) << c.minutesBefore;
        EXPECT_EQ(Module1.gblnOptionalHeaders, c.inUse) << c.minutesBefore;
        if (c.inUse) {
            // Slot 3 is filled although the count is 2, since all four lines go into the table and
            // the count covers only the leading run.
            EXPECT_EQ(Module1.gudtOptionalHeaders[3].Text, QStringLiteral("Caf\u00e9, sponsors"));
        }
    }
}

TEST_F(HeadersTxtTest, HugeFileIsReadOnlyAsFarAsItsLines)
{
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0, 30));
    putHeaders(sampleSavedAt(now.addSecs(-60)));
    growWithHole(HeaderFile::headersTxtPath(), qint64(1) << 30);
    const qint64 readBefore = bytesReadSoFar();
    // A negative value would mean that the counter cannot be read, and the difference below would
    // prove nothing.
    ASSERT_GE(readBefore, 0);
    EXPECT_TRUE(ApplyHeadersFile(now));
    // The limit is 1048576 bytes, ample for buffered reading of five short lines but about a
    // thousandth of the file.
    EXPECT_LT(bytesReadSoFar() - readBefore, 1 << 20) << "the gigabyte after line 5 stays unread";
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 2);
    EXPECT_EQ(Module1.gudtOptionalHeaders[3].Text, QStringLiteral("Caf\u00e9, sponsors"));
}

// A line far longer than any the dialog writes is cut, and the lines after it are read.
TEST_F(HeadersTxtTest, ALineFarPastTheLongestTextIsCutAndTheNextLinesRead)
{
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0, 30));
    // Splitting at the line feed leaves the CR on each piece, so the new line must end in CR too.
    // Piece 0 is the time, which makes lines[1] the line of slot 0.
    QList<QByteArray> lines = sampleSavedAt(now.addSecs(-60)).split('\n');
    const struct {
        qsizetype length;
        bool slotRead; // whether what the cut keeps still holds the seven fields
    } cases[] = {
        { 100000, true },
        { qsizetype(5) << 20, true },
        { 100000, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ResetModuleState();
        // A marker: if the long line is rejected, slot 0 must still hold this text afterwards.
        Module1.gudtOptionalHeaders[0].Text = QStringLiteral("Before");
        // Trailing blanks after the last field, or a text that runs on past the cut.
        lines[1] = c.slotRead ? "\"Long\",\"Arial\",20,#TRUE#,#FALSE#,65535,255" + QByteArray(c.length, ' ') + "\r"
                              : "\"" + QByteArray(c.length, 'w') + "\",\"Arial\",20,#TRUE#,#FALSE#,65535,255\r";
        // In the first two cases the seven fields stand at the front and only blanks are cut off.
        // In the third the closing quote lies past the cut, so the line cannot be read.
        putHeaders(lines.join('\n'));
        EXPECT_TRUE(ApplyHeadersFile(now));
        EXPECT_EQ(Module1.gudtOptionalHeaders[0].Text, c.slotRead ? QStringLiteral("Long") : QStringLiteral("Before"));
        if (c.slotRead) {
            EXPECT_EQ(Module1.gudtOptionalHeaders[0].BackColor, QStringLiteral("255"));
        }
        // The rest of the long line must be skipped up to its line feed, or its remains would be
        // taken for the next slots.
        EXPECT_EQ(Module1.gudtOptionalHeaders[1].Text, QStringLiteral("  Round Two  "));
        EXPECT_EQ(Module1.gudtOptionalHeaders[3].Text, QStringLiteral("Caf\u00e9, sponsors"));
        // Slot 0 holds text in each case, either the new one or the marker, so the leading run is
        // two lines.
        EXPECT_EQ(Module1.gintOptionalHeaderCount, 2);
    }
}

TEST_F(HeadersTxtTest, ReadFromHeaderFileUsesTheClock)
{
    // ReadFromHeaderFile() takes no time argument, so the file is dated one minute before the real
    // clock.
    putHeaders(sampleSavedAt(QDateTime::currentDateTime().addSecs(-60)));
    ReadFromHeaderFile();
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 2);
}

// Three lines in use on a main and a projector area, without files or forms. The position in the
// cycle lives in Module1, so the turns of a test depend on each other.
class RotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModuleState();
        for (int i = 0; i < 3; ++i) {
            Module1.gudtOptionalHeaders[i].Text = QStringLiteral(" Line %1 ").arg(i);
            Module1.gudtOptionalHeaders[i].FontSize = 10;
            Module1.gudtOptionalHeaders[i].ForeColor = QStringLiteral("255");
            Module1.gudtOptionalHeaders[i].BackColor = QStringLiteral("0");
        }
        // Only slot 1 names a font, so the others show the fallback.
        Module1.gudtOptionalHeaders[1].FontName = QStringLiteral("Arial");
        Module1.gblnOptionalHeaders = true;
        Module1.gintOptionalHeaderCount = 3;
    }
    // What the main board shows after one turn: "Line n" or "picture".
    QString turn(bool withProjector = false)
    {
        RotateOptionalHeaders(m_main, withProjector ? &m_projector : nullptr);
        const bool text = Controls::isVisibleFlag(m_mainText);
        // Exactly one of text and picture may be on. The flags are asked because the host is never
        // shown, and QWidget::isVisible() is false for children of a hidden parent.
        EXPECT_NE(text, Controls::isVisibleFlag(m_mainPicture));
        return text ? m_mainText->text() : QStringLiteral("picture");
    }
    // The host owns the controls made below and deletes them, so it has to be declared before
    // them.
    QWidget m_host;
    QLineEdit* m_mainText = new QLineEdit(&m_host);
    Controls::ImageControl* m_mainPicture = new Controls::ImageControl(&m_host, QStringLiteral("imgHeader"));
    QLineEdit* m_fsText = new QLineEdit(&m_host);
    Controls::ImageControl* m_fsPicture = new Controls::ImageControl(&m_host, QStringLiteral("imgHeader"));
    // Copies the pointers above, so it must come after them.
    HeaderArea m_main { m_mainText, m_mainPicture };
    HeaderArea m_projector { m_fsText, m_fsPicture };
};

TEST_F(RotationTest, CyclesWithAndWithoutTheBaseHeader)
{
    Module1.gblnShowBaseHeader = true;
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown << turn();
    EXPECT_EQ(shown, (QStringList { "Line 0", "Line 1", "Line 2", "picture", "Line 0" }));

    Module1.gblnShowBaseHeader = false;
    Module1.gintOptionalHeaderPos = 0;
    shown.clear();
    for (int i = 0; i < 4; ++i)
        shown << turn();
    EXPECT_EQ(shown, (QStringList { "Line 0", "Line 1", "Line 2", "Line 0" }));
}

TEST_F(RotationTest, SwitchingTheBaseHeaderOffTakesEffectAtTheNextCycleEnd)
{
    Module1.gintOptionalHeaderCount = 2;
    Module1.gblnShowBaseHeader = true;
    EXPECT_EQ(turn(), QStringLiteral("Line 0"));
    EXPECT_EQ(turn(), QStringLiteral("Line 1"));
    Module1.gblnShowBaseHeader = false;
    EXPECT_EQ(turn(), QStringLiteral("Line 0"));
}

TEST_F(RotationTest, LinesNotInUseShowThePictureOnBothBoards)
{
    // Either condition alone must give the picture: the flag off with a count of 3, or the flag on
    // with a count of 0.
    for (bool inUse : { false, true }) {
        Module1.gblnOptionalHeaders = inUse;
        Module1.gintOptionalHeaderCount = inUse ? 0 : 3;
        // The projector starts the wrong way round, so the turn has to change both of its
        // controls.
        m_fsText->show();
        m_fsPicture->hide();
        EXPECT_EQ(turn(true), QStringLiteral("picture"));
        EXPECT_FALSE(Controls::isVisibleFlag(m_fsText));
        EXPECT_TRUE(Controls::isVisibleFlag(m_fsPicture));
    }
}

TEST_F(RotationTest, ProjectorGetsTheLineAtTwiceTheSize)
{
    EXPECT_EQ(turn(true), QStringLiteral("Line 0"));
    EXPECT_EQ(m_mainText->font().family(), QStringLiteral("MS Sans Serif")) << "an empty font name";
    EXPECT_EQ(m_fsText->text(), QStringLiteral("Line 0"));
    EXPECT_DOUBLE_EQ(m_mainText->font().pointSizeF(), 10);
    // The main board uses the size of the table, 10, and the projector doubles it to 20.
    EXPECT_DOUBLE_EQ(m_fsText->font().pointSizeF(), 20);
    EXPECT_EQ(HeaderBoxForeColor(m_fsText), 255);
    EXPECT_TRUE(Controls::isVisibleFlag(m_fsText));
    EXPECT_FALSE(Controls::isVisibleFlag(m_fsPicture));
    // The second turn brings slot 1, the one with a font name of its own.
    turn(true);
    EXPECT_EQ(m_fsText->font().family(), QStringLiteral("Arial"));
}

TEST_F(RotationTest, AColourThatIsNoNumberKeepsTheColourShown)
{
    Module1.gudtOptionalHeaders[1].ForeColor = QStringLiteral("yellow");
    turn();
    // The first turn sets colour 255 from slot 0. The second shows slot 1, whose "yellow" is not a
    // number, so 255 has to remain.
    turn();
    EXPECT_EQ(HeaderBoxForeColor(m_mainText), 255);
}
} // namespace
