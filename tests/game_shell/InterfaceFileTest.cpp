/*
 * Checks how the single line of the interface file, six fields parted by ^, is read into the
 * global Module1 and written back from it. The fixture gives each test fresh folders and a reset
 * state. Most tests then put raw bytes in place, call ReadInterfaceFile and compare the six values
 * at once as a Ports. The last two make the write fail and look at what is left on disk.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "game/shell/InterfaceFile.h"
#include "game/shell/ShellRoutines.h"
#include "tests/common/NamedPipe.h"
#include "tests/common/TestEnv.h"

namespace {

// The six values in the order the file holds them, so that one comparison covers a whole line.
struct Ports {
    int com, dmd1, dmd2, dmd3, extra;
    bool brumwick;
    bool operator==(const Ports&) const = default;
};

// GoogleTest prints a mismatch through this. The flag comes out as 1 or 0, so the text looks like
// the line in the file.
std::ostream& operator<<(std::ostream& os, const Ports& p)
{
    return os << p.com << "^" << p.dmd1 << "^" << p.dmd2 << "^" << p.dmd3 << "^" << p.extra << "^" << p.brumwick;
}

Ports portsOf(const ModuleState& m)
{
    return { m.gintComPort, m.gintDMD1ComPort, m.gintDMD2ComPort, m.gintDMD3ComPort, m.gintExtraComPort,
        m.gblnBrumwick150 };
}

class InterfaceFileTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        // QFile creates a file but not its folder, so without this writeRaw would fail.
        ASSERT_TRUE(CreateDataFolders());
    }
    void writeRaw(const QByteArray& bytes)
    {
        // Opening with WriteOnly empties the file first, so nothing of a longer earlier case
        // remains. The file is closed, and so flushed, when the helper returns and before the test
        // reads it.
        QFile file(InterfaceFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readRaw()
    {
        QFile file(InterfaceFilePath());
        // A missing file and an empty one look the same here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

// Every case is the whole content of a file. A port after the first counts only when another ^
// follows it: "5^3" gives 5 and drops the 3, while "5^3^4" gives 5 and 3 and drops the 4. The
// sixth field needs no ^ after it, and a seventh is ignored.
TEST_F(InterfaceFileTest, EachLineReadsAsItsFieldsSay)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, yet 16.5 gives the default
    // 4 and not 16. Numbers out of range, such as -1 or 17, become 4 in the first field and 0 in a
    // later port. Text alone on the line gives 4, but "x" with fields after it gives 0. In the
    // third field "2x" counts as 2, whereas "3x" in the fifth leaves the old value.
    struct Case {
        const char* bytes;
        Ports expected;
    };
    // The fifth value before each read is 9, so a field 5 that leaves it shows.
    const Case cases[] = {
        { "", { 4, 0, 0, 0, 0, false } },
        { "4^5^6^7^0^0\r\n", { 4, 5, 6, 7, 0, false } },
        { "7", { 7, 0, 0, 0, 0, false } },
        { "7\r\n", { 7, 0, 0, 0, 0, false } },
        { " 7 ", { 7, 0, 0, 0, 0, false } },
        { "abc", { 4, 0, 0, 0, 0, false } },
        { "17", { 4, 0, 0, 0, 0, false } },
        { "2.5", { 2, 0, 0, 0, 0, false } },
        { "17^1^2^3^0^1\r\n", { 4, 1, 2, 3, 0, true } },
        { "5^3", { 5, 0, 0, 0, 0, false } },
        { "5^3^4", { 5, 3, 0, 0, 0, false } },
        { "5^3^4^5^0^", { 5, 3, 4, 5, 0, false } },
        { "5^3^4^5^0^1^9", { 5, 3, 4, 5, 0, true } },
        { "-1^0^0^0^0^0", { 4, 0, 0, 0, 0, false } },
        { "16.5^0^0^0^0^0", { 4, 0, 0, 0, 0, false } },
        { "2.5^0^0^0^0^0", { 2, 0, 0, 0, 0, false } },
        { "3.5^0^0^0^0^0", { 4, 0, 0, 0, 0, false } },
        { "x^0^0^0^0^0", { 0, 0, 0, 0, 0, false } },
        { "4^99^2x^-3^0^0", { 4, 0, 2, 0, 0, false } },
        { "4^0^0^0^3x^0", { 4, 0, 0, 0, 9, false } },
        { "4^0^0^0^12^0", { 4, 0, 0, 0, 12, false } },
        { "4^0^0^0^^0", { 4, 0, 0, 0, 0, false } },
        { "4^0^0^0^17^0", { 4, 0, 0, 0, 0, false } },
        { "4^0^0^0^0^2", { 4, 0, 0, 0, 0, false } },
        { "4^0^0^0^0^1.0", { 4, 0, 0, 0, 0, true } },
        // What ends the line does not change it, and later lines are ignored.
        { "4^5^6^7^3^1\r", { 4, 5, 6, 7, 3, true } },
        { "4^5^6^7^3^1\n9^9^9^9^9^0\n", { 4, 5, 6, 7, 3, true } },
        { "4^5^6^7^3^1\r9^9^9^9^9^0", { 4, 5, 6, 7, 3, true } },
        { "\r\n4^5^6^7^3^1\r\n", { 4, 0, 0, 0, 0, false } },
    };
    for (const Case& c : cases) {
        writeRaw(QByteArray(c.bytes));
        // Without this, values from the case before could pass for ones read from this line.
        ResetModuleState();
        Module1.gintExtraComPort = 9;
        ReadInterfaceFile();
        // Percent-encoding makes line ends visible in a failure message: "\r\n" shows as %0D%0A.
        EXPECT_EQ(portsOf(Module1), c.expected)
            << "line \"" << QByteArray(c.bytes).toPercentEncoding().constData() << "\"";
    }
}

TEST_F(InterfaceFileTest, NoFileGivesTheDefaults)
{
    // Values away from the defaults show that the read really sets them. The 5 must go too,
    // although an unreadable fifth field would have left it.
    Module1.gintComPort = 9;
    Module1.gintExtraComPort = 5;
    Module1.gblnBrumwick150 = true;
    ReadInterfaceFile();
    EXPECT_EQ(portsOf(Module1), (Ports { 4, 0, 0, 0, 0, false }));
}

// A pipe in the file's place is never opened (that would wait for a writer at start-up).
TEST_F(InterfaceFileTest, APipeGivesTheDefaults)
{
    NamedPipe pipe(InterfaceFilePath());
    ASSERT_TRUE(pipe.made());
    EXPECT_TRUE(pipe.guard([] {
        // Set off their defaults so that a read which returned without touching the state would
        // fail the comparison.
        Module1.gintComPort = 9;
        Module1.gblnBrumwick150 = true;
        ReadInterfaceFile();
        EXPECT_EQ(portsOf(Module1), (Ports { 4, 0, 0, 0, 0, false }));
    })) << "blocked on the pipe";
}

// A first line far longer than the program writes is still read for its fields; the
// lines after it stay ignored.
TEST_F(InterfaceFileTest, AFirstLineOfThousandsOfCharactersReadsAsItsFieldsSay)
{
    // The padding is 6000 spaces, then 5 << 20 = 5242880 of them, and the flag before it must
    // still read as 1. The 9s on the second line would show up if the long line were split and its
    // rest taken for a new one. In the last case 6000 zeros are one field with the value 0.
    const struct {
        QByteArray bytes;
        Ports expected;
    } cases[] = {
        { "7^1^2^3^0^1" + QByteArray(6000, ' ') + "\r\n9^9^9^9^9^0\r\n", { 7, 1, 2, 3, 0, true } },
        { "7^1^2^3^0^1" + QByteArray(5 << 20, ' ') + "\r\n9^9^9^9^9^0\r\n", { 7, 1, 2, 3, 0, true } },
        { "7^1^2^3^0^" + QByteArray(6000, '0'), { 7, 1, 2, 3, 0, false } },
    };
    for (const auto& c : cases) {
        writeRaw(c.bytes);
        ResetModuleState();
        ReadInterfaceFile();
        // Only the size is printed, as the content can run to megabytes.
        EXPECT_EQ(portsOf(Module1), c.expected) << c.bytes.size() << " bytes";
    }
}

TEST_F(InterfaceFileTest, WritingGivesOneLineThatReadsBack)
{
    Module1.gintComPort = 4;
    Module1.gintDMD1ComPort = 5;
    Module1.gintDMD2ComPort = 6;
    Module1.gintDMD3ComPort = 7;
    Module1.gintExtraComPort = 0;
    Module1.gblnBrumwick150 = true;
    ASSERT_TRUE(WriteInterfaceFile());
    EXPECT_EQ(readRaw(), QByteArray("4^5^6^7^0^1\r\n"));
    ResetModuleState();
    ReadInterfaceFile();
    EXPECT_EQ(portsOf(Module1), (Ports { 4, 5, 6, 7, 0, true }));

    // Writing does not check ranges; reading does. The -2 and 20 go into the file as they are and
    // come back as 4 and 0. The state is not reset in between, so the read itself has to replace
    // them.
    Module1.gintComPort = -2;
    Module1.gintDMD2ComPort = 20;
    Module1.gblnBrumwick150 = false;
    ASSERT_TRUE(WriteInterfaceFile());
    EXPECT_EQ(readRaw(), QByteArray("-2^5^20^7^0^0\r\n"));
    ReadInterfaceFile();
    EXPECT_EQ(portsOf(Module1), (Ports { 4, 5, 0, 7, 0, false }));
}

TEST_F(InterfaceFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    writeRaw("3^1^2^0^0^0\r\n");
    Module1.gintComPort = 8;
    Module1.gintDMD1ComPort = 10;
    // A file-size limit below the new line's length cuts the write short, for root too.
    struct rlimit old { };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that WriteInterfaceFile can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = old;
    // Only the soft limit drops, so it can be raised again without privileges. The new line,
    // "8^10^0^0^0^0" with its line end, takes 14 bytes and cannot fit in 4.
    tight.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool written = WriteInterfaceFile();
    // Restored before the checks, since a failure report going to a file would hit the same limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readRaw(), QByteArray("3^1^2^0^0^0\r\n"));
}

TEST_F(InterfaceFileTest, WritingWithoutTheDataFolderFailsQuietly)
{
    // Takes away the folder that SetUp made, so the write has nowhere to put its file.
    QDir(QFileInfo(InterfaceFilePath()).absolutePath()).removeRecursively();
    EXPECT_FALSE(WriteInterfaceFile());
    EXPECT_FALSE(QFileInfo::exists(InterfaceFilePath()));
}
