/*
 * Checks where the program's folders, serial devices and files are found, using the folders and
 * port mappings set up by the test environment. File lookups must bridge backslashes and differing
 * letter case.
 */
#include "platform/core/Paths.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>

class PathsTest : public FreshFoldersTest {};

TEST_F(PathsTest, FoldersComeFromTheEnvironment)
{
    EXPECT_EQ(Paths::programDir(), programDir());
    EXPECT_EQ(Paths::dataFolder(), dataRoot() + "/Zentavo Data");
    EXPECT_EQ(Paths::storeDir(), storeDir());
}

TEST_F(PathsTest, PortMapPrefersEnvironmentThenIniThenDefault)
{
    // Without a mapping, COM3 is ttyS2, as the device names count from 0.
    EXPECT_EQ(Paths::portDevice(3), "/dev/ttyS2");
    QFile ini(storeDir() + "/ports.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nCOM3=/dev/pts/9\n");
    // Closing flushes the text, so the next lookup can read it. That lookup must also not reuse
    // the earlier default.
    ini.close();
    EXPECT_EQ(Paths::portDevice(3), "/dev/pts/9");
    TestEnv::mapPort(3, "/dev/pts/4");
    EXPECT_EQ(Paths::portDevice(3), "/dev/pts/4");
}

TEST_F(PathsTest, ResolvesBackslashesAndLetterCase)
{
    QDir(programDir()).mkpath("Images/Sub");
    QFile f(programDir() + "/Images/Sub/X-100a.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The leading backslash still means a path inside the program folder.
    EXPECT_EQ(Paths::programFile("\\images\\SUB\\x-100A.BMP"), programDir() + "/Images/Sub/X-100a.bmp");
    EXPECT_EQ(Paths::resolve(programDir() + "\\Images\\Sub\\X-100a.bmp"), programDir() + "/Images/Sub/X-100a.bmp");
    // Not found: slashes only, so a message names what was asked for.
    EXPECT_EQ(Paths::resolve(programDir() + "\\Images\\none.bmp"), programDir() + "/Images/none.bmp");
}
