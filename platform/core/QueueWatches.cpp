/*
 * Puts a deadline on a byte-lock wait that has none of its own, by letting a detached thread do
 * the waiting. A caller finds or creates the byte's watch under the mutex, then sleeps on a
 * condition variable. The serving thread blocks without the mutex, then marks the watch ended,
 * takes it out of the map and wakes the sleepers. It then idles briefly for another queued watch.
 * After one failed system wait, no further watches are handed out.
 */
#include "platform/core/QueueWatches.h"
#include "platform/core/StoreQueue.h"

#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// How long a thread whose byte was let go waits for the next: writers that wait in turn
// watch one place after the other.
constexpr std::chrono::seconds IdleLife { 2 };

} // namespace

struct QueueWatches::File {
    int fd;
    explicit File(int f)
        : fd(f)
    {
    }
    ~File() { ::close(fd); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

struct QueueWatches::Watch {
    off_t byte;
    std::shared_ptr<File> file;
    bool ended = false;
};

QueueWatches::QueueWatches(const QString& storePath)
    : m_storePath(storePath)
{
}

std::shared_ptr<QueueWatches> QueueWatches::create(const QString& storePath)
{
    return std::shared_ptr<QueueWatches>(new QueueWatches(storePath));
}

bool QueueWatches::waitForByte(int queue, off_t byte, Clock::time_point until, bool startWatch)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    const auto watch = watchOf(queue, byte, startWatch);
    if (!watch)
        return false;
    // True also comes back when the time runs out or the system wait failed, so it does not prove
    // that the byte is free.
    m_ended.wait_until(guard, until, [&] { return watch->ended; });
    return true;
}

// Called with the mutex held.
std::shared_ptr<QueueWatches::Watch> QueueWatches::watchOf(int queue, off_t byte, bool start)
{
    if (m_failed)
        return nullptr;
    if (const auto it = m_watches.find(byte); it != m_watches.end())
        return it->second;
    if (!start)
        return nullptr;
    auto file = m_file.lock();
    if (!file || !StoreQueue::sameFile(file->fd, queue)) {
        const int fd = StoreQueue::reopen(m_storePath, queue);
        if (fd < 0)
            return nullptr;
        file = std::make_shared<File>(fd);
        m_file = file;
    }
    auto watch = std::make_shared<Watch>(Watch { byte, file });
    // Each queued watch already claims one idle thread. With one idle and one queued, 1 > 1 is
    // false, so a new thread starts.
    if (m_idle > m_unserved.size()) {
        m_unserved.push_back(watch);
        m_unservedWatch.notify_one();
    } else {
        try {
            std::thread(&QueueWatches::serve, shared_from_this(), watch).detach();
        } catch (const std::system_error&) {
            return nullptr;
        }
    }
    m_watches[byte] = watch;
    return watch;
}

void QueueWatches::serve(std::shared_ptr<Watch> watch)
{
    for (;;) {
        const bool waited = StoreQueue::waitUntilFree(watch->file->fd, watch->byte);
        std::unique_lock<std::mutex> guard(m_mutex);
        watch->ended = true;
        if (!waited)
            m_failed = true; // from now on the waits look for themselves
        const auto it = m_watches.find(watch->byte);
        if (it != m_watches.end() && it->second == watch)
            m_watches.erase(it);
        // Dropped before idling, because a held watch would keep the shared descriptor open.
        watch.reset();
        m_ended.notify_all();
        ++m_idle;
        const bool more = m_unservedWatch.wait_for(guard, IdleLife, [&] { return !m_unserved.empty(); });
        --m_idle;
        if (!more)
            return;
        watch = std::move(m_unserved.front());
        m_unserved.pop_front();
    }
}
