#include "platform/core/StoreLock.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Paths.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"
#include "tests/platform_core/StorePeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <map>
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
        m_memory = std::make_unique<MemoryStoreFolder>();
        ASSERT_TRUE(QDir().mkpath(Paths::storeDir()));
        m_path = Paths::storeDir() + "/CurrentUser.keys";
    }

    // The queue file's next number and floor (0 where the file holds none).
    std::pair<std::uint64_t, std::uint64_t> queueCounters() const
    {
        const QByteArray bytes = readAll(m_path + ".queue");
        std::uint64_t counters[2] = { 0, 0 };
        memcpy(counters, bytes.constData(), std::min<size_t>(size_t(bytes.size()), sizeof counters));
        return { counters[0], counters[1] };
    }

    std::uint64_t nextNumber() const { return queueCounters().first; }

    // Waits until the queue reads whole again after a damage (a writer has taken a number
    // since) with its next number above the one given, while going() holds; returns that
    // next number, or 0 when none came.
    std::uint64_t waitForWholeQueueAbove(
        std::uint64_t above, const std::function<bool()>& going = [] { return true; }) const
    {
        for (int i = 0; i < 20000 && going(); ++i) {
            const auto [next, floor] = queueCounters();
            if (next != 0 && next < (std::uint64_t(1) << 62) && floor <= next && next > above)
                return next;
            QThread::msleep(1);
        }
        return 0;
    }

    // Whether a writer holds the queue's counters: it takes a number just then.
    bool countersHeld() const
    {
        const int fd = ::open(QFile::encodeName(m_path + ".queue").constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct flock range { };
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        range.l_len = 1;
        const bool held = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
        ::close(fd);
        return held;
    }

    // Waits until the queue has handed out count numbers and the last taker has let the
    // counters go: the writers that took them wait, and one stopped now stops in its place.
    void waitForQueued(std::uint64_t count) const
    {
        for (int i = 0; i < 20000 && (nextNumber() < count || countersHeld()); ++i)
            QThread::msleep(1);
        ASSERT_GE(nextNumber(), count);
    }

    // Queues four running writers of the settings store behind a holder, running writer r
    // behind stoppedAhead[r] more writers stopped in the queue, lets the holder go, and gives
    // the time from the release to the running writers' last write. The running writers wait a
    // minute for the lock, so the set-up, slow on a busy machine, takes nothing of their wait.
    void timeFromReleaseToLastWrite(const std::array<int, 4>& stoppedAhead, std::chrono::nanoseconds& time)
    {
        m_path = Paths::storeDir() + "/Settings.keys";
        auto holder = std::make_unique<StoreLock>(m_path);
        ASSERT_TRUE(holder->locked());
        std::vector<std::unique_ptr<QProcess>> stopped;
        std::vector<std::unique_ptr<QProcess>> running;
        const auto queued = [&] { return std::uint64_t(stopped.size() + running.size() + 1); };
        for (std::size_t r = 0; r < stoppedAhead.size(); ++r) {
            for (int s = 0; s < stoppedAhead[r]; ++s) {
                stopped.push_back(startStorePeer({ "save", QStringLiteral("s%1").arg(stopped.size()), "1", "60000" }));
                ASSERT_NO_FATAL_FAILURE(waitForQueued(queued()));
                ASSERT_NO_FATAL_FAILURE(stopProcess(*stopped.back()));
            }
            running.push_back(startStorePeer(
                { "stamped", QStringLiteral("r%1").arg(r), "1", "60000" }, QProcess::ForwardedErrorChannel));
            ASSERT_NO_FATAL_FAILURE(waitForQueued(queued()));
        }
        const auto released = std::chrono::steady_clock::now().time_since_epoch();
        holder.reset();

        std::chrono::nanoseconds lastWrite = released;
        for (std::size_t r = 0; r < running.size(); ++r) {
            QProcess& writer = *running[r];
            ASSERT_TRUE(writer.waitForFinished(120000)) << "writer r" << r;
            ASSERT_EQ(writer.exitCode(), 0) << "writer r" << r;
            bool stamped = false;
            const std::chrono::nanoseconds wrote(writer.readAllStandardOutput().trimmed().toLongLong(&stamped));
            ASSERT_TRUE(stamped) << "writer r" << r;
            lastWrite = std::max(lastWrite, wrote);
            EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", QStringLiteral("r%1").arg(r)), "1") << r;
        }
        for (auto& writer : stopped) {
            ::kill(pid_t(writer->processId()), SIGKILL);
            writer->waitForFinished(10000);
        }
        time = lastWrite - released;
    }

    std::unique_ptr<MemoryStoreFolder> m_memory;
    QString m_path;
};

void writeQueueSideFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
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
    stopProcess(*stopped);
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

// A link in place of the queue or the lock file is never written through: its target is
// neither written nor made. A symbolic link is not followed; a hard link leaves the order to
// the flock alone, since the queue would write its counters into the other file; a hard link
// in place of the lock file is only locked, never written, so writes go on. Without a usable
// lock file nothing is written.
TEST_F(StoreLockTest, LinksBesideTheStoreAreNotWrittenThrough)
{
    struct Case {
        const char* name;
        const char* beside;
        bool hard;
        bool targetExists;
        bool writes;
    };
    const Case cases[] = {
        { "queue link to a file", ".queue", false, true, true },
        { "queue link to nothing", ".queue", false, false, true },
        { "lock link to a file", ".lock", false, true, false },
        { "lock link to nothing", ".lock", false, false, false },
        { "queue hard link to a file", ".queue", true, true, true },
        { "lock hard link to a file", ".lock", true, true, true },
    };
    const QByteArray victim = "the first sixteen bytes and the rest of another file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QString target = Paths::storeDir() + "/target";
        QFile::remove(target);
        if (c.targetExists)
            writeQueueSideFile(target, victim);
        if (c.hard) {
            ASSERT_EQ(
                ::link(QFile::encodeName(target).constData(), QFile::encodeName(m_path + c.beside).constData()), 0);
        } else {
            ASSERT_TRUE(QFile::link(target, m_path + c.beside));
        }

        EXPECT_EQ(KeyStore::writeNumber(Root::CurrentUser, kQueuedKey, "sendkeypress", 1), c.writes);
        if (c.writes)
            runStorePeer({ "number", kQueuedKey, "sendkeypress", "2" });
        EXPECT_EQ(QFile::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(readAll(target), victim);
        }
        EXPECT_EQ(QFileInfo(m_path + c.beside).isSymLink(), !c.hard);
    }
}

TEST_F(StoreLockTest, QueueThatIsNotARegularFileLeavesTheOrderToTheLock)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_path + ".queue").constData(), 0600), 0);
    EXPECT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kQueuedKey, "sendkeypress", 1));
    runStorePeer({ "number", kQueuedKey, "sendkeypress", "2" });
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kQueuedKey, "sendkeypress")->number, 2);
}

// A damaged queue file that no writer waits in starts numbering again from 0.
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

namespace {

// Damage done to the queue file in place, as a failing disk or a careless hand would.
enum class QueueDamage { CutToNothing, CounterFarOut, FloorAboveCounter };

const struct {
    const char* name;
    QueueDamage damage;
} kQueueDamages[] = {
    { "cut to nothing", QueueDamage::CutToNothing },
    { "counter far out", QueueDamage::CounterFarOut },
    { "floor above the counter", QueueDamage::FloorAboveCounter },
};

void damageQueue(const QString& path, QueueDamage damage)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    std::uint64_t number = 0;
    switch (damage) {
    case QueueDamage::CutToNothing:
        ASSERT_TRUE(file.resize(0));
        return;
    case QueueDamage::CounterFarOut:
        number = std::uint64_t(1) << 62;
        break;
    case QueueDamage::FloorAboveCounter:
        number = std::uint64_t(1) << 61;
        ASSERT_TRUE(file.seek(sizeof number));
        break;
    }
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(&number), sizeof number), qint64(sizeof number));
}

// A queue that has served many writes and never passed a stopped writer (its floor is 0):
// numbers started over would come in below the writers that wait.
void writeServedQueue(const QString& path)
{
    const std::uint64_t served[2] = { 100000, 0 };
    writeQueueSideFile(path, QByteArray(reinterpret_cast<const char*>(served), sizeof served));
}

} // namespace

