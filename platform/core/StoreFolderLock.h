#pragma once
// The store folder's flock, which makes a write's last look at its lock file and the rename
// of its new store file one step as far as the other writers' reads go. A write holds it from
// that look until the rename; every writer, once it holds the lock of its file, waits until
// nobody holds it, and only then reads. Without it, a writer that found its lock file still in
// place and was then held up before its rename (stopped, or slow on a busy machine) could
// rename after the lock files were deleted and another writer had locked the new ones, read
// and written: the other write would be lost though reported done.
// One flock for all the store files of the folder, held for a moment each time. Where the
// folder cannot be opened or locked, writes go without it.
#include <QString>

#include <chrono>

class StoreFolderLock {
public:
    StoreFolderLock() = default;
    ~StoreFolderLock();
    StoreFolderLock(const StoreFolderLock&) = delete;
    StoreFolderLock& operator=(const StoreFolderLock&) = delete;

    // Takes the lock of the folder that holds the store file at storePath, held until this
    // object goes; false when another writer keeps it past until.
    bool take(const QString& storePath, std::chrono::steady_clock::time_point until);

    // Returns once no writer of that folder holds the lock.
    static void waitUntilFree(const QString& storePath);

private:
    int m_folder = -1;
};
