#include "platform/core/AtomicFile.h"
#include "platform/core/Text1252.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Which file a folder sync of this process found under the watched name, while a test
// watches one: the syncs themselves leave no trace a test could read afterwards.
struct FolderSyncs {
    std::mutex mutex;
    QByteArray watched;
    QList<ino_t> namedFiles;
};

FolderSyncs& folderSyncs()
{
    static FolderSyncs syncs;
    return syncs;
}

} // namespace

// Every fsync of this test binary passes here on its way to the system.
extern "C" int fsync(int fd)
{
    FolderSyncs& syncs = folderSyncs();
    struct stat synced { };
    if (::fstat(fd, &synced) == 0 && S_ISDIR(synced.st_mode)) {
        const std::lock_guard<std::mutex> guard(syncs.mutex);
        struct stat named { };
        if (!syncs.watched.isEmpty() && ::stat(syncs.watched.constData(), &named) == 0)
            syncs.namedFiles << named.st_ino;
    }
    return int(::syscall(SYS_fsync, fd));
}

TEST(Text1252Test, EveryByteRoundTripsThroughText)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = Text1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Text1252::encode(text).toHex(), all.toHex());

    // The printable part of 80..9F is Windows-1252's own; the five undefined bytes
    // become the C1 control characters of the same number.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC)); // euro sign
    EXPECT_EQ(text.at(0x92), QChar(0x2019)); // right single quotation mark
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    for (int undefined : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        EXPECT_EQ(text.at(undefined), QChar(undefined)) << std::hex << undefined;
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
}

TEST(Text1252Test, CharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    const QString text = QString::fromUtf8("a\u4e2d\u20ac\U0001F600z\u2019") + QChar(0xD800) + "!";
    EXPECT_EQ(Text1252::encode(text), QByteArray("a?\x80?z\x92?!"));
    EXPECT_EQ(Text1252::encode(QString()), QByteArray());
}

TEST(Text1252Test, LinesSplitOnAnyLineEndAndJoinWithCrLf)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        { "", {} },
        { "a", { "a" } },
        { "a\r\n", { "a" } },
        { "a\r\nb\rc\nd", { "a", "b", "c", "d" } },
        { "a\n\rb", { "a", "", "b" } }, // LF then CR are two line ends
        { "\r\n\r\n", { "", "" } },
        { "a\r\r\nb\n", { "a", "", "b" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text1252::splitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(Text1252::joinLines({ "T", "", "Answer" }), "T\r\n\r\nAnswer\r\n");
    EXPECT_EQ(Text1252::splitLines(Text1252::joinLines({ "T", "", "Answer" })), (QStringList { "T", "", "Answer" }));
}

class AtomicFileTest : public FreshFoldersTest { };

TEST_F(AtomicFileTest, WritesWholeAndReplaces)
{
    const QString path = dataRoot() + "/Sounds.dat";
    ASSERT_TRUE(AtomicFile::write(path, "old\r\n"));
    {
        const std::lock_guard<std::mutex> guard(folderSyncs().mutex);
        folderSyncs().watched = QFile::encodeName(path);
        folderSyncs().namedFiles.clear();
    }
    ASSERT_TRUE(AtomicFile::write(path, "new\r\n"));
    EXPECT_EQ(readFile(path), "new\r\n");
    EXPECT_EQ(QDir(dataRoot()).entryList(QDir::Files), QStringList { "Sounds.dat" }); // no temporary left

    // The folder is synced once the name leads to the new file: only then does the
    // rename survive a power cut.
    struct stat saved { };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
    const std::lock_guard<std::mutex> guard(folderSyncs().mutex);
    folderSyncs().watched.clear();
    EXPECT_TRUE(folderSyncs().namedFiles.contains(saved.st_ino));
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const QString path = dataRoot() + "/Headers.txt";
    ASSERT_TRUE(AtomicFile::write(path, "old contents\r\n"));

    // The disk refuses more than a few bytes in the middle of the write. This holds
    // for root as well, who passes any permission check.
    struct rlimit saved { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = AtomicFile::write(path, QByteArray(5000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), "old contents\r\n");
    EXPECT_EQ(QDir(dataRoot()).entryList(QDir::Files), QStringList { "Headers.txt" });
}

// A write told at the last moment not to replace the file leaves the old one and no new file.
TEST_F(AtomicFileTest, WriteNotLetReplaceLeavesTheOldFileAlone)
{
    const QString path = dataRoot() + "/Headers.txt";
    ASSERT_TRUE(AtomicFile::write(path, "old contents\r\n"));
    QStringList filesWhenAsked;
    QString error;
    const auto refuse = [&] {
        filesWhenAsked = QDir(dataRoot()).entryList(QDir::Files);
        return false;
    };
    EXPECT_FALSE(AtomicFile::write(path, "new contents\r\n", { refuse }, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(filesWhenAsked.size(), 2) << "asked once the new file is written";
    EXPECT_EQ(readFile(path), "old contents\r\n");
    EXPECT_EQ(QDir(dataRoot()).entryList(QDir::Files), QStringList { "Headers.txt" });
    EXPECT_TRUE(AtomicFile::write(path, "new contents\r\n", { [] { return true; } }));
    EXPECT_EQ(readFile(path), "new contents\r\n");
}

TEST_F(AtomicFileTest, MissingFolderFailsWithAReason)
{
    QString error;
    EXPECT_FALSE(AtomicFile::write(dataRoot() + "/missing/Interface.txt", "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dataRoot() + "/missing"));
}

TEST_F(AtomicFileTest, ReadOnlyFolderKeepsTheOldFile)
{
    QString error;
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString folder = dataRoot() + "/locked";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/Interface.txt";
    ASSERT_TRUE(AtomicFile::write(path, "old"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(AtomicFile::write(path, "new", &error));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readFile(path), "old");
}

TEST_F(AtomicFileTest, NextSaveRemovesOnlyTheTemporariesNoWriterHolds)
{
    const QString path = dataRoot() + "/Sounds.dat";
    ASSERT_TRUE(AtomicFile::write(path, "old\r\n"));
    const auto place = [&](const QString& name) {
        QFile file(dataRoot() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("partial");
    };
    const QStringList kept = {
        "Headers.txt.k3Q7z1", // another file's
        "Sounds.dat.a1b2c", // not the temporaries' shape
        "Sounds.dat.b4C2d9", // a live writer's, locked below
        "Sounds.dat.backup",
        "Sounds.dat.k3Q7z1.txt",
    };
    for (const QString& name : kept)
        place(name);
    place("Sounds.dat.k3Q7z1"); // left by a writer killed mid-save
    place("Sounds.dat.Z0z9A5");
    // A lock through a descriptor of its own conflicts as another process's would.
    const int live = ::open(QFile::encodeName(dataRoot() + "/Sounds.dat.b4C2d9").constData(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ASSERT_TRUE(AtomicFile::write(path, "new\r\n"));
    QStringList expected = QStringList(kept) << "Sounds.dat";
    expected.sort();
    EXPECT_EQ(QDir(dataRoot()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(readFile(path), "new\r\n");

    ::close(live); // that writer died
    ASSERT_TRUE(AtomicFile::write(path, "newer\r\n"));
    EXPECT_FALSE(QFile::exists(dataRoot() + "/Sounds.dat.b4C2d9"));
}

TEST_F(AtomicFileTest, KeepsTheFilesPermissionsAndWritesThroughALink)
{
    const QString target = dataRoot() + "/Interface.txt";
    const QString link = dataRoot() + "/Link.txt";
    ASSERT_TRUE(AtomicFile::write(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(AtomicFile::write(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), "new");
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}
