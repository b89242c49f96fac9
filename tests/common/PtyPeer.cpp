/*
 * Plays the device end of a pseudo-terminal through its master side. The constructor opens the
 * pair, after which read and write move bytes under their own time limits, and line reports the
 * settings made on the slave. The master is non-blocking, so a silent or slow partner cannot hold
 * a call past its limit.
 */
#include "tests/common/PtyPeer.h"

#include <QElapsedTimer>

// The kernel's termios2 gives the speed as a number for every rate; glibc's <termios.h>
// must not be included beside it.
#include <asm/termbits.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

// If a step fails, m_master stays -1 and the path stays empty; isOpen() tells the test. O_NOCTTY
// keeps the terminal from becoming the process's controlling one.
PtyPeer::PtyPeer()
{
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    char name[128] = {};
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0 || ::ptsname_r(fd, name, sizeof name) != 0) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_master = fd;
    m_slavePath = QString::fromLocal8Bit(name);
}

PtyPeer::~PtyPeer()
{
    close();
}

void PtyPeer::close()
{
    if (m_master >= 0)
        ::close(m_master);
    // Resetting the descriptor lets close() be called again, as the destructor does, without
    // closing an unrelated file.
    m_master = -1;
}

// Repeats partial writes until the bytes are out. A full buffer is retried for up to five seconds;
// after a false result, some bytes may already have been sent.
bool PtyPeer::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR) && elapsed.elapsed() < 5000) {
            struct pollfd p {
                m_master, POLLOUT, 0
            };
            ::poll(&p, 1, 50);
        } else {
            return false;
        }
    }
    return done == bytes.size();
}

QByteArray PtyPeer::read(int count, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer elapsed;
    elapsed.start();
    while (m_master >= 0 && out.size() < count) {
        char buffer[4096];
        // Asking for no more than is still missing leaves later bytes queued for the next call.
        const ssize_t n = ::read(m_master, buffer, std::min<size_t>(sizeof buffer, size_t(count - out.size())));
        if (n > 0) {
            out.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The time is checked after a read attempt, so a timeout of 0 still collects what is
        // already there.
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (left <= 0)
            break;
        // EAGAIN: nothing yet. EIO: nobody has the device open right now, and the poll
        // would return at once, so wait a little instead.
        struct pollfd p {
            m_master, POLLIN, 0
        };
        const int ready = ::poll(&p, 1, int(std::min<qint64>(left, 20)));
        if (ready > 0 && !(p.revents & POLLIN))
            ::usleep(2000);
    }
    return out;
}

QByteArray PtyPeer::readAvailable(int waitMs)
{
    // Waits for one byte, then drains the rest with zero timeouts until a read comes back empty.
    QByteArray out = read(1, waitMs);
    if (out.isEmpty())
        return out;
    for (;;) {
        const QByteArray more = read(4096, 0);
        if (more.isEmpty())
            return out;
        out += more;
    }
}

std::optional<PtyPeer::Line> PtyPeer::line() const
{
    // Mode requests on the master answer for the slave, the side the code under test set.
    struct termios2 tio { };
    if (m_master < 0 || ::ioctl(m_master, TCGETS2, &tio) != 0)
        return std::nullopt;
    Line l;
    l.baud = tio.c_ospeed;
    l.twoStopBits = tio.c_cflag & CSTOPB;
    l.parityOdd = tio.c_cflag & PARODD;
    l.stickParity = tio.c_cflag & CMSPAR;
    l.canonical = tio.c_lflag & ICANON;
    l.echo = tio.c_lflag & ECHO;
    l.interruptKeys = tio.c_lflag & ISIG;
    l.outputProcessing = tio.c_oflag & OPOST;
    l.softwareFlow = tio.c_iflag & (IXON | IXOFF);
    l.hardwareFlow = tio.c_cflag & CRTSCTS;
    l.ignoresModemLines = tio.c_cflag & CLOCAL;
    return l;
}
