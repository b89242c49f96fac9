#pragma once
// The lock a key-store write holds for its read-change-write: an exclusive flock on
// "<file>.lock", given to waiting writers in the order they came ("<file>.queue", see
// StoreQueue). The wait is bounded: a writer that holds the lock for seconds is hung, and
// the caller is often the user-interface thread of a running show. Waiting costs no
// processor time: a waiter sleeps until a place ahead of it is let go or a bound below runs
// out. A writer that stops while it waits in the queue (a stopped terminal job, a debugger)
// holds the ones after it up for StallBound only, and each further stopped writer after the
// first for PassOnBound; they then go on in the order the flock gives them.
// A process waits for the lock of one file on one helper thread at most: a wait given up
// leaves the helper waiting, and the next write of the process takes its turn over.
// A "<file>.lock" that is not a regular file (a symbolic link, say) is never followed: no
// write gets the lock. A queue file that is not a regular file, or has another name too (a
// hard link), leaves the order to the flock.
// A flock counts only while "<file>.lock" leads to the file locked, as it was when locked: one
// deleted, replaced, or moved away and back while a writer waits is locked again by its name,
// within the same wait, and a holder whose lock file goes while it works must not write back
// what it read (stillLocked). Once locked, a writer also waits until no writer of the file is
// between its last look and its rename (see StoreFolderLock), within the same wait; that wait
// looks again after pauses that grow, as it has nothing to sleep on.
#include "platform/core/StoreFolderLock.h"

#include <QString>
#include <chrono>
#include <memory>

class StoreLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait { 3000 };
    // How long the queue waits for an earlier writer while nobody writes.
    static constexpr std::chrono::milliseconds StallBound { 250 };
    // Once a writer has seen a stopped one passed, how long each next writer at the head of
    // the queue gets to show that it runs, by starting its write or leaving.
    static constexpr std::chrono::milliseconds PassOnBound { 50 };

    // Waits at most wait for the lock of the file at path.
    explicit StoreLock(const QString& path, std::chrono::milliseconds wait = DefaultWait);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool locked() const { return m_turn != nullptr; }
    // Whether the lock still keeps other writers out. Once "<file>.lock" has been deleted,
    // replaced or moved, a writer that comes later locks the file the name leads to then: what
    // this holder read may be out of date and must not be written back.
    bool stillLocked() const;
    // Taken just before the file is replaced, before the last look at stillLocked, and held
    // until replaced or until this lock goes (see StoreFolderLock); false when it is not had
    // within the wait.
    bool holdForReplace();
    // The file has been replaced: the readers after this writer need not wait any longer.
    void replaced();

    struct Turn;
    struct FileWaits;

private:
    void letGo();

    QString m_path;
    std::chrono::steady_clock::time_point m_deadline;
    std::shared_ptr<FileWaits> m_waits;
    std::shared_ptr<Turn> m_turn; // while locked
    StoreFolderLock m_replacing;
};