// Writers that come after a damage of the queue queue behind the ones that were already
// waiting, not in front of them.
TEST_F(StoreLockTest, WritersAfterADamageQueueBehindTheWaitingOnes)
{
    for (const auto& c : kQueueDamages) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeServedQueue(m_path + ".queue");
        auto holder = std::make_unique<StoreLock>(m_path);
        ASSERT_TRUE(holder->locked());
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 1; w <= 2; ++w) {
            writers.push_back(startStorePeer({ "number", kQueuedKey, "last", QString::number(w) }));
            waitForQueued(100001 + std::uint64_t(w));
        }
        damageQueue(m_path + ".queue", c.damage);
        std::uint64_t taken = 0;
        for (int w = 3; w <= 4; ++w) {
            writers.push_back(startStorePeer({ "number", kQueuedKey, "last", QString::number(w) }));
            taken = waitForWholeQueueAbove(taken);
            ASSERT_NE(taken, 0u);
        }
        holder.reset();
        for (auto& writer : writers) {
            ASSERT_TRUE(writer->waitForFinished(30000));
            EXPECT_EQ(writer->exitCode(), 0);
        }
        const auto last = KeyStore::read(Root::CurrentUser, kQueuedKey, "last");
        ASSERT_TRUE(last);
        EXPECT_EQ(last->number, 4);
    }
}

// The queue damaged again and again while twelve writers write costs none of them a write.
TEST_F(StoreLockTest, DamagedQueueFailsNoWrite)
{
    constexpr int writers = 12;
    constexpr int writes = 60;
    for (const auto& c : kQueueDamages) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeServedQueue(m_path + ".queue");
        std::vector<std::unique_ptr<QProcess>> peers;
        for (int w = 0; w < writers; ++w)
            peers.push_back(
                startStorePeer({ "count", kQueuedKey, QStringLiteral("w%1").arg(w), QString::number(writes) }));
        const auto running = [&] {
            return std::any_of(
                peers.begin(), peers.end(), [](const auto& p) { return p->state() != QProcess::NotRunning; });
        };
        // A damage each time a few writers have taken numbers since the last one, while the
        // others wait in the queue.
        for (int damages = 0; damages < 8 && running(); ++damages) {
            damageQueue(m_path + ".queue", c.damage);
            const std::uint64_t mended = waitForWholeQueueAbove(0, running);
            if (mended != 0)
                waitForWholeQueueAbove(mended + writers / 2, running);
        }
        for (int w = 0; w < writers; ++w) {
            ASSERT_TRUE(peers[w]->waitForFinished(180000));
            EXPECT_EQ(peers[w]->exitCode(), 0) << "writer " << w;
            const auto last = KeyStore::read(Root::CurrentUser, kQueuedKey, QStringLiteral("w%1").arg(w));
            ASSERT_TRUE(last);
            EXPECT_EQ(last->number, writes);
        }
    }
}

namespace {

// A writer process of the churn below and the prefix of the value names it writes.
struct SeriesWriter {
    QString prefix;
    std::unique_ptr<QProcess> process;
};

} // namespace

// The lock file, or the lock and queue files, deleted again and again while writers write,
// stop, go on and are killed: a writer that took the lock on a file the name no longer leads
// to writes nothing while another holds the new one. Every write reported as done is in the
// store once; none reported as failed is.
TEST_F(StoreLockTest, DeletedLockFileCostsNoWriteReportedDone)
{
    const struct {
        const char* name;
        std::vector<const char*> deleted;
    } cases[] = {
        { "the lock file", { ".lock" } },
        { "the lock and queue files", { ".lock", ".queue" } },
    };
    constexpr int writers = 8;
    constexpr int writes = 60;
    constexpr int kills = 4;
    QRandomGenerator random(33);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::vector<SeriesWriter> peers;
        const auto start = [&] {
            const QString prefix = QStringLiteral("w%1_").arg(peers.size());
            peers.push_back({ prefix,
                startStorePeer(
                    { "series", kQueuedKey, prefix, QString::number(writes) }, QProcess::ForwardedErrorChannel) });
        };
        for (int w = 0; w < writers; ++w)
            start();
        const auto deleteFiles = [&] {
            for (const char* suffix : c.deleted)
                ::unlink(QFile::encodeName(m_path + suffix).constData());
        };
        // Writers stopped now, and when each goes on: some only briefly, some for longer than
        // a stopped writer holds up the queue, so that the queue passes them.
        StoppedWriters stopped;
        int killed = 0;
        for (int round = 0;; ++round) {
            QCoreApplication::processEvents(); // takes in the ends of the writers
            continueThoseDue(stopped);
            std::vector<QProcess*> running;
            for (const auto& peer : peers) {
                if (peer.process->state() != QProcess::NotRunning)
                    running.push_back(peer.process.get());
            }
            if (running.empty())
                break;
            QProcess* chosen = running[random.bounded(int(running.size()))];
            if (round % 3 == 0 && !stopped.count(chosen)) {
                sendSignal(*chosen, SIGSTOP);
                const bool passed = random.bounded(2) == 0;
                stopped[chosen] = QDeadlineTimer(passed ? random.bounded(300, 500) : random.bounded(5, 50));
            } else if (round % 10 == 1 && killed < kills) {
                sendSignal(*chosen, SIGKILL);
                chosen->waitForFinished(10000);
                stopped.erase(chosen);
                ++killed;
                start();
            }
            deleteFiles();
            QThread::msleep(random.bounded(5, 30));
        }

        std::map<QString, int> stored;
        for (const QString& name : KeyStore::valueNames(Root::CurrentUser, kQueuedKey))
            ++stored[name];
        int done = 0;
        for (const auto& peer : peers) {
            const QList<QByteArray> lines = peer.process->readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() != 2)
                    continue;
                const QString name = peer.prefix + QString::fromLatin1(words[0]);
                if (words[1] == "done") {
                    ++done;
                    EXPECT_EQ(stored[name], 1) << name.toStdString();
                    const auto value = KeyStore::read(Root::CurrentUser, kQueuedKey, name);
                    EXPECT_TRUE(value && value->number == words[0].toInt()) << name.toStdString();
                } else {
                    EXPECT_EQ(stored[name], 0) << name.toStdString() << " failed";
                }
            }
        }
        EXPECT_GT(done, 0);
    }
}

