/*
 * Drives one serial port through a non-blocking descriptor, where m_fd below zero means closed.
 * Opening checks that the device is a terminal, locks it, applies the settings string and throws
 * away stale input. Reads take what has already arrived, while writes and drains wait in short
 * slices on the calling thread. When a call finds the device gone, it closes the descriptor and
 * records the error, so later calls see a closed port. The status and error helpers are const yet
 * may close the port in this way.
 */
#include "platform/core/SerialLine.h"

#include "platform/core/Paths.h"
#include "platform/core/SerialSettings.h"

#include <QElapsedTimer>
#include <QFile>

// termios2 (from the kernel's headers, not glibc's <termios.h>) sets any baud rate, so
// the control's 14400, 28800, 56000, 128000 and 256000 work where the driver can run them.
#include <asm/termbits.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

// A write that makes no progress for this long means the device has stopped taking bytes.
constexpr int kStallMs = 2000;

// BOTHER tells the driver to take the rate from the numeric speed fields instead of a flag
// constant, so 9600 gives B9600 and 14400 gives BOTHER.
speed_t standardSpeed(int baud)
{
    switch (baud) {
    case 110:
        return B110;
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return BOTHER;
    }
}

bool isGoneErrno(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EPIPE || error == EBADF;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Destruction can block for as long as close lets queued output drain.
SerialLine::~SerialLine()
{
    close();
}

SerialLine::Status SerialLine::fail(Status status, const QString& text) const
{
    m_lastError = text;
    return status;
}

SerialLine::Status SerialLine::setCommPort(int port)
{
    if (m_fd >= 0)
        return fail(Status::AlreadyOpen, QStringLiteral("The port number cannot change while the port is open"));
    if (port < 1 || port > 16)
        return fail(Status::InvalidPort, QStringLiteral("Port %1 is not a port from 1 to 16").arg(port));
    m_commPort = port;
    return Status::Ok;
}

SerialLine::Status SerialLine::setSettings(const QString& settings)
{
    // Parsing comes first, so an invalid string never replaces the stored settings, even on a
    // closed port.
    if (!SerialSettings::parse(settings))
        return fail(Status::BadSettings, QStringLiteral("Settings \"%1\" are not valid").arg(settings));
    const QString previous = m_settings;
    m_settings = settings;
    if (m_fd >= 0) {
        const Status status = applySettings();
        if (status != Status::Ok) {
            // Putting the old settings back may fail too and overwrite m_lastError, so the first
            // error is kept for the caller.
            const QString error = m_lastError;
            m_settings = previous;
            applySettings();
            return fail(status, error);
        }
    }
    return Status::Ok;
}

QString SerialLine::devicePath() const
{
    // While open, this is the device that was really opened, even if the port mapping has changed
    // since.
    return m_fd >= 0 ? m_device : Paths::portDevice(m_commPort);
}

SerialLine::Status SerialLine::open()
{
    if (m_fd >= 0)
        return fail(Status::AlreadyOpen, QStringLiteral("The port is already open"));
    m_device = Paths::portDevice(m_commPort);
    // O_NONBLOCK keeps the open from waiting for a carrier signal, and O_NOCTTY keeps the device
    // from becoming the controlling terminal. O_CLOEXEC keeps programs started later from
    // inheriting the descriptor and, with it, the lock.
    const int fd = ::open(QFile::encodeName(m_device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Opening a terminal that another owner has marked exclusive fails with EBUSY.
        if (error == EBUSY)
            return fail(Status::Busy, QStringLiteral("%1 is in use").arg(m_device));
        return fail(Status::NoDevice, QStringLiteral("%1: %2").arg(m_device, errnoText(error)));
    }
    struct termios2 tio { };
    // Reading the terminal settings doubles as the device test, since it fails on an ordinary
    // file.
    if (::ioctl(fd, TCGETS2, &tio) != 0) {
        ::close(fd);
        return fail(Status::NoDevice, QStringLiteral("%1 is not a serial device").arg(m_device));
    }
    // TIOCEXCL does not stop root, so the lock is what keeps two owners apart here.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return fail(Status::Busy, QStringLiteral("%1 is in use").arg(m_device));
        return fail(Status::NoDevice, QStringLiteral("%1: %2").arg(m_device, errnoText(error)));
    }
    ::ioctl(fd, TIOCEXCL);
    // applySettings works on m_fd, so it is set before the port is fully ready, and a failure has
    // to close it again.
    m_fd = fd;
    const Status status = applySettings();
    if (status != Status::Ok) {
        const QString error = m_lastError;
        closeDescriptor();
        return fail(status, error);
    }
    // Whatever the device sent before we owned the port is not an answer to us. Only
    // input: on a pseudo-terminal an output flush drops what the far end has not read yet.
    ::ioctl(m_fd, TCFLSH, TCIFLUSH);
    m_lastError.clear();
    return Status::Ok;
}

SerialLine::Status SerialLine::applySettings()
{
    const std::optional<SerialSettings> settings = SerialSettings::parse(m_settings);
    if (!settings)
        return fail(Status::BadSettings, QStringLiteral("Settings \"%1\" are not valid").arg(m_settings));
    struct termios2 tio { };
    if (::ioctl(m_fd, TCGETS2, &tio) != 0)
        return fail(Status::BadSettings, QStringLiteral("%1: %2").arg(m_device, errnoText(errno)));

    // Raw bytes both ways: no line editing, echo, signals, translation or flow control.
    tio.c_iflag &= ~tcflag_t(
        IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK | IUCLC | IMAXBEL);
    tio.c_oflag &= ~tcflag_t(OPOST);
    tio.c_lflag &= ~tcflag_t(ECHO | ECHOE | ECHOK | ECHONL | ICANON | ISIG | IEXTEN);
    // CBAUD and CSIZE are multi-bit fields, so they are cleared before new values are combined in.
    // Without HUPCL, closing the port does not lower the modem control lines.
    tio.c_cflag &= ~tcflag_t(CBAUD | CIBAUD | CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL);
    tio.c_cflag |= settings->controlFlags();
    // With O_NONBLOCK this makes an empty read fail with EAGAIN, so a read of 0 is a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = standardSpeed(settings->baud);
    tio.c_cflag |= speed;
    tio.c_ispeed = settings->baud;
    tio.c_ospeed = settings->baud;
    if (::ioctl(m_fd, TCSETS2, &tio) != 0)
        return fail(
            Status::BadSettings, QStringLiteral("%1 refused \"%2\": %3").arg(m_device, m_settings, errnoText(errno)));

    // A driver may round an unusual rate or ignore it; more than 3% off garbles every byte.
    struct termios2 applied { };
    if (::ioctl(m_fd, TCGETS2, &applied) == 0 && applied.c_ospeed != 0) {
        // For 128000 baud, a driver running at 125000 gives about 0.977 and passes, while 115200
        // gives 0.9 and is refused. The check is skipped when the driver reports no rate.
        const double ratio = double(applied.c_ospeed) / settings->baud;
        if (ratio < 0.97 || ratio > 1.03)
            return fail(Status::BadSettings,
                QStringLiteral("%1 cannot run at %2 baud").arg(m_device, QString::number(settings->baud)));
    }
    return Status::Ok;
}

void SerialLine::closeDescriptor() const
{
    if (m_fd < 0)
        return;
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd); // also releases the lock
    m_fd = -1;
}

