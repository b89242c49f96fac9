#include "platform/core/KeyStore.h"
#include "platform/core/Paths.h"
#include "platform/core/StoreQueue.h"
#include "tests/common/TestEnv.h"
#include "tests/platform_core/StorePeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using KeyStore::Root;

namespace {

const QString kOtherFileKey = QStringLiteral("Software\\Pavoran7");

// One write to each store file of the folder.
const struct {
    const char* name;
    std::function<bool()> write;
} kEveryStoreFile[] = {
    { "CurrentUser.keys", [] { return KeyStore::writeNumber(Root::CurrentUser, kOtherFileKey, "sendkeypress", 1); } },
    { "LocalMachine.keys", [] { return KeyStore::writeNumber(Root::LocalMachine, kOtherFileKey, "sendkeypress", 1); } },
    { "ClassesRoot.keys", [] { return KeyStore::writeNumber(Root::ClassesRoot, kOtherFileKey, "sendkeypress", 1); } },
    { "Settings.keys", [] { return KeyStore::saveSetting("Quadrivo", "Settings", "GameType", "5"); } },
};

// The wait of a write that is to be held up to its end.
constexpr std::chrono::milliseconds kHeldUpWait { 100 };

// How long a writer that holds the lock of its file is watched for a write it must not make
// yet: ample for one that does not wait to read and write a small file on a busy machine.
constexpr int kNoWriteYetMs = 500;

// Whether a writer holds the lock of the store file at storePath, as its queue file shows.
bool lockHeld(const QString& storePath)
{
    const int queue = ::open(QFile::encodeName(storePath + ".queue").constData(), O_RDONLY | O_CLOEXEC);
    if (queue < 0)
        return false;
    const bool held = StoreQueue::heldByOther(queue, StoreQueue::WorkingByte, 1);
    ::close(queue);
    return held;
}

class StoreFolderLockTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        m_memory = std::make_unique<MemoryStoreFolder>();
    }

    std::unique_ptr<MemoryStoreFolder> m_memory;
};

} // namespace

// Another user who can reach the store folder tries to hold the folder, and the lock and queue
// files of every store file, locked, exclusively or shared, on every byte too: in a folder the
// program made, and in one an older build left open to others with files made open by hand,
// every write of every store file goes through. In a folder of that other user, which this user
// cannot close, the owner's hold on the folder keeps a write waiting to the end of its wait, as
// a writer of this user would; once the hold goes, every write goes through. Without root,
// only the folders and files are looked at.
TEST_F(StoreFolderLockTest, AnotherUsersLockHoldsNoWriteUp)
{
    enum class Folder { MadeByTheProgram, LeftOpenByAnOlderBuild, OfTheOtherUser };
    const struct {
        const char* name;
        Folder folder;
        const char* lock;
    } cases[] = {
        { "made by the program, held exclusively", Folder::MadeByTheProgram, "x" },
        { "made by the program, held shared", Folder::MadeByTheProgram, "s" },
        { "left open by an older build, held exclusively", Folder::LeftOpenByAnOlderBuild, "x" },
        { "left open by an older build, held shared", Folder::LeftOpenByAnOlderBuild, "s" },
        { "of the other user, held exclusively", Folder::OfTheOtherUser, "x" },
        { "of the other user, held shared", Folder::OfTheOtherUser, "s" },
    };
    const bool root = ::geteuid() == 0;
    const auto openToOthers = [](const QString& path) {
        struct stat st { };
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 077) != 0;
    };
    for (const auto& c : cases) {
        if (c.folder == Folder::OfTheOtherUser && !root)
            continue;
        SCOPED_TRACE(c.name);
        TestEnv::pointAtFreshFolders();
        // The other user reaches the store folder inside the test's own folder.
        ASSERT_EQ(::chmod(QFile::encodeName(TestEnv::root()).constData(), 0755), 0);
        const QString folder = Paths::storeDir();
        if (c.folder == Folder::MadeByTheProgram) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        } else {
            for (const auto& file : kEveryStoreFile) {
                for (const char* beside : { ".lock", ".queue" }) {
                    const QString path = folder + '/' + file.name + beside;
                    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
                    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
                }
            }
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
            if (c.folder == Folder::OfTheOtherUser) {
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            }
        }
        for (const auto& file : kEveryStoreFile)
            ASSERT_TRUE(file.write()) << file.name;
        if (c.folder != Folder::OfTheOtherUser) {
            EXPECT_FALSE(openToOthers(folder));
        }
        for (const auto& file : kEveryStoreFile) {
            for (const char* beside : { ".lock", ".queue" })
                EXPECT_FALSE(openToOthers(folder + '/' + file.name + beside)) << file.name << beside;
        }
        if (!root)
            continue;

        const auto intruder = startStorePeer({ "intrude", folder, c.lock }, QProcess::ForwardedErrorChannel);
        ASSERT_TRUE(intruder->waitForReadyRead(20000));
        const QByteArray held = intruder->readLine().trimmed();
        if (c.folder == Folder::OfTheOtherUser) {
            EXPECT_FALSE(KeyStore::saveSettings("Quadrivo", "Settings", { { "GameType", "6" } }, kHeldUpWait))
                << "the other user holds " << held.toStdString();
        } else {
            for (const auto& file : kEveryStoreFile)
                EXPECT_TRUE(file.write()) << file.name << "; the other user holds " << held.toStdString();
        }
        intruder->kill();
        intruder->waitForFinished(10000);
        if (c.folder == Folder::OfTheOtherUser) {
            for (const auto& file : kEveryStoreFile)
                EXPECT_TRUE(file.write()) << file.name << " once the other user let go";
        }
    }
}

