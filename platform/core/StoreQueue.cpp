/*
 * Orders waiting writers by byte-range locks in a small file whose data are just two counters.
 * With byte 0 locked, takeNumber reads the counters, writes the next number back and locks the
 * byte of the one it took; lowestHeld and highestHeld later find held places by testing ranges of
 * those bytes. Who waits is told by the locks alone, so a writer that ends leaves no entry to
 * clear. A lock belongs to the open file, not the process, so a descriptor never sees its own
 * locks in a test.
 */
#include "platform/core/StoreQueue.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreQueue {

namespace {

bool setRange(int fd, short type, off_t start, off_t length)
{
    // The struct must start zeroed: open-file-description calls want l_pid to be 0 and fail
    // otherwise.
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

bool placesHeld(int fd, std::uint64_t from, std::uint64_t to)
{
    // The from < to test is needed because fcntl takes a length of 0 as "to the end, however far",
    // which would count the working byte as a place.
    return from < to && heldByOther(fd, placeOf(from), off_t(to - from));
}

QByteArray queueName(const QString& storePath)
{
    return QFile::encodeName(storePath + QLatin1String(".queue"));
}

} // namespace

int openBeside(const QString& storePath, const char* suffix)
{
    const int fd = ::open(QFile::encodeName(storePath + QLatin1String(suffix)).constData(),
        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    // Looks at the open descriptor, not the name, so the file tested is the file returned even if
    // the name changes meanwhile.
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // One that others can open (made by hand, say) would let them hold the locks these writes
    // wait on. A file with a name elsewhere too is another's, and keeps its rights.
    if (st.st_uid == ::geteuid() && st.st_nlink == 1 && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 07700);
    return fd;
}

int open(const QString& storePath)
{
    const int fd = openBeside(storePath, ".queue");
    struct stat st { };
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_nlink != 1)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sameFile(int a, int b)
{
    struct stat sa { };
    struct stat sb { };
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

bool identityOfName(const QString& storePath, const char* suffix, Identity& identity)
{
    struct stat named { };
    if (::lstat(QFile::encodeName(storePath + QLatin1String(suffix)).constData(), &named) != 0)
        return false;
    identity.device = named.st_dev;
    identity.inode = named.st_ino;
    identity.changedNs = std::int64_t(named.st_ctim.tv_sec) * 1000000000 + named.st_ctim.tv_nsec;
    return true;
}

} // namespace

bool namesFile(const QString& storePath, const char* suffix, int fd, Identity* named)
{
    Identity identity;
    struct stat opened { };
    if (!identityOfName(storePath, suffix, identity) || ::fstat(fd, &opened) != 0 || identity.device != opened.st_dev
        || identity.inode != opened.st_ino)
        return false;
    if (named)
        *named = identity;
    return true;
}

// Compares the change time too, so a write to the file or a change of its rights also makes the
// answer false.
bool stillNames(const QString& storePath, const char* suffix, const Identity& identity)
{
    Identity now;
    return identityOfName(storePath, suffix, now) && now == identity;
}

int reopen(const QString& storePath, int queue)
{
    const int fd = ::open(queueName(storePath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0 && !sameFile(fd, queue)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool lockByte(int fd, off_t byte)
{
    return setRange(fd, F_WRLCK, byte, 1);
}

bool shareByte(int fd, off_t byte)
{
    return setRange(fd, F_RDLCK, byte, 1);
}

void unlockByte(int fd, off_t byte)
{
    setRange(fd, F_UNLCK, byte, 1);
}

// fd must not hold the byte itself: the request would be granted at once, and the unlock would
// then drop its own lock.
bool waitUntilFree(int fd, off_t byte)
{
    // A shared lock, let go at once: it is granted when every exclusive one is gone.
    struct flock range { };
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    int result;
    do
        result = ::fcntl(fd, F_OFD_SETLKW, &range);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return false;
    unlockByte(fd, byte);
    return true;
}

bool heldByOther(int fd, off_t start, off_t length)
{
    struct flock range { };
    // Testing for an exclusive lock finds shared holders as well as exclusive ones, as it
    // conflicts with both.
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

namespace {

// Halves [from, to) toward the lowest or the highest held place until one is left.
std::uint64_t searchHeld(int fd, std::uint64_t from, std::uint64_t to, bool highest)
{
    if (!placesHeld(fd, from, to))
        return to;
    // [from, to) held a place when last tested. With 3 and 6 held in [0, 8), the lowest narrows to
    // [0, 4), [2, 4), [3, 4) and gives 3; the highest to [4, 8), [6, 8), [6, 7) and gives 6. Locks
    // can go between tests, so the answer may be let go already.
    while (to - from > 1) {
        const std::uint64_t middle = from + (to - from) / 2;
        const bool upperHalf = highest ? placesHeld(fd, middle, to) : !placesHeld(fd, from, middle);
        if (upperHalf)
            from = middle;
        else
            to = middle;
    }
    return from;
}

} // namespace

std::uint64_t lowestHeld(int fd, std::uint64_t from, std::uint64_t to)
{
    return searchHeld(fd, from, to, false);
}

std::uint64_t highestHeld(int fd, std::uint64_t from, std::uint64_t to)
{
    return searchHeld(fd, from, to, true);
}

Counters read(int fd)
{
    std::uint64_t bytes[2] = { 0, 0 };
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    Counters c;
    // An empty file or a failed read leaves both counters 0; 8 to 15 bytes give the next number
    // only.
    if (got >= ssize_t(sizeof bytes[0]))
        c.next = bytes[0];
    if (got == ssize_t(sizeof bytes))
        c.floor = bytes[1];
    if (c.next >= NumberLimit)
        c = Counters {};
    if (c.floor > c.next)
        c.floor = 0;
    return c;
}

bool takeNumber(int fd, std::uint64_t& number)
{
    Counters c = read(fd);
    // Tested first because highestHeld returns the limit when nothing is held. If next reads 0
    // while 4 and 7 are held, this writer gets 8 and 9 is stored.
    if (placesHeld(fd, c.next, NumberLimit))
        c.next = highestHeld(fd, c.next, NumberLimit) + 1;
    if (c.next >= NumberLimit)
        return false;
    number = c.next;
    const std::uint64_t written[2] = { c.next + 1, c.floor };
    return ::pwrite(fd, written, sizeof written, 0) == ssize_t(sizeof written) && lockByte(fd, placeOf(number));
}

void movePast(int fd, std::uint64_t number)
{
    const Counters c = read(fd);
    // With floor 5 and next 9, number 7 moves the floor to 8, while 4 and 9 change nothing. Only
    // bytes 8 to 15 are written.
    if (c.floor <= number && number < c.next) {
        const std::uint64_t floor = number + 1;
        ::pwrite(fd, &floor, sizeof floor, sizeof c.next);
    }
}

} // namespace StoreQueue
