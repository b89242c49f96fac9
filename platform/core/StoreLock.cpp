#include "platform/core/StoreLock.h"
#include "platform/core/QueueWatches.h"
#include "platform/core/StoreFolderLock.h"
#include "platform/core/StoreQueue.h"

#include <QtGlobal>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Why a queue: flock wakes every waiter when the lock frees and lets whichever runs first
// take it. A writer that has just let go and comes straight back is already running, so
// under load it takes the lock again before a woken waiter gets the processor, and a waiter
// can lose for seconds. So each writer first takes a number from the queue file and holds
// its place while it waits and writes; it then waits until no place below its own is held,
// that is until every writer that came before it has written, ended, or finished a wait it
// gave up. A writer that dies frees its place. The queue only orders the writers: the flock
// still keeps them apart, also from one that does not queue.
//
// A waiter sleeps until the lowest held place ahead of it is let go (QueueWatches), with a
// time limit for the writers that neither end nor move on: one stopped while it waits would
// hold up every writer after it. The writer at work therefore also holds the working byte;
// while a place ahead is held and nobody works for StallBound, the lowest held place is
// taken for stuck and the queue's floor moves past it: from then on nobody waits for it. A
// stopped writer passed loses its turn, not its write, so once a waiter has seen one passed,
// each next place at the head gets PassOnBound only. While nobody works, waiters also look
// every Tick, since a floor moved lets no place go: a writer that runs then soon sees that
// its turn has come. While somebody works they wake only when the place frees or once every
// StallBound.
//
// The lock and queue files can be deleted while writers wait and work; a writer that comes
// then makes new ones. A writer that gets the flock of a file that has lost its name since
// opens the name again, and takes the working byte in the queue the name leads to now. Should
// another writer still hold that byte, it holds the flock of a lock file gone since (or is of
// a build that does not look): the writer waits until that one lets go. A holder whose lock
// file goes while it works notices before its rename (StoreLock::stillLocked), and the store
// folder's lock keeps a holder that noticed nothing from renaming after a later writer read
// (StoreFolderLock). A lock file moved away and back is named again, but others locked in
// between: so the name must still lead to the file as it was when the flock was taken, status
// change time included, which the moves change.

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds Tick { 10 };

} // namespace

struct StoreLock::Turn {
    int lock = -1;
    int queue = -1;
    StoreQueue::Identity named; // the lock file's, once locked

    ~Turn()
    {
        // The place and the working byte go before the flock, so nobody sees the lock
        // free while this writer still looks at work.
        if (queue >= 0)
            ::close(queue);
        if (lock >= 0)
            ::close(lock);
    }
};

// What the threads of this process share about one store file.
struct StoreLock::FileWaits {
    std::mutex mutex;
    std::condition_variable changed;
    bool helperRunning = false;
    std::uint64_t helperFailures = 0;
    int waiting = 0; // callers waiting for a turn
    std::shared_ptr<Turn> ready; // taken by the helper, not handed over yet
    bool held = false; // a caller of this process holds the lock
    std::shared_ptr<QueueWatches> watches;
};