// Writers stopped one after another in the queue cost the writers behind them one stall
// bound and a short pass each, not a stall bound each: twenty stopped among four that run,
// each of these four behind five more stopped ones, hold the four up for a small multiple of
// what a single stopped writer ahead of them costs on the same machine in the same run, far
// below the twenty times that stalls adding up would cost.
TEST_F(StoreLockTest, StoppedWritersInTheQueueDoNotAddUp)
{
    std::chrono::nanoseconds behindOne {};
    ASSERT_NO_FATAL_FAILURE(timeFromReleaseToLastWrite({ 1, 0, 0, 0 }, behindOne));
    SetUp();
    std::chrono::nanoseconds behindTwenty {};
    ASSERT_NO_FATAL_FAILURE(timeFromReleaseToLastWrite({ 5, 5, 5, 5 }, behindTwenty));
    const double ratio = double(behindTwenty.count()) / double(behindOne.count());
    EXPECT_LT(ratio, 10.0) << "behind one stopped writer: " << behindOne.count() / 1000000
                           << " ms; behind twenty: " << behindTwenty.count() / 1000000 << " ms";
}

// A writer held up after its read while its lock file is moved aside, the queue deleted,
// another write made and reported done, and the lock file moved back: the held-up writer finds
// its lock file named again, but the other write came in meanwhile, so it reads again before
// it writes. Both writes stay, in a folder in memory and in one on a disk.
TEST_F(StoreLockTest, LockFileMovedAwayAndBackCostsNoWriteReportedDone)
{
    const QTemporaryDir disk(QDir::tempPath() + "/quadrivo-store-XXXXXX");
    ASSERT_TRUE(disk.isValid());
    for (const bool onDisk : { false, true }) {
        SCOPED_TRACE(onDisk ? "on a disk" : "in memory");
        SetUp();
        if (onDisk) {
            const QString folder = disk.path() + "/store";
            ASSERT_TRUE(QDir().mkpath(folder));
            qputenv("QUADRIVO_STORE_DIR", QFile::encodeName(folder));
        }
        const QByteArray lock = QFile::encodeName(Paths::storeDir() + "/Settings.keys.lock");
        const QByteArray aside = lock + ".aside";
        const auto heldUp = startStorePeer({ "--stop-at", "fsync", "save", "HeldUp", "1", "60000" });
        ASSERT_NO_FATAL_FAILURE(waitUntilStopped(*heldUp));

        ASSERT_EQ(::rename(lock.constData(), aside.constData()), 0);
        ASSERT_EQ(::unlink(QFile::encodeName(Paths::storeDir() + "/Settings.keys.queue").constData()), 0);
        ASSERT_TRUE(KeyStore::saveSettings("Quadrivo", "Settings", { { "Other", "1" } }, std::chrono::seconds(60)));
        ASSERT_EQ(::rename(aside.constData(), lock.constData()), 0);
        sendSignal(*heldUp, SIGCONT);

        ASSERT_TRUE(heldUp->waitForFinished(60000));
        EXPECT_EQ(heldUp->exitCode(), 0);
        EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "Other"), "1");
        EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "HeldUp"), "1");
    }
}
