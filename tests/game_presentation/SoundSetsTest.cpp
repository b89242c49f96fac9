// Sounds.dat and the sound-set files: the line order, short and long files, the load.
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/SoundSetFile.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Checks the text form of the sound table, one line for each of the 34 entries of 3 sets, and its
// way to and from disk. The SoundSetFileTest cases call compose and apply on tables in memory; the
// SoundSetsTest cases put a Sounds.dat into fresh folders and go through LoadSoundSets and
// SaveSoundSets, which work on Module1.gstrSoundEffects. Together they fix the results for a
// missing, short, overlong or huge file, which differ in whether the load succeeds and which
// entries change.
class SoundSetsTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        CreateDataFolders();
    }
    void putSoundsDat(const QByteArray& bytes)
    {
        QFile f(SoundSetFile::soundsDatPath());
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST(SoundSetFileTest, LineNumberIsSetTimes34PlusEntry)
{
    // Sets count from 1, so the line is (set - 1) * 34 + entry: set 3, entry 8 gives 68 + 8 = 76.
    SoundEffectTable table {};
    const struct {
        int set, entry, line;
    } cases[] = { { 1, 1, 1 }, { 1, 7, 7 }, { 1, 9, 9 }, { 1, 34, 34 }, { 2, 1, 35 }, { 2, 8, 42 }, { 3, 8, 76 },
        { 3, 34, 102 } };
    for (const auto& c : cases)
        table[c.set][c.entry] = QStringLiteral("L%1").arg(c.line);
    // The table has room around the part that is saved. Sets 0 and 4 and entries 0 and 35 can be
    // filled, but must not reach the file.
    table[0][5] = QStringLiteral("never written");
    table[4][5] = QStringLiteral("never written");
    table[1][0] = QStringLiteral("never written");
    table[1][35] = QStringLiteral("never written");
    const QByteArray bytes = SoundSetFile::compose(table);
    const QList<QByteArray> lines = bytes.split('\n');
    // The last line is ended too, so splitting gives one empty piece after the 102 lines.
    ASSERT_EQ(lines.size(), 103) << "102 lines, each ended by CR LF";
    EXPECT_TRUE(lines.last().isEmpty());
    for (const auto& c : cases)
        EXPECT_EQ(lines.at(c.line - 1), QByteArray("L") + QByteArray::number(c.line) + "\r") << c.line;
    EXPECT_FALSE(bytes.contains("never written"));
    EXPECT_EQ(bytes.count("\r\n"), 102);
}

TEST(SoundSetFileTest, APathWithALineBreakStaysOnItsOwnLine)
{
    SoundEffectTable table {};
    table[1][1] = QStringLiteral("/media/odd\nname.wav");
    table[1][2] = QStringLiteral("/media/second.wav");
    const QByteArray bytes = SoundSetFile::compose(table);
    // A line feed written as it stands would make 103 and push every later entry down by one;
    // compose puts a space in its place.
    EXPECT_EQ(bytes.count('\n'), 102);
    SoundEffectTable back {};
    ASSERT_EQ(SoundSetFile::apply(bytes, back), SoundSetFile::LineCount);
    EXPECT_EQ(back[1][1], QStringLiteral("/media/odd name.wav"));
    EXPECT_EQ(back[1][2], QStringLiteral("/media/second.wav"));
}

TEST(SoundSetFileTest, ReadingAFileWrittenGivesTheSameTableAndBytes)
{
    SoundEffectTable table {};
    SoundSetFile::apply(fixture("Sounds-full.dat"), table);
    EXPECT_EQ(table[2][9], QStringLiteral("C:\\Show\\Caf\u00e9 A.wav")) << "Windows-1252 text";
    // Entry 8 has a line of its own even when it is empty, so the entries after it keep their
    // places.
    EXPECT_EQ(table[1][8], QString());
    EXPECT_EQ(table[3][34], QStringLiteral("C:\\Show\\s3e34.wav"));
    EXPECT_EQ(SoundSetFile::compose(table), fixture("Sounds-full.dat"));
}

TEST(SoundSetFileTest, LinesAfter102AreIgnoredAndAnyLineEndReads)
{
    SoundEffectTable table {};
    EXPECT_EQ(SoundSetFile::apply(fixture("Sounds-extra.dat"), table), SoundSetFile::LineCount);
    EXPECT_EQ(table[3][34], QStringLiteral("C:\\Show\\s3e34.wav"));
    // Equal bytes also show that none of the extra lines got into the table.
    EXPECT_EQ(SoundSetFile::compose(table), fixture("Sounds-full.dat")) << "written back with CR LF";
}

TEST_F(SoundSetsTest, MissingSoundsDatLeavesTheTableAsItWas)
{
    Module1.gstrSoundEffects[1][4] = QStringLiteral("kept.wav");
    // A missing file differs from a short one: both give false, but only the short one empties
    // entries.
    EXPECT_FALSE(LoadSoundSets());
    EXPECT_EQ(Module1.gstrSoundEffects[1][4], QStringLiteral("kept.wav"));
}

TEST_F(SoundSetsTest, WholeFileLoads)
{
    // An old text is put in first, since an entry that was empty before could not show that the
    // load clears it.
    Module1.gstrSoundEffects[3][20] = QStringLiteral("old.wav");
    putSoundsDat(fixture("Sounds-full.dat"));
    EXPECT_TRUE(LoadSoundSets());
    EXPECT_EQ(Module1.gstrSoundEffects[1][1], QStringLiteral("C:\\Show\\s1e01.wav"));
    EXPECT_EQ(Module1.gstrSoundEffects[3][20], QString()) << "an empty line empties its entry";
}

TEST_F(SoundSetsTest, HugeFileIsReadOnlyAsFarAsItsLines)
{
    putSoundsDat(fixture("Sounds-full.dat"));
    // Makes the file about a gigabyte long after its 102 real lines, so a load that reads to the
    // end is easy to tell by its byte count.
    growWithHole(SoundSetFile::soundsDatPath(), qint64(1) << 30);
    const qint64 readBefore = bytesReadSoFar();
    // A negative count would make the difference below meaningless, so the test stops here in that
    // case.
    ASSERT_GE(readBefore, 0);
    EXPECT_TRUE(LoadSoundSets());
    EXPECT_LT(bytesReadSoFar() - readBefore, 1 << 20) << "the gigabyte after line 102 stays unread";
    EXPECT_EQ(Module1.gstrSoundEffects[1][1], QStringLiteral("C:\\Show\\s1e01.wav"));
    EXPECT_EQ(Module1.gstrSoundEffects[3][34], QStringLiteral("C:\\Show\\s3e34.wav"));
}

// A line far longer than any path is cut, and the lines after it load as usual.
TEST_F(SoundSetsTest, ALineFarPastAnyPathIsCutAndTheRestLoads)
{
    QList<QByteArray> lines = fixture("Sounds-full.dat").split('\n');
    // The lengths leave out the 3 characters of the prefix: 4097 makes a line of 4100, just past
    // the 4096 that are kept, and the last is 5 MiB.
    for (const qsizetype length : { qsizetype(4097), qsizetype(6000), qsizetype(5) << 20 }) {
        SCOPED_TRACE(length);
        lines[1] = "C:\\" + QByteArray(length, 'w') + "\r";
        putSoundsDat(lines.join('\n'));
        EXPECT_TRUE(LoadSoundSets());
        EXPECT_EQ(Module1.gstrSoundEffects[1][2], QStringLiteral("C:\\") + QString(4093, QLatin1Char('w')));
        EXPECT_EQ(Module1.gstrSoundEffects[1][3], QStringLiteral("C:\\Show\\s1e03.wav"));
        EXPECT_EQ(Module1.gstrSoundEffects[3][34], QStringLiteral("C:\\Show\\s3e34.wav"));
    }
}

TEST_F(SoundSetsTest, ShortFileKeepsWhatItReadAndEmptiesTheRest)
{
    // Every entry starts filled, so those after the end of the file can be seen to be emptied and
    // not merely left alone.
    for (int s = 1; s <= 3; ++s)
        for (int e = 1; e <= 34; ++e)
            Module1.gstrSoundEffects[s][e] = QStringLiteral("before");
    putSoundsDat(fixture("Sounds-50.dat"));
    EXPECT_FALSE(LoadSoundSets());
    EXPECT_EQ(Module1.gstrSoundEffects[1][34], QStringLiteral("C:\\Show\\s1e34.wav"));
    EXPECT_EQ(Module1.gstrSoundEffects[2][16], QStringLiteral("C:\\Show\\s2e16.wav"));
    EXPECT_EQ(Module1.gstrSoundEffects[2][17], QString());
    EXPECT_EQ(Module1.gstrSoundEffects[3][1], QString());
}

TEST_F(SoundSetsTest, SaveWritesSoundsDatThatLoadsBack)
{
    Module1.gstrSoundEffects[2][9] = QStringLiteral("C:\\Show\\Caf\u00e9 A.wav");
    // Entry 8 has no row in the table window, yet it must survive a save and a load.
    Module1.gstrSoundEffects[1][8] = QStringLiteral("entry eight is kept");
    SaveSoundSets();
    // Clears the table in memory, so the texts checked below can only come from the file.
    ResetModuleState();
    EXPECT_TRUE(LoadSoundSets());
    EXPECT_EQ(Module1.gstrSoundEffects[2][9], QStringLiteral("C:\\Show\\Caf\u00e9 A.wav"));
    EXPECT_EQ(Module1.gstrSoundEffects[1][8], QStringLiteral("entry eight is kept"));
}
} // namespace