namespace {

using FileWaits = StoreLock::FileWaits;

// Sleeps until another owner lets the byte go, or until the time comes; without a watch on
// the byte (none to be started, or none can be), for a Tick at most.
void sleepOnByte(FileWaits& waits, int queue, off_t byte, Clock::time_point until, bool startWatch = true)
{
    if (!waits.watches->waitForByte(queue, byte, until, startWatch))
        std::this_thread::sleep_until(std::min(until, Clock::now() + Tick));
}

// Byte 0 is held only for a moment; a holder that keeps it for StallBound is stopped.
bool lockCounters(FileWaits& waits, int queue)
{
    const auto giveUp = Clock::now() + StoreLock::StallBound;
    while (!StoreQueue::lockByte(queue, StoreQueue::CountersByte)) {
        if ((errno != EAGAIN && errno != EACCES) || Clock::now() >= giveUp)
            return false;
        sleepOnByte(waits, queue, StoreQueue::CountersByte, giveUp);
    }
    return true;
}

// Takes the next number and holds its place; false when the queue cannot be used.
bool takeNumber(FileWaits& waits, int queue, std::uint64_t& number)
{
    if (!lockCounters(waits, queue))
        return false;
    const bool placed = StoreQueue::takeNumber(queue, number);
    StoreQueue::unlockByte(queue, StoreQueue::CountersByte);
    return placed;
}

void passStuckWriter(FileWaits& waits, int queue, std::uint64_t stuck)
{
    if (!lockCounters(waits, queue))
        return;
    StoreQueue::movePast(queue, stuck);
    StoreQueue::unlockByte(queue, StoreQueue::CountersByte);
}

// Returns once every writer that queued before number is done or taken for stuck.
void waitForEarlierWriters(FileWaits& waits, int queue, std::uint64_t number)
{
    std::uint64_t floor = std::min(StoreQueue::read(queue).floor, number);
    std::uint64_t head = number; // the lowest held place, as last seen
    auto headSince = Clock::now();
    bool passedOne = false;
    for (;;) {
        const std::uint64_t seenFloor = std::min(StoreQueue::read(queue).floor, number);
        if (seenFloor > floor) {
            floor = seenFloor;
            passedOne = true;
        }
        const std::uint64_t lowest = StoreQueue::lowestHeld(queue, floor, number);
        if (lowest == number)
            return;
        const auto now = Clock::now();
        if (lowest != head) {
            head = lowest;
            headSince = now;
        }
        if (StoreQueue::heldByOther(queue, StoreQueue::WorkingByte, 1)) {
            headSince = now;
            sleepOnByte(waits, queue, StoreQueue::placeOf(lowest), now + StoreLock::StallBound);
            continue;
        }
        const auto bound = passedOne ? StoreLock::PassOnBound : StoreLock::StallBound;
        if (now - headSince >= bound) {
            passStuckWriter(waits, queue, lowest);
            floor = lowest + 1;
            passedOne = true;
            continue;
        }
        // A head that stays quiet longer than a hand-over takes is likely stopped: a watch
        // started on it might stay blocked for good, so the wait looks every Tick instead.
        const bool watch = !passedOne && now - headSince < Tick;
        sleepOnByte(waits, queue, StoreQueue::placeOf(lowest), std::min(headSince + bound, now + Tick), watch);
    }
}

bool lockedFileIsNamed(const StoreLock::Turn& turn, const QString& path)
{
    return StoreQueue::stillNames(path, ".lock", turn.named);
}

// Lets go of the lock file and opens what its name leads to now.
bool openLockFileAgain(StoreLock::Turn& turn, const QString& path)
{
    ::close(turn.lock);
    turn.lock = StoreQueue::openBeside(path, ".lock");
    return turn.lock >= 0;
}

// The flock of a lock file deleted or replaced since it was opened keeps nobody out: others
// lock the file the name leads to now. So a flock counts only while the name leads to it.
bool lockNamedFile(StoreLock::Turn& turn, const QString& path)
{
    for (;;) {
        int result;
        do
            result = ::flock(turn.lock, LOCK_EX);
        while (result != 0 && errno == EINTR);
        if (result != 0)
            return false;
        if (StoreQueue::namesFile(path, ".lock", turn.lock, &turn.named))
            return true;
        if (!openLockFileAgain(turn, path))
            return false;
    }
}

// The working byte of the queue the name leads to now, where the writers that come later look
// for it. Another writer that holds it there holds the flock of a lock file that has lost its
// name (or does not look), and may still write: this one waits until it lets go.
void holdWorkingByte(FileWaits& waits, StoreLock::Turn& turn, const QString& path)
{
    if (turn.queue >= 0 && !StoreQueue::namesFile(path, ".queue", turn.queue)) {
        ::close(turn.queue); // and the place in a queue nobody else finds
        turn.queue = StoreQueue::open(path);
    }
    if (turn.queue < 0)
        return;
    while (!StoreQueue::lockByte(turn.queue, StoreQueue::WorkingByte)) {
        if (errno != EAGAIN && errno != EACCES)
            return; // the flock alone keeps the writers apart, as without a queue
        sleepOnByte(waits, turn.queue, StoreQueue::WorkingByte, Clock::now() + StoreLock::StallBound);
    }
}

bool takeTurn(FileWaits& waits, StoreLock::Turn& turn, const QString& path)
{
    std::uint64_t number = 0;
    if (turn.queue >= 0 && takeNumber(waits, turn.queue, number))
        waitForEarlierWriters(waits, turn.queue, number);
    for (;;) {
        if (!lockNamedFile(turn, path))
            return false;
        holdWorkingByte(waits, turn, path);
        if (lockedFileIsNamed(turn, path))
            return true;
        // Lost its name, or got it back after a move, while this writer waited for the byte.
        if (turn.queue >= 0)
            StoreQueue::unlockByte(turn.queue, StoreQueue::WorkingByte);
        if (!openLockFileAgain(turn, path))
            return false;
    }
}

std::shared_ptr<FileWaits> waitsOf(const QString& path)
{
    static std::mutex mutex;
    // Never destroyed: a helper or a watch may still wait while the process ends.
    static auto* files = new QHash<QString, std::shared_ptr<FileWaits>>;
    const std::lock_guard<std::mutex> guard(mutex);
    auto& waits = (*files)[path];
    if (!waits) {
        waits = std::make_shared<FileWaits>();
        waits->watches = QueueWatches::create(path);
    }
    return waits;
}

// Starts the one helper of the file; false when the lock file cannot be used.
bool startHelper(const std::shared_ptr<FileWaits>& waits, const QString& path)
{
    auto turn = std::make_shared<StoreLock::Turn>();
    turn->lock = StoreQueue::openBeside(path, ".lock");
    if (turn->lock < 0) {
        qWarning("Key store: %s.lock cannot be opened as a regular file; the store is not written", qPrintable(path));
        return false;
    }
    turn->queue = StoreQueue::open(path);
    try {
        std::thread([waits, turn, path]() mutable {
            const bool taken = takeTurn(*waits, *turn, path);
            std::shared_ptr<StoreLock::Turn> unclaimed;
            {
                const std::lock_guard<std::mutex> guard(waits->mutex);
                waits->helperRunning = false;
                if (!taken)
                    ++waits->helperFailures;
                else if (waits->waiting > 0)
                    waits->ready = std::move(turn);
                unclaimed = std::move(turn); // nobody waits any more: let it go at once
            }
            waits->changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    waits->helperRunning = true;
    return true;
}

} // namespace

StoreLock::StoreLock(const QString& path, std::chrono::milliseconds wait)
    : m_path(path)
    , m_deadline(Clock::now() + wait)
{
    const auto deadline = m_deadline;
    const auto waits = waitsOf(path);
    std::unique_lock<std::mutex> guard(waits->mutex);
    const std::uint64_t failuresBefore = waits->helperFailures;
    ++waits->waiting;
    for (;;) {
        if (!waits->held && waits->ready) {
            m_turn = std::move(waits->ready);
            waits->held = true;
            m_waits = waits;
            break;
        }
        if (waits->helperFailures != failuresBefore)
            break;
        if (!waits->held && !waits->helperRunning && !startHelper(waits, path))
            break;
        if (waits->changed.wait_until(guard, deadline) == std::cv_status::timeout) {
            if (!waits->held && waits->ready)
                continue; // handed over just as the wait ran out
            break;
        }
    }
    --waits->waiting;
    // A wait given up keeps the helper's place; a turn taken for nobody is let go.
    if (waits->waiting == 0 && !m_turn)
        waits->ready.reset();
    guard.unlock();
    // A writer that looked at its lock file before this one's was locked may not have renamed
    // yet. The wait is this writer's own, so it ends with this writer's wait.
    if (m_turn && !StoreFolderLock::waitUntilFree(path, deadline))
        letGo();
}

bool StoreLock::stillLocked() const
{
    return m_turn && lockedFileIsNamed(*m_turn, m_path);
}

bool StoreLock::holdForReplace()
{
    return m_turn && m_replacing.take(m_path, m_deadline);
}

void StoreLock::replaced()
{
    m_replacing.release();
}

void StoreLock::letGo()
{
    if (!m_turn)
        return;
    m_turn.reset();
    {
        const std::lock_guard<std::mutex> guard(m_waits->mutex);
        m_waits->held = false;
    }
    m_waits->changed.notify_all();
}

StoreLock::~StoreLock()
{
    letGo();
}