// A settings writer stopped between its last look at its lock file and its rename, whose lock
// and queue files are then deleted: a writer that comes later locks new ones, but waits before
// it reads until the stopped one has renamed, in a folder of this user and in one of another
// user that only its owner can open (as under sudo with the user's home kept). Both writes
// are in the store.
TEST_F(StoreFolderLockTest, WriterWaitsForOneStoppedBeforeItsRename)
{
    const struct {
        const char* name;
        bool ofAnotherUser;
    } cases[] = {
        { "a folder of this user", false },
        { "a folder of another user", true },
    };
    for (const auto& c : cases) {
        if (c.ofAnotherUser && ::geteuid() != 0)
            continue;
        SCOPED_TRACE(c.name);
        SetUp();
        const QString folder = Paths::storeDir();
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.ofAnotherUser) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        }
        const QString path = folder + "/Settings.keys";
        const auto first = startStorePeer({ "--stop-at", "rename", "save", "First", "1", "60000" });
        ASSERT_NO_FATAL_FAILURE(waitUntilStopped(*first));
        for (const char* beside : { ".lock", ".queue" })
            ASSERT_EQ(::unlink(QFile::encodeName(path + beside).constData()), 0) << beside;

        const auto later = startStorePeer({ "save", "Later", "1", "60000" });
        for (int i = 0; i < 20000 && !lockHeld(path) && later->state() != QProcess::NotRunning; ++i)
            later->waitForFinished(1);
        later->waitForFinished(kNoWriteYetMs);
        EXPECT_NE(later->state(), QProcess::NotRunning) << "the later writer ended while the first was stopped";

        sendSignal(*first, SIGCONT);
        ASSERT_TRUE(first->waitForFinished(60000));
        ASSERT_TRUE(later->state() == QProcess::NotRunning || later->waitForFinished(60000));
        EXPECT_EQ(first->exitCode(), 0);
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "First"), "1");
        EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "Later"), "1");
    }
}

// A settings writer stopped in its replace step, between its last look at the lock file and
// its rename, holds up no write of another store file, in this process or another.
TEST_F(StoreFolderLockTest, WriterStoppedInItsReplaceStepHoldsUpNoOtherFile)
{
    const auto stopped = startStorePeer({ "--stop-at", "rename", "save", "Stopped", "1", "60000" });
    ASSERT_NO_FATAL_FAILURE(waitUntilStopped(*stopped));
    for (const auto& file : kEveryStoreFile) {
        if (QLatin1String(file.name) != QLatin1String("Settings.keys")) {
            EXPECT_TRUE(file.write()) << file.name;
        }
    }
    runStorePeer({ "number", kOtherFileKey, "other", "2" });

    sendSignal(*stopped, SIGCONT);
    ASSERT_TRUE(stopped->waitForFinished(60000));
    EXPECT_EQ(stopped->exitCode(), 0);
    EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "Stopped"), "1");
    const auto other = KeyStore::read(Root::CurrentUser, kOtherFileKey, "other");
    EXPECT_TRUE(other && other->number == 2);
}

// Twelve settings writers stopped at random for one to five seconds, four of them first in
// their replace step, while four writers of CurrentUser.keys, never stopped, write: none of
// these four's writes fails.
TEST_F(StoreFolderLockTest, StoppedSettingsWritersFailNoWriteOfAnotherFile)
{
    constexpr int settingsWriters = 12;
    constexpr int stoppedInTheirReplaceStep = 4;
    constexpr int otherWriters = 4;
    constexpr int writes = 150;
    QRandomGenerator random(37);
    std::vector<std::unique_ptr<QProcess>> settings;
    for (int w = 0; w < settingsWriters; ++w) {
        QStringList args { "saves", QStringLiteral("s%1_").arg(w), "100000", "3000" };
        if (w < stoppedInTheirReplaceStep)
            args = QStringList { "--stop-at", "rename" } + args;
        settings.push_back(startStorePeer(args));
    }
    std::vector<std::unique_ptr<QProcess>> others;
    for (int w = 0; w < otherWriters; ++w) {
        others.push_back(
            startStorePeer({ "series", kOtherFileKey, QStringLiteral("w%1_").arg(w), QString::number(writes) },
                QProcess::ForwardedErrorChannel));
    }
    const auto othersRunning = [&] {
        return std::any_of(
            others.begin(), others.end(), [](const auto& p) { return p->state() != QProcess::NotRunning; });
    };

    StoppedWriters stopped;
    const auto stopFor1To5s = [&](QProcess* writer) { stopped[writer] = QDeadlineTimer(random.bounded(1000, 5000)); };
    for (int round = 0; othersRunning(); ++round) {
        QCoreApplication::processEvents(); // takes in the ends of the writers
        continueThoseDue(stopped);
        std::vector<QProcess*> running;
        for (const auto& writer : settings) {
            if (stopped.count(writer.get()))
                continue;
            if (allThreadsStopped(writer->processId()))
                stopFor1To5s(writer.get()); // stopped itself in its replace step
            else
                running.push_back(writer.get());
        }
        if (round % 5 == 0 && !running.empty()) {
            QProcess* chosen = running[random.bounded(int(running.size()))];
            sendSignal(*chosen, SIGSTOP);
            stopFor1To5s(chosen);
        }
        QThread::msleep(random.bounded(10, 30));
    }
    for (const auto& writer : settings) {
        writer->kill();
        sendSignal(*writer, SIGCONT);
        writer->waitForFinished(10000);
    }

    int done = 0;
    for (int w = 0; w < otherWriters; ++w) {
        const QList<QByteArray> lines = others[w]->readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (line.endsWith(" done"))
                ++done;
            EXPECT_FALSE(line.endsWith(" failed")) << "writer " << w << ", write " << line.constData();
        }
    }
    EXPECT_EQ(done, otherWriters * writes);
}
