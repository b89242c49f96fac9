#pragma once
// The store folder's lock, which makes a write's last look at its lock file and the rename of
// its new store file one step as far as the other writers' reads go. Without it, a writer that
// found its lock file still in place and was then held up before its rename (stopped, or slow
// on a busy machine) could rename after the lock file was deleted and another writer had
// locked the new one, read and written: the other write would be lost though reported done.
// The folder is what outlives the lock, queue and store files being deleted or replaced.
//
// Each store file has a byte of the folder of its own, so that no writer of one file waits on
// a writer of another. A write holds its file's byte from just before that look until its
// rename; every writer, once it holds the lock of its file, waits before it reads until nobody
// holds the byte. A folder open for reading takes only shared byte locks, so writers that
// replace the same file keep each other out by taking the byte and then looking whether
// somebody else holds it too: if so, they let go and try again a little later.
// Nothing can sleep on a shared lock, so waits look again after a pause that doubles up to a
// tenth of a second: a holder renames one file and is soon through, and one held up there
// costs a waiter no more processor time than a writer at work costs the queue behind it.
//
// A lock anybody else could take would let another user keep these writes waiting, so the
// store folder is made open to this user only, and a folder of this user that is open to
// others is closed to them when a write comes. The byte is taken and waited on in every folder
// all the same: where others can still open it (it is another user's, or its modes do not
// stick, as on vfat or a network share) they can change the store files anyway, while without
// the byte this user's own writers would lose each other's writes; a hold of theirs costs a
// write its wait, no more. Only a folder that cannot be opened or locked is written without
// this lock, as older builds write. A descriptor of the folder opened while it was still open
// to others keeps its power to lock until it is closed.
#include <QString>

#include <chrono>

class StoreFolderLock {
public:
    using Clock = std::chrono::steady_clock;

    // Makes the store folder when it is missing, open to this user only, and closes a folder of
    // this user to others; false when there is no folder to write in.
    static bool prepareFolder(const QString& folder);

    StoreFolderLock() = default;
    ~StoreFolderLock();
    StoreFolderLock(const StoreFolderLock&) = delete;
    StoreFolderLock& operator=(const StoreFolderLock&) = delete;

    // Takes the byte of the store file at storePath, held until release or until this object
    // goes; false when another writer of that file keeps it past until.
    bool take(const QString& storePath, Clock::time_point until);
    void release();

    // Returns true once no writer of the file holds its byte, false when one still does at
    // until.
    static bool waitUntilFree(const QString& storePath, Clock::time_point until);

private:
    int m_folder = -1;
};
