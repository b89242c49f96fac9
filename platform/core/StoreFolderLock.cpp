#include "platform/core/StoreFolderLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

int openFolderOf(const QString& storePath)
{
    return ::open(QFile::encodeName(QFileInfo(storePath).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// How often a write looks again while another holds the lock: that one renames one file.
constexpr std::chrono::milliseconds Poll { 1 };

} // namespace

StoreFolderLock::~StoreFolderLock()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

bool StoreFolderLock::take(const QString& storePath, std::chrono::steady_clock::time_point until)
{
    if (m_folder >= 0)
        return true;
    const int folder = openFolderOf(storePath);
    if (folder < 0)
        return true;
    // Without a time limit of its own, flock is tried and tried again: a holder stopped
    // between its look and its rename must not keep this write past its wait.
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            ::close(folder);
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            ::close(folder);
            return false;
        }
        std::this_thread::sleep_for(Poll);
    }
    m_folder = folder;
    return true;
}

void StoreFolderLock::waitUntilFree(const QString& storePath)
{
    const int folder = openFolderOf(storePath);
    if (folder < 0)
        return;
    int result;
    do
        result = ::flock(folder, LOCK_SH);
    while (result != 0 && errno == EINTR);
    ::close(folder);
}