void SerialLine::markVanished() const
{
    closeDescriptor();
    m_lastError = QStringLiteral("%1 is no longer there").arg(m_device);
}

// The zero timeout makes this a look, not a wait. Poll reports hang-up and error flags without
// being asked for them. A port that is already closed counts as vanished.
bool SerialLine::checkVanished() const
{
    if (m_fd < 0)
        return true;
    struct pollfd p {
        m_fd, POLLIN, 0
    };
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        markVanished();
        return true;
    }
    return false;
}

void SerialLine::close()
{
    if (m_fd < 0)
        return;
    // What is still queued goes out first, within the time it needs; the rest is dropped
    // so that closing never hangs on a stalled device.
    const int queued = outBufferCount();
    // If transmitMillis gives 100, the drain gets 300 ms. Should the device vanish meanwhile, m_fd
    // is already -1 and closeDescriptor does nothing.
    if (queued > 0 && !drain(transmitMillis(queued) + 200))
        ::ioctl(m_fd, TCFLSH, TCOFLUSH);
    closeDescriptor();
}

bool SerialLine::portOpen() const
{
    return !checkVanished();
}

int SerialLine::inBufferCount()
{
    if (m_fd < 0)
        return 0;
    int count = 0;
    if (::ioctl(m_fd, FIONREAD, &count) != 0) {
        markVanished();
        return 0;
    }
    // The hang-up check runs only on an empty buffer, because closing the descriptor would lose
    // bytes still waiting to be read.
    if (count == 0 && checkVanished())
        return 0;
    return count;
}

