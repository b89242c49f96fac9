#include "platform/core/StoreFolderLock.h"
#include "platform/core/StoreQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = StoreFolderLock::Clock;

constexpr std::chrono::microseconds FirstPause { 1000 };
// Each look costs a wake-up, tens of microseconds on a virtual machine.
constexpr std::chrono::microseconds LongestPause { 100000 };

std::chrono::microseconds nextPause(std::chrono::microseconds pause)
{
    return std::min(pause * 2, LongestPause);
}

// The byte of a store file, from its name: the same in every process and build, far past any
// byte a person would lock by hand.
off_t byteOf(const QString& storePath)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : QFile::encodeName(QFileInfo(storePath).fileName())) {
        hash ^= std::uint8_t(c);
        hash *= 1099511628211ull;
    }
    return off_t((std::uint64_t(1) << 32) + hash % (std::uint64_t(1) << 60));
}

// The folder open for reading, -1 when it cannot be opened.
int openFolderOf(const QString& storePath)
{
    return ::open(QFile::encodeName(QFileInfo(storePath).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool StoreFolderLock::prepareFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat st { };
    if (::stat(name.constData(), &st) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(folder).path()))
            return false;
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::stat(name.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode))
        return false;
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::chmod(name.constData(), st.st_mode & 07700);
    return true;
}

StoreFolderLock::~StoreFolderLock()
{
    release();
}

void StoreFolderLock::release()
{
    if (m_folder >= 0)
        ::close(m_folder); // and the byte with it
    m_folder = -1;
}

bool StoreFolderLock::take(const QString& storePath, Clock::time_point until)
{
    if (m_folder >= 0)
        return true;
    const int folder = openFolderOf(storePath);
    if (folder < 0)
        return true;
    const off_t byte = byteOf(storePath);
    auto pause = FirstPause;
    for (;;) {
        if (!StoreQueue::shareByte(folder, byte)) {
            ::close(folder);
            return true;
        }
        if (!StoreQueue::heldByOther(folder, byte, 1))
            break;
        // Both let go, each for a pause of its own, so that one of them gets through.
        StoreQueue::unlockByte(folder, byte);
        const auto now = Clock::now();
        if (now >= until) {
            ::close(folder);
            return false;
        }
        const auto jittered = std::chrono::microseconds(
            QRandomGenerator::global()->bounded(int(pause.count() / 2), int(pause.count()) + 1));
        std::this_thread::sleep_until(std::min(until, now + jittered));
        pause = nextPause(pause);
    }
    m_folder = folder;
    return true;
}

bool StoreFolderLock::waitUntilFree(const QString& storePath, Clock::time_point until)
{
    const int folder = openFolderOf(storePath);
    if (folder < 0)
        return true;
    const off_t byte = byteOf(storePath);
    auto pause = FirstPause;
    bool free = !StoreQueue::heldByOther(folder, byte, 1);
    while (!free) {
        const auto now = Clock::now();
        if (now >= until)
            break;
        std::this_thread::sleep_until(std::min(until, now + pause));
        pause = nextPause(pause);
        free = !StoreQueue::heldByOther(folder, byte, 1);
    }
    ::close(folder);
    return free;
}
