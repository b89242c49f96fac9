#pragma once
// The lock a key-store write holds for its read-change-write: an exclusive flock on
// "<file>.lock", given to waiting writers in the order they came ("<file>.queue").
// The wait is bounded: a writer that holds the lock for seconds is hung, and the caller
// is often the user-interface thread of a running show.
#include <QString>
#include <chrono>
#include <memory>

class StoreLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait { 3000 };

    // Waits at most wait for the lock of the file at path.
    explicit StoreLock(const QString& path, std::chrono::milliseconds wait = DefaultWait);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool locked() const { return m_turn != nullptr; }

    struct Turn;

private:
    std::shared_ptr<Turn> m_turn; // while locked
};