QByteArray SerialLine::input()
{
    QByteArray out;
    if (m_fd < 0)
        return out;
    // A length of zero or less means everything that has arrived. With 5000, a full buffer is read
    // as 4096 and then 904 bytes.
    const qsizetype limit = m_inputLen > 0 ? m_inputLen : std::numeric_limits<int>::max();
    char buffer[4096];
    while (out.size() < limit) {
        const size_t chunk = size_t(std::min<qsizetype>(sizeof buffer, limit - out.size()));
        const ssize_t got = ::read(m_fd, buffer, chunk);
        if (got > 0) {
            out.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN means nothing more has arrived, which is the usual end of a read. What was
        // gathered before any stop is still returned.
        if (got < 0 && errno == EAGAIN)
            break;
        if (got == 0) {
            checkVanished();
            break;
        }
        if (isGoneErrno(errno))
            markVanished();
        break;
    }
    return out;
}

SerialLine::Status SerialLine::output(const QByteArray& bytes)
{
    if (m_fd < 0)
        return fail(Status::NotOpen, QStringLiteral("The port is not open"));
    qsizetype done = 0;
    QElapsedTimer sinceProgress;
    // The clock restarts whenever bytes are accepted, so a long output may take far more than
    // kStallMs in total as long as it keeps moving.
    sinceProgress.start();
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote > 0) {
            done += wrote;
            sinceProgress.restart();
            continue;
        }
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0 && errno == EAGAIN) {
            // After 1950 ms without progress 50 ms are left, and the poll waits no longer than
            // that. Otherwise it wakes at least every 100 ms.
            const qint64 left = kStallMs - sinceProgress.elapsed();
            if (left <= 0)
                return fail(Status::WriteFailed, QStringLiteral("%1 stopped taking bytes").arg(m_device));
            struct pollfd p {
                m_fd, POLLOUT, 0
            };
            ::poll(&p, 1, int(std::min<qint64>(left, 100)));
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
                markVanished();
                return fail(Status::WriteFailed, m_lastError);
            }
            continue;
        }
        // A write that returns 0 sets no errno, so it is treated as EIO and closes the port.
        const int error = wrote < 0 ? errno : EIO;
        if (isGoneErrno(error)) {
            markVanished();
            return fail(Status::WriteFailed, m_lastError);
        }
        // Bytes accepted before the failure are already on their way, and the status does not say
        // how many.
        return fail(Status::WriteFailed, QStringLiteral("%1: %2").arg(m_device, errnoText(error)));
    }
    return Status::Ok;
}

int SerialLine::outBufferCount()
{
    if (m_fd < 0)
        return 0;
    int count = 0;
    if (::ioctl(m_fd, TIOCOUTQ, &count) != 0) {
        markVanished();
        return 0;
    }
    return count;
}

bool SerialLine::drain(int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const int queued = outBufferCount();
        // A count of 0 can also mean that the query failed and closed the port, so this test must
        // come before the one for an empty queue.
        if (m_fd < 0)
            return false;
        if (queued == 0)
            return true;
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (left <= 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 5)));
    }
}

// Unusable settings give 0, which leaves close with only its fixed 200 ms.
int SerialLine::transmitMillis(int count) const
{
    const std::optional<SerialSettings> settings = SerialSettings::parse(m_settings);
    return settings ? settings->transmitMillis(count) : 0;
}
