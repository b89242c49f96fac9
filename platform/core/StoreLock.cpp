#include "platform/core/StoreLock.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Why a queue: flock wakes every waiter when the lock frees and lets whichever runs first
// take it. A writer that has just let go and comes straight back is already running, so
// under load it takes the lock again before a woken waiter gets the processor, and a waiter
// can lose for seconds. So each writer first takes a number from the queue file and holds
// the byte at 1 + number while it waits and writes; it then waits until no place below its
// own is held, that is until every writer that came before it has written, ended, or
// finished a wait it gave up. These are open-file-description locks, which the system drops
// when their holder ends, so a writer that dies frees its place. The queue only orders the
// writers: the flock still keeps them apart, also from one that does not queue.
//
// A writer that is stopped while it waits neither ends nor moves on, so its place would
// hold up every writer after it. The writer at work therefore also holds a working byte;
// while an earlier place is held and nobody works for StallBound, the lowest held place is
// taken for stuck and the queue's floor moves past it: from then on nobody waits for it.
//
// The queue file: bytes 0..7 the next number, 8..15 the floor (the lowest number still
// waited for), both guarded by a lock on byte 0.

namespace {

using Clock = std::chrono::steady_clock;

// A number this high is damage (no run of writers gets near it): the queue starts again.
constexpr std::uint64_t kNumberLimit = std::uint64_t(1) << 62;
constexpr off_t kWorkingByte = off_t(kNumberLimit) + 1; // past every place

struct Counters {
    std::uint64_t next = 0;
    std::uint64_t floor = 0;
};

} // namespace

struct StoreLock::Turn {
    int lock = -1;
    int queue = -1;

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
};

namespace {

// Opens "<path><suffix>" without following a link; -1 unless it is a regular file.
int openBeside(const QString& path, const char* suffix)
{
    const int fd = ::open(QFile::encodeName(path + QLatin1String(suffix)).constData(),
        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool setRange(int fd, short type, off_t start, off_t length)
{
    struct flock range { };
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    int result;
    do
        result = ::fcntl(fd, F_OFD_SETLK, &range);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Whether another writer holds any byte of the range. A range that cannot be tested counts
// as free: the flock still keeps the writers apart.
bool heldByOther(int fd, off_t start, off_t length)
{
    struct flock range { };
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool placesHeld(int fd, std::uint64_t from, std::uint64_t to)
{
    return from < to && heldByOther(fd, off_t(1 + from), off_t(to - from));
}

// A short pause between looks at the queue; the locks have no timeout to wait with.
void pause(std::chrono::microseconds& step)
{
    std::this_thread::sleep_for(step);
    step = std::min(step * 2, std::chrono::microseconds(2000));
}

Counters readCounters(int fd)
{
    std::uint64_t bytes[2] = { 0, 0 };
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    Counters c;
    if (got >= ssize_t(sizeof bytes[0]))
        c.next = bytes[0];
    if (got == ssize_t(sizeof bytes))
        c.floor = bytes[1];
    if (c.next >= kNumberLimit)
        c = Counters {}; // damaged: start again from 0
    if (c.floor > c.next)
        c.floor = 0;
    return c;
}

// Byte 0 is held only for a moment; a holder that keeps it for StallBound is stopped.
bool lockCounters(int fd)
{
    const auto giveUp = Clock::now() + StoreLock::StallBound;
    std::chrono::microseconds step(50);
    while (!setRange(fd, F_WRLCK, 0, 1)) {
        if ((errno != EAGAIN && errno != EACCES) || Clock::now() >= giveUp)
            return false;
        pause(step);
    }
    return true;
}

// Takes the next number and holds its place; false when the queue cannot be used.
bool takeNumber(int fd, std::uint64_t& number)
{
    if (!lockCounters(fd))
        return false;
    const Counters c = readCounters(fd);
    number = c.next;
    const std::uint64_t written[2] = { c.next + 1, c.floor };
    const bool placed = ::pwrite(fd, written, sizeof written, 0) == ssize_t(sizeof written)
        && setRange(fd, F_WRLCK, off_t(1 + number), 1);
    setRange(fd, F_UNLCK, 0, 1);
    return placed;
}

// The lowest number in [from, to) whose place is held; to when none is.
std::uint64_t lowestHeld(int fd, std::uint64_t from, std::uint64_t to)
{
    if (!placesHeld(fd, from, to))
        return to;
    while (to - from > 1) {
        const std::uint64_t middle = from + (to - from) / 2;
        if (placesHeld(fd, from, middle))
            to = middle;
        else
            from = middle;
    }
    return from;
}

// Moves the floor past the lowest held place below number; returns the new floor.
std::uint64_t skipStuckWriter(int fd, std::uint64_t floor, std::uint64_t number)
{
    const std::uint64_t stuck = lowestHeld(fd, floor, number);
    if (stuck >= number)
        return floor;
    if (lockCounters(fd)) {
        const Counters c = readCounters(fd);
        if (c.floor <= stuck && stuck < c.next) {
            const std::uint64_t newFloor = stuck + 1;
            ::pwrite(fd, &newFloor, sizeof newFloor, sizeof c.next);
        }
        setRange(fd, F_UNLCK, 0, 1);
    }
    return stuck + 1;
}

// Returns once every writer that queued before number is done or taken for stuck.
void waitForEarlierWriters(int fd, std::uint64_t number)
{
    std::uint64_t floor = 0;
    auto lastWork = Clock::now();
    std::chrono::microseconds step(50);
    for (;;) {
        floor = std::max(floor, std::min(readCounters(fd).floor, number));
        if (!placesHeld(fd, floor, number))
            return;
        if (heldByOther(fd, kWorkingByte, 1)) {
            lastWork = Clock::now();
        } else if (Clock::now() - lastWork >= StoreLock::StallBound) {
            floor = skipStuckWriter(fd, floor, number);
            lastWork = Clock::now();
            continue;
        }
        pause(step);
    }
}

bool takeTurn(StoreLock::Turn& turn)
{
    std::uint64_t number = 0;
    if (turn.queue >= 0 && takeNumber(turn.queue, number))
        waitForEarlierWriters(turn.queue, number);
    int result;
    do
        result = ::flock(turn.lock, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return false;
    if (turn.queue >= 0)
        setRange(turn.queue, F_WRLCK, kWorkingByte, 1);
    return true;
}

std::shared_ptr<StoreLock::FileWaits> waitsOf(const QString& path)
{
    static std::mutex mutex;
    // Never destroyed: a helper may still wait while the process ends.
    static auto* files = new QHash<QString, std::shared_ptr<StoreLock::FileWaits>>;
    const std::lock_guard<std::mutex> guard(mutex);
    auto& waits = (*files)[path];
    if (!waits)
        waits = std::make_shared<StoreLock::FileWaits>();
    return waits;
}

// Starts the one helper of the file; false when the lock file cannot be used.
bool startHelper(const std::shared_ptr<StoreLock::FileWaits>& waits, const QString& path)
{
    auto turn = std::make_shared<StoreLock::Turn>();
    turn->lock = openBeside(path, ".lock");
    if (turn->lock < 0) {
        qWarning("Key store: %s.lock cannot be opened as a regular file; the store is not written", qPrintable(path));
        return false;
    }
    turn->queue = openBeside(path, ".queue");
    try {
        std::thread([waits, turn]() mutable {
            const bool taken = takeTurn(*turn);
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
{
    const auto deadline = Clock::now() + wait;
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
}

StoreLock::~StoreLock()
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
