#pragma once
// A named pipe handed to the code under test where a file is expected, as a person might
// name one by mistake. Opening it for reading waits for a writer; with bytes fed and the
// write end held open, a read waits for more without end. Code that must refuse such a
// pipe runs under guard(): should it block on the pipe after all, the pipe is given an end
// (the held write end closes, and a writer comes and goes for an open still waiting), so
// the test fails instead of hanging.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class NamedPipe {
public:
    explicit NamedPipe(const QString& path, const QByteArray& fed = {})
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made && !fed.isEmpty()) {
            // Read and write: the open does not wait for a reader, and the pipe holds the bytes.
            m_writer = ::open(m_path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            m_made = m_writer >= 0 && ::write(m_writer, fed.constData(), size_t(fed.size())) == fed.size();
        }
    }
    ~NamedPipe()
    {
        release();
        ::unlink(m_path.constData());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }

    // Runs call; true when it returned before the deadline without the pipe's release.
    bool guard(const std::function<void()>& call, std::chrono::seconds deadline = std::chrono::seconds(10))
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool released = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, deadline, [&] { return finished; })) {
                released = true;
                release();
            }
        });
        call();
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_one();
        watchdog.join();
        return !released;
    }

private:
    void release()
    {
        if (m_writer >= 0) {
            ::close(m_writer);
            m_writer = -1;
        }
        const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }

    QByteArray m_path;
    bool m_made = false;
    int m_writer = -1;
};
