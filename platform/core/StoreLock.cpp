#include "platform/core/StoreLock.h"

#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Why a queue: flock wakes every waiter when the lock frees and lets whichever runs first
// take it. A writer that has just let go and comes straight back is already running, so
// under load it takes the lock again before a woken waiter gets the processor, and a waiter
// can lose for seconds. So each writer first takes a number from the queue file (under a
// lock on its byte 0) and holds the byte at 1 + number while it waits and writes; it then
// waits until no byte below its own is held, that is until every writer that came before it
// has written, ended, or finished a wait it gave up. These are open-file-description locks,
// which the system drops when their holder ends, so a writer that dies frees its place. The
// queue only orders the writers: the flock still keeps them apart, also from one that does
// not queue.
struct StoreLock::Turn {
    int queue = -1;
    int lock = -1;
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
    bool locked = false;

    ~Turn()
    {
        // Frees the place in the queue and the lock, whoever holds this turn last.
        if (queue >= 0)
            ::close(queue);
        if (lock >= 0)
            ::close(lock);
    }
};

namespace {

int openBeside(const QString& path, const char* suffix)
{
    return ::open(QFile::encodeName(path + QLatin1String(suffix)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

bool setRange(int fd, short type, off_t start, off_t length, bool wait)
{
    struct flock range { };
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    int result;
    do
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Returns once every writer that queued before this one is done. A queue that cannot be
// used (a file system without such locks) leaves the order to flock.
void waitForEarlierWriters(int queue)
{
    if (queue < 0 || !setRange(queue, F_WRLCK, 0, 1, true))
        return;
    std::uint64_t number = 0;
    if (::pread(queue, &number, sizeof number, 0) != sizeof number)
        number = 0; // a new queue
    const std::uint64_t next = number + 1;
    // A number no file offset holds (a damaged queue) leaves the order to flock.
    const bool placed = number < std::uint64_t(INT64_MAX) / 2 && ::pwrite(queue, &next, sizeof next, 0) == sizeof next
        && setRange(queue, F_WRLCK, off_t(1 + number), 1, false);
    setRange(queue, F_UNLCK, 0, 1, false);
    // A length of 0 would mean "to the end": the first writer has nobody to wait for.
    if (placed && number > 0 && setRange(queue, F_WRLCK, 1, off_t(number), true))
        setRange(queue, F_UNLCK, 1, off_t(number), false);
}

void takeTurn(StoreLock::Turn& turn)
{
    waitForEarlierWriters(turn.queue);
    int result;
    do
        result = ::flock(turn.lock, LOCK_EX);
    while (result != 0 && errno == EINTR);
    {
        const std::lock_guard<std::mutex> guard(turn.mutex);
        turn.done = true;
        turn.locked = result == 0;
    }
    turn.over.notify_all();
}

} // namespace

StoreLock::StoreLock(const QString& path, std::chrono::milliseconds wait)
{
    const auto turn = std::make_shared<Turn>();
    turn->lock = openBeside(path, ".lock");
    if (turn->lock < 0)
        return;
    turn->queue = openBeside(path, ".queue");
    // Neither the queue nor flock has a timeout, so the turn is taken on a thread of its own
    // while this one waits with one. A wait given up keeps its place: when its turn comes,
    // the thread lets the turn go at once, so the writers after it are not let in early.
    try {
        std::thread([turn] { takeTurn(*turn); }).detach();
    } catch (const std::system_error&) {
        return;
    }
    std::unique_lock<std::mutex> guard(turn->mutex);
    if (turn->over.wait_for(guard, wait, [&] { return turn->done; }) && turn->locked)
        m_turn = turn;
}

StoreLock::~StoreLock() = default;
