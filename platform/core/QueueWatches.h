#pragma once
// Sleeping until a byte of a store's queue file (see StoreQueue) is let go, with a time
// limit on top. The system waits for a byte lock without a time limit, so a thread of this
// class does that wait while the caller sleeps with its own limit. The threads open the
// queue file once more, as a lock owner that holds no place: a thread left waiting on a
// stopped writer's byte keeps nothing of its process held. Such a thread stays until the
// writer goes on or ends, and a later wait for the same byte shares it; a thread whose byte
// was let go waits a little for the next byte before it ends.
// One object per store file and process, shared by its waits; never destroyed while a
// thread of it runs (each holds a share).
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <sys/types.h>

class QueueWatches : public std::enable_shared_from_this<QueueWatches> {
public:
    using Clock = std::chrono::steady_clock;

    static std::shared_ptr<QueueWatches> create(const QString& storePath);

    // Sleeps until no other owner holds the byte of the queue (open as queue) or until the
    // time comes. Returns false at once when the byte is not watched: no watch was to be
    // started and none runs, or it cannot be (no thread to spare, the queue's name leads
    // elsewhere now, the system cannot wait for it).
    bool waitForByte(int queue, off_t byte, Clock::time_point until, bool startWatch = true);

private:
    struct File;
    struct Watch;

    explicit QueueWatches(const QString& storePath);
    std::shared_ptr<Watch> watchOf(int queue, off_t byte, bool start);
    void serve(std::shared_ptr<Watch> watch);

    const QString m_storePath;
    std::mutex m_mutex;
    std::condition_variable m_ended; // a watch ended
    std::condition_variable m_unservedWatch;
    std::map<off_t, std::shared_ptr<Watch>> m_watches; // by byte, until it ends
    std::deque<std::shared_ptr<Watch>> m_unserved; // for idle threads to take
    std::size_t m_idle = 0;
    std::weak_ptr<File> m_file;
    bool m_failed = false;
};
