#include "platform/core/StoreLock.h"
#include "platform/core/KeyStore.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"
#include "tests/platform_core/StorePeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <array>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using KeyStore::Root;

namespace {

const QString kQueuedKey = QStringLiteral("Software\\Pavoran7");

class StoreLockTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(storeDir()));
        m_path = storeDir() + "/CurrentUser.keys";
    }

    // The queue file's next number (0 when there is none yet).
    std::uint64_t nextNumber() const
    {
        const QByteArray bytes = readAll(m_path + ".queue");
        std::uint64_t next = 0;
        if (bytes.size() >= int(sizeof next))
            memcpy(&next, bytes.constData(), sizeof next);
        return next;
    }

    // Waits until the queue has handed out count numbers: the writers that took them wait.
    void waitForQueued(std::uint64_t count) const
    {
        for (int i = 0; i < 20000 && nextNumber() < count; ++i)
            QThread::msleep(1);
        ASSERT_GE(nextNumber(), count);
    }

    QString m_path;
};

void writeQueueSideFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whether every thread of the process has stopped: a stop signal is sent at once, but each
// thread stops only when it next runs.
bool allThreadsStopped(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const QByteArray stat = readAll(tasks + '/' + thread + "/stat");
        const int end = stat.lastIndexOf(')');
        if (end < 0 || stat.mid(end + 2, 1) != "T")
            return false;
    }
    return !threads.isEmpty();
}

int entriesInFolder(const char* folder)
{
    return int(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

} // namespace

// A writer stopped while it waits in the queue (Ctrl+Z, a debugger) neither writes nor
// leaves: the writers after it still get the lock once the holder lets go.
TEST_F(StoreLockTest, WriterStoppedInTheQueueHoldsNobodyUp)
{
    auto holder = std::make_unique<StoreLock>(m_path);
    ASSERT_TRUE(holder->locked());
    auto stopped = startStorePeer({ "number", kQueuedKey, "stopped", "1" });
    ASSERT_TRUE(stopped->waitForStarted());
    waitForQueued(2);
    ASSERT_EQ(::kill(pid_t(stopped->processId()), SIGSTOP), 0);
    for (int i = 0; i < 20000 && !allThreadsStopped(stopped->processId()); ++i)
        QThread::msleep(1);
    ASSERT_TRUE(allThreadsStopped(stopped->processId()));
    holder.reset();

    runStorePeer({ "number", kQueuedKey, "after", "2" });
    EXPECT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kQueuedKey, "again", 3));
    const auto after = KeyStore::read(Root::CurrentUser, kQueuedKey, "after");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->number, 2);

    ::kill(pid_t(stopped->processId()), SIGCONT);
    EXPECT_TRUE(stopped->waitForFinished(10000));
}

// Writers that run get the lock in the order they queued behind the holder, also when the
// holder, already running, comes straight back for it.
TEST_F(StoreLockTest, QueuedWritersWriteInTheOrderTheyCame)
{
    auto holder = std::make_unique<StoreLock>(m_path);
    ASSERT_TRUE(holder->locked());
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 1; w <= 4; ++w) {
        writers.push_back(startStorePeer({ "number", kQueuedKey, "last", QString::number(w) }));
        waitForQueued(std::uint64_t(w) + 1);
    }
    holder.reset();
    {
        const StoreLock again(m_path, std::chrono::milliseconds(30000));
        ASSERT_TRUE(again.locked());
        const auto last = KeyStore::read(Root::CurrentUser, kQueuedKey, "last");
        ASSERT_TRUE(last);
        EXPECT_EQ(last->number, 4);
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(30000));
        EXPECT_EQ(writer->exitCode(), 0);
    }
}

// While a holder hangs, writes that give up leave one helper thread and its two files, not
// one of each per write; when the holder lets go, the next write gets the lock.
TEST_F(StoreLockTest, GivenUpWaitsShareOneHelper)
{
    const int hung = ::open(QFile::encodeName(m_path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(hung, 0);
    ASSERT_EQ(::flock(hung, LOCK_EX), 0);
    const int threadsBefore = entriesInFolder("/proc/self/task");
    const int filesBefore = entriesInFolder("/proc/self/fd");
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(StoreLock(m_path, std::chrono::milliseconds(5)).locked());
    EXPECT_LE(entriesInFolder("/proc/self/task"), threadsBefore + 1);
    EXPECT_LE(entriesInFolder("/proc/self/fd"), filesBefore + 2);
    ::close(hung);
    EXPECT_TRUE(StoreLock(m_path).locked());
    EXPECT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kQueuedKey, "sendkeypress", 1));
}

// A link in place of the queue or the lock file is never followed: its target is neither
// written nor made. Without a usable queue the flock alone orders the writers; without a
// usable lock file nothing is written.
TEST_F(StoreLockTest, LinksBesideTheStoreAreNotFollowed)
{
    struct Case {
        const char* name;
        const char* beside;
        bool targetExists;
        bool writes;
    };
    const Case cases[] = {
        { "queue link to a file", ".queue", true, true },
        { "queue link to nothing", ".queue", false, true },
        { "lock link to a file", ".lock", true, false },
        { "lock link to nothing", ".lock", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QString target = TestEnv::root() + "/target";
        QFile::remove(target);
        if (c.targetExists)
            writeQueueSideFile(target, "abc");
        ASSERT_TRUE(QFile::link(target, m_path + c.beside));

        EXPECT_EQ(KeyStore::writeNumber(Root::CurrentUser, kQueuedKey, "sendkeypress", 1), c.writes);
        EXPECT_EQ(QFile::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(readAll(target), "abc");
        }
        EXPECT_TRUE(QFileInfo(m_path + c.beside).isSymLink());
    }
}

TEST_F(StoreLockTest, QueueThatIsNotARegularFileLeavesTheOrderToTheLock)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_path + ".queue").constData(), 0600), 0);
    EXPECT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kQueuedKey, "sendkeypress", 1));
    runStorePeer({ "number", kQueuedKey, "sendkeypress", "2" });
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kQueuedKey, "sendkeypress")->number, 2);
}

// A damaged queue file starts numbering again from 0, so the queue keeps ordering.
TEST_F(StoreLockTest, DamagedQueueStartsAgainFromZero)
{
    const std::uint64_t damaged[][2] = {
        { std::uint64_t(1) << 62, 0 }, { ~std::uint64_t(0), 0 },
        { 7, std::uint64_t(1) << 63 }, // a floor above the next number
    };
    for (const auto& counters : damaged) {
        writeQueueSideFile(m_path + ".queue", QByteArray(reinterpret_cast<const char*>(counters), sizeof counters));
        ASSERT_TRUE(StoreLock(m_path).locked());
        const QByteArray bytes = readAll(m_path + ".queue");
        ASSERT_EQ(bytes.size(), 16);
        std::uint64_t now[2];
        memcpy(now, bytes.constData(), sizeof now);
        EXPECT_EQ(now[0], counters[0] == 7 ? 8u : 1u);
        EXPECT_EQ(now[1], 0u);
    }
}
