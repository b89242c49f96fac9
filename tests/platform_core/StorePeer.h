#pragma once
// keystore_peer (built beside the test binary): a second process writing to the same store
// folder, the way Tappenly or Cellwick would beside the game.
#include "tests/common/TestFiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// Points the store folder (QUADRIVO_STORE_DIR) at a fresh folder in memory, where the machine
// has one, for tests whose writers race for the store's lock: on a busy machine the syncs of
// writes to a disk can take the seconds of a write's wait and fail writes that the lock served
// in time. The next test's fresh folders point the variable elsewhere again.
class MemoryStoreFolder {
public:
    MemoryStoreFolder()
    {
        if (!QFileInfo(QStringLiteral("/dev/shm")).isDir())
            return;
        m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/quadrivo-store-XXXXXX"));
        if (m_dir->isValid())
            qputenv("QUADRIVO_STORE_DIR", QFile::encodeName(m_dir->path()));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// With ForwardedErrorChannel, the test reads what the peer prints.
inline std::unique_ptr<QProcess> startStorePeer(
    const QStringList& args, QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels)
{
    auto peer = std::make_unique<QProcess>();
    peer->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/keystore_peer"));
    peer->setArguments(args);
    peer->setProcessChannelMode(channels);
    peer->start();
    return peer;
}

inline void runStorePeer(const QStringList& args)
{
    const auto peer = startStorePeer(args);
    ASSERT_TRUE(peer->waitForFinished(10000)) << args.join(' ').toStdString();
    ASSERT_EQ(peer->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(peer->exitCode(), 0) << args.join(' ').toStdString();
}

// Whether every thread of the process has stopped: a stop signal is sent at once, but each
// thread stops only when it next runs.
inline bool allThreadsStopped(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const QByteArray stat = readAll(tasks + '/' + thread + "/stat");
        const int end = stat.lastIndexOf(')');
        if (end < 0 || stat.mid(end + 2, 1) != "T")
            return false;
    }
    return !threads.isEmpty();
}

inline void sendSignal(const QProcess& process, int signal)
{
    ::kill(pid_t(process.processId()), signal);
}

// Returns once all the threads of the process have stopped.
inline void waitUntilStopped(const QProcess& process)
{
    for (int i = 0; i < 20000 && !allThreadsStopped(process.processId()); ++i)
        QThread::msleep(1);
    ASSERT_TRUE(allThreadsStopped(process.processId()));
}

// Stops the process and returns once all its threads have stopped.
inline void stopProcess(const QProcess& process)
{
    ASSERT_EQ(::kill(pid_t(process.processId()), SIGSTOP), 0);
    waitUntilStopped(process);
}

// Writers stopped for a while, and when each goes on.
using StoppedWriters = std::map<QProcess*, QDeadlineTimer>;

// Lets every stopped writer whose time has come go on.
inline void continueThoseDue(StoppedWriters& stopped)
{
    for (auto it = stopped.begin(); it != stopped.end();) {
        if (it->second.hasExpired()) {
            sendSignal(*it->first, SIGCONT);
            it = stopped.erase(it);
        } else {
            ++it;
        }
    }
}
