/*
 * Checks the shell's helper routines: splitting paths, finding files and data folders, typed
 * registry values, counting processes and switching the display mode. Most tests use a fixture
 * with fresh folders and a reset Module1, so files and registry values from one test do not reach
 * another. Registry values are written and read through the shell routines, with KeyStore called
 * directly where a test needs to plant or delete a value. The display test runs against a
 * FakeDisplay that records the switches asked of it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Paths.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"

namespace {

class ShellRoutinesTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // The display routines leave their last mode in Module1, so it is reset along with the
        // folders.
        ResetModuleState();
    }
};

} // namespace

// Pure text work that needs no folders, hence no fixture.
TEST(PathTexts, FolderAndFileNameSplitAtTheLastSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    // Both kinds of separator count, and the last one wins: "./Pics\x.bmp" splits after the
    // backslash. The folder keeps its separator, so folder and file joined give the path again.
    // Without any separator both parts are empty: "a.txt" is not returned as a file name.
    const Case cases[] = {
        { "C:\\Sets\\a.txt", "C:\\Sets\\", "a.txt" },
        { "a.txt", "", "" },
        { "C:\\Sets\\", "C:\\Sets\\", "" },
        { "/home/host/Trivia Sets/Quiz 1.5.txt", "/home/host/Trivia Sets/", "Quiz 1.5.txt" },
        { "./Pics\\x.bmp", "./Pics\\", "x.bmp" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFolderOfPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
        EXPECT_EQ(GetFileNameOfPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.file)) << c.path;
    }
}

TEST_F(ShellRoutinesTest, FileExistsOnlyForFiles)
{
    const QString folder = dataRoot() + QStringLiteral("/Sets");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/Quiz.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(FileExists(folder + QStringLiteral("/Quiz.txt")));
    // Two things differ from the name on disk here, the backslash and the letter case, and both
    // must be resolved together.
    EXPECT_TRUE(FileExists(folder + QStringLiteral("\\QUIZ.TXT"))) << "names written on Windows are resolved";
    EXPECT_TRUE(FileExists(folder + QStringLiteral("/Quiz.txt/"))) << "one trailing separator is dropped";
    // The folder does exist, so this shows that existence alone is not enough.
    EXPECT_FALSE(FileExists(folder));
    EXPECT_FALSE(FileExists(folder + QStringLiteral("/")));
    EXPECT_FALSE(FileExists(folder + QStringLiteral("\\")));
    EXPECT_FALSE(FileExists(folder + QStringLiteral("/Other.txt")));
    EXPECT_FALSE(FileExists(QString()));
}

TEST_F(ShellRoutinesTest, DataFoldersAreMadeOnlyWhereMissing)
{
    const QString root = Paths::dataFolder();
    // The root must be missing at first, so that the call has to make it as well as the folders
    // inside.
    ASSERT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(CreateDataFolders());
    const QStringList expected { QStringLiteral("BackgroundMusic"), QStringLiteral("Brisquell"),
        QStringLiteral("Lumbrake"), QStringLiteral("Mordaxe"), QStringLiteral("Orvandel"), QStringLiteral("Plugins"),
        QStringLiteral("Quadrivo") };
    // entryList sorts by name, so the expected list has to stay in alphabetical order.
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);

    // With the root there and one folder missing, only that one is made; nothing else changes.
    QFile keep(root + QStringLiteral("/Quadrivo/quadrivo.bmp"));
    // A marker file: if the second call emptied or remade the existing folders, it would be gone.
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("BM");
    keep.close();
    ASSERT_TRUE(QDir(root + QStringLiteral("/BackgroundMusic")).removeRecursively());
    EXPECT_TRUE(CreateDataFolders());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/BackgroundMusic")).isDir());
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Quadrivo/quadrivo.bmp")));
    // Folder and file are asked for in the wrong case and with a backslash; the answer carries the
    // spelling found on disk.
    EXPECT_EQ(
        DataFolderPath(QStringLiteral("quadrivo\\QUADRIVO.bmp")), root + QStringLiteral("/Quadrivo/quadrivo.bmp"));
    // Without an argument the root comes back with a closing slash, ready for a name to be added.
    EXPECT_EQ(DataFolderPath(), root + QStringLiteral("/"));
}

TEST_F(ShellRoutinesTest, RegistryValuesKeepTheirTypeAsWritten)
{
    struct Case {
        const char* written;
        KeyStore::Value::Type type;
        const char* readBack;
    };
    // The text decides the type. What reads as a number is stored as a whole one, halves going to
    // the even neighbour: "2.5" gives 2, "3.5" gives 4. "1,5" stays text because a comma is no
    // decimal point, and 9999999999 stays text because it does not fit 32 bits. Spaces around a
    // value are dropped in both types.
    const Case cases[] = {
        { "1", KeyStore::Value::Type::Number, "1" },
        { "0", KeyStore::Value::Type::Number, "0" },
        { "2.5", KeyStore::Value::Type::Number, "2" },
        { "3.5", KeyStore::Value::Type::Number, "4" },
        { "  -7  ", KeyStore::Value::Type::Number, "-7" },
        { "", KeyStore::Value::Type::Text, "" },
        { "  PLAYER 1  ", KeyStore::Value::Type::Text, "PLAYER 1" },
        { "1,5", KeyStore::Value::Type::Text, "1,5" },
        { "9999999999", KeyStore::Value::Type::Text, "9999999999" },
    };
    for (const Case& c : cases) {
        // Every case writes the same value name, so a write must also replace the type left by the
        // case before.
        EXPECT_TRUE(
            SetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("10"), QString::fromLatin1(c.written)));
        const KeyStore::Value v = GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("10"));
        EXPECT_EQ(v.type, c.type) << "\"" << c.written << "\"";
        EXPECT_EQ(v.toText(), QString::fromLatin1(c.readBack)) << "\"" << c.written << "\"";
    }
    // A floating-point argument is rounded the same way: 42.5 lies between 42 and 43 and goes to
    // the even 42.
    EXPECT_TRUE(SetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("11"), 42.5));
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("11")).number, 42);
}

TEST_F(ShellRoutinesTest, MissingRegistryValuesReadAsTheEmptyText)
{
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Pavoran7")));
    const KeyStore::Value missing
        = GetRegistryValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Pavoran7"), QStringLiteral("SecondaryLeft"));
    // A missing value looks just like a stored empty text, so a caller cannot tell them apart from
    // this result.
    EXPECT_EQ(missing.type, KeyStore::Value::Type::Text);
    EXPECT_TRUE(missing.text.isEmpty());

    // Planted through KeyStore so that the NUL is in the stored text; the cut is then seen in the
    // reading routine.
    ASSERT_TRUE(KeyStore::writeText(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Pavoran7"), QStringLiteral("x"),
        QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, QStringLiteral("software\\pavoran7")));
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Pavoran7"), QStringLiteral("x")).text,
        QStringLiteral("ab"))
        << "a text is cut at its first NUL";
}

TEST_F(ShellRoutinesTest, SendKeyPressIsANumberWrittenEveryTime)
{
    EXPECT_TRUE(SetSendKeyPress(true));
    KeyStore::Value v = GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("sendkeypress"));
    EXPECT_EQ(v.type, KeyStore::Value::Type::Number);
    EXPECT_EQ(v.number, 1);
    EXPECT_TRUE(SetSendKeyPress(false));
    // With the value deleted, writing the same false again must bring it back. A routine that
    // skipped unchanged values would leave nothing to read.
    ASSERT_TRUE(KeyStore::deleteValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("sendkeypress")));
    EXPECT_TRUE(SetSendKeyPress(false)) << "written again although it was 0";
    // The key is spelt out with a closing backslash and still leads to the same place as
    // PavoranKey.
    v = GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Pavoran7\\"), QStringLiteral("sendkeypress"));
    EXPECT_EQ(v.type, KeyStore::Value::Type::Number);
    EXPECT_EQ(v.toText(), QStringLiteral("0"));
}

TEST_F(ShellRoutinesTest, ProcessesAreCountedByNameInAnyLetterCase)
{
    QTemporaryDir dir;
    // A copy of sleep under a name of its own, so that other programs running on the machine do
    // not change the count.
    const QString program = dir.filePath(QStringLiteral("QuadSleeper"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess sleeper;
    // The sleeper ends by itself after 30 seconds, should the test stop before killing it.
    sleeper.start(program, { QStringLiteral("30") });
    ASSERT_TRUE(sleeper.waitForStarted());
    // Letter case and a trailing space are ignored, and below so is an ".exe" ending.
    EXPECT_EQ(IsProcessRunning(QStringLiteral("QUADSLEEPER ")), 1);
    EXPECT_EQ(IsProcessRunning(QStringLiteral("quadsleeper.exe")), 1);
    EXPECT_TRUE(ListProcessNames().split(QChar(0)).contains(QStringLiteral("QuadSleeper")));
    sleeper.kill();
    // Waiting also collects the ended child; until then the system could still list it and the
    // count might not be 0.
    sleeper.waitForFinished();
    EXPECT_EQ(IsProcessRunning(QStringLiteral("QuadSleeper")), 0);
}

TEST_F(ShellRoutinesTest, DisplayRoutinesGoThroughTheDisplayAndKeepTheLastMode)
{
    FakeDisplay display({ 1280, 1024, 75 });
    EXPECT_TRUE(CanSwitchDisplayMode());
    EXPECT_EQ(GetDisplayFrequency(), 75);
    // Asking for the frequency also stores it in Module1, not only the switching calls do.
    EXPECT_EQ(Module1.gudtDevMode.dmDisplayFrequency, 75);
    // Sizes arrive as floating-point numbers and are rounded to whole pixels: 1024.4 to 1024 and
    // 767.5 to 768.
    EXPECT_TRUE(SetScreenResolution(1024.4f, 767.5f));
    EXPECT_EQ(Module1.gudtDevMode.dmPelsWidth, 1024);
    EXPECT_EQ(Module1.gudtDevMode.dmPelsHeight, 768);
    // Only the width and height bits are set, so a change of size does not also ask for a refresh
    // rate.
    EXPECT_EQ(Module1.gudtDevMode.dmFields, DeviceMode::DM_PELSWIDTH | DeviceMode::DM_PELSHEIGHT);
    EXPECT_TRUE(SetDisplayFrequency(60));
    // One entry for each switch, in order; the two queries above left none.
    EXPECT_EQ(display.switches(), (QStringList { QStringLiteral("size 1024x768"), QStringLiteral("refresh 60") }));

    display.setSwitchable(false);
    EXPECT_FALSE(CanSwitchDisplayMode());
    EXPECT_FALSE(SetScreenResolution(800, 600));
}
