#pragma once
// The queue file beside a store file ("<file>.queue"), which orders the writers that wait
// for the store's lock (see StoreLock). Bytes 0..7 hold the next number and bytes 8..15 the
// floor (the lowest number still waited for), both guarded by a lock on byte 0. A writer
// holds the byte at 1 + its number (its place) while it waits and writes, and the working
// byte while it holds the store's lock. All are open-file-description locks, which the
// system drops when their holder ends.
#include <QString>

#include <cstdint>
#include <sys/types.h>

namespace StoreQueue {

// A number this high is damage: no run of writers gets near it.
constexpr std::uint64_t NumberLimit = std::uint64_t(1) << 62;
constexpr off_t CountersByte = 0;
constexpr off_t WorkingByte = off_t(NumberLimit) + 1; // past every place

constexpr off_t placeOf(std::uint64_t number)
{
    return off_t(1 + number);
}

struct Counters {
    std::uint64_t next = 0;
    std::uint64_t floor = 0;
};

// Opens "<storePath><suffix>" for reading and writing, made if missing, without following a
// link; -1 unless it is a regular file. It is made open to this user only, and one of this
// user that others can open is closed to them.
int openBeside(const QString& storePath, const char* suffix);
// Opens "<storePath>.queue" as openBeside does; -1 too when it has another name, since the
// counters are written into it.
int open(const QString& storePath);
// Opens the queue file again for reading, as a lock owner of its own; -1 unless the name
// still leads to the file that queue has open.
int reopen(const QString& storePath, int queue);

// What tells the file a name leads to from another: a file moved away and back keeps its
// device and inode, but the moves change the time of its last status change.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t changedNs = 0;
    bool operator==(const Identity&) const = default;
};

// Whether the two descriptors have the same file open.
bool sameFile(int a, int b);
// Whether "<storePath><suffix>" itself (not a link's target) is the file fd has open; false
// when the name leads nowhere. The identity the name has then goes to named, when given.
bool namesFile(const QString& storePath, const char* suffix, int fd, Identity* named = nullptr);
// Whether "<storePath><suffix>" itself has that identity still.
bool stillNames(const QString& storePath, const char* suffix, const Identity& identity);

// An exclusive lock on one byte, taken or let go at once; false when another holds it.
bool lockByte(int fd, off_t byte);
// A shared lock on one byte, the only kind a folder open for reading takes; false when it
// cannot be taken.
bool shareByte(int fd, off_t byte);
void unlockByte(int fd, off_t byte);
// Blocks until no other owner holds the byte; false when the system cannot wait for it.
bool waitUntilFree(int fd, off_t byte);
// Whether another owner holds any byte of the range. A range that cannot be tested counts as
// free: the lock file still keeps the writers apart.
bool heldByOther(int fd, off_t start, off_t length);

// The lowest and the highest number in [from, to) whose place is held; to when none is.
std::uint64_t lowestHeld(int fd, std::uint64_t from, std::uint64_t to);
std::uint64_t highestHeld(int fd, std::uint64_t from, std::uint64_t to);

// The counters as far as they can be trusted: a number past the limit or a floor past the
// next number is damage and reads as 0.
Counters read(int fd);

// With the counters locked: takes the next number and holds its place. A number below a
// place still held (the file cut short or its counter damaged) would put this writer in
// front of the ones that wait, so the numbering then goes on above the highest held place.
bool takeNumber(int fd, std::uint64_t& number);
// With the counters locked: moves the floor past the number, unless it is already past.
void movePast(int fd, std::uint64_t number);

} // namespace StoreQueue
