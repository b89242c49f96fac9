#include "platform/core/Processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Processes {
namespace {

// The kernel keeps a short command name of at most 15 characters; a longer one is cut.
constexpr int kCommLimit = 15;

QByteArray readSmallFile(const QByteArray& path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file.read(64 * 1024);
}

QString baseName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString normalized(const QString& name)
{
    QString n = name.trimmed().toCaseFolded();
    if (n.endsWith(QLatin1String(".exe")))
        n.chop(4);
    return n;
}

struct ProcessEntry {
    pid_t pid = 0;
    QString programName; // the executable's file name
    QStringList aliases; // first argument and short command name
};

bool isThisUsers(const QByteArray& procDir)
{
    const QByteArray status = readSmallFile(procDir + "/status");
    const qsizetype at = status.indexOf("\nUid:");
    if (at < 0)
        return false;
    const QList<QByteArray> fields = status.mid(at + 5, status.indexOf('\n', at + 1) - at - 5).simplified().split(' ');
    bool ok = false;
    const uint realUid = fields.value(0).toUInt(&ok);
    return ok && realUid == ::getuid();
}

bool isZombie(const QByteArray& procDir)
{
    const QByteArray stat = readSmallFile(procDir + "/stat");
    const qsizetype paren = stat.lastIndexOf(')');
    if (paren < 0 || paren + 2 >= stat.size())
        return true; // gone while we looked
    const char state = stat.at(paren + 2);
    return state == 'Z' || state == 'X';
}

std::optional<ProcessEntry> readEntry(pid_t pid)
{
    const QByteArray dir = "/proc/" + QByteArray::number(pid);
    if (!isThisUsers(dir) || isZombie(dir))
        return std::nullopt;
    ProcessEntry entry;
    entry.pid = pid;
    QString exe = QFile::symLinkTarget(QString::fromLocal8Bit(dir + "/exe"));
    if (exe.endsWith(QLatin1String(" (deleted)")))
        exe.chop(10);
    entry.programName = baseName(exe);

    const QByteArray cmdline = readSmallFile(dir + "/cmdline");
    const QString first = baseName(QString::fromLocal8Bit(cmdline.left(cmdline.indexOf('\0'))));
    if (!first.isEmpty())
        entry.aliases << first;
    const QString comm = QString::fromLocal8Bit(readSmallFile(dir + "/comm")).trimmed();
    // Scripts run under an interpreter show their own name only here.
    if (!comm.isEmpty() && comm.toLocal8Bit().size() < kCommLimit)
        entry.aliases << comm;
    if (entry.programName.isEmpty() && entry.aliases.isEmpty())
        return std::nullopt; // kernel threads
    if (entry.programName.isEmpty())
        entry.programName = entry.aliases.first();
    return entry;
}

// No cap on the number of processes: every entry of /proc is read.
std::vector<ProcessEntry> scan()
{
    std::vector<ProcessEntry> entries;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return entries;
    while (const dirent* d = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(d->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        if (auto entry = readEntry(pid_t(pid)))
            entries.push_back(*entry);
    }
    ::closedir(proc);
    return entries;
}

bool matches(const ProcessEntry& entry, const QString& wanted)
{
    if (wanted.isEmpty())
        return false;
    if (normalized(entry.programName) == wanted)
        return true;
    for (const QString& alias : entry.aliases) {
        if (normalized(alias) == wanted)
            return true;
    }
    return false;
}

// The program file's name, its first argument or its short command name, exactly.
bool matchesExactly(const ProcessEntry& entry, const QString& name)
{
    if (name.isEmpty())
        return false;
    const QString withExe = name + QStringLiteral(".exe");
    auto same = [&](const QString& candidate) { return candidate == name || candidate == withExe; };
    return same(entry.programName) || std::any_of(entry.aliases.cbegin(), entry.aliases.cend(), same);
}

using Matcher = std::function<bool(const ProcessEntry&)>;

// Called through syscall(): glibc's own wrappers are missing from some C++ builds.
int openPidfd(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

bool pidfdSignal(int pidfd, int sig)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0) == 0;
}

// A handle on one process that cannot turn into another process with a reused id.
struct Target {
    pid_t pid = 0;
    int pidfd = -1;
    bool ended = false;
};

bool sendSignal(const Target& t, int sig)
{
    if (t.pidfd >= 0)
        return pidfdSignal(t.pidfd, sig);
    return ::kill(t.pid, sig) == 0;
}

bool hasEnded(const Target& t)
{
    if (t.pidfd >= 0) {
        struct pollfd p {
            t.pidfd, POLLIN, 0
        };
        return ::poll(&p, 1, 0) > 0;
    }
    const QByteArray dir = "/proc/" + QByteArray::number(t.pid);
    return ::access(dir.constData(), F_OK) != 0 || isZombie(dir);
}

// Waits until every target has ended or the time is up.
void waitForEnd(std::vector<Target>& targets, int waitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        bool allEnded = true;
        for (Target& t : targets) {
            if (!t.ended)
                t.ended = hasEnded(t);
            allEnded = allEnded && t.ended;
        }
        if (allEnded || elapsed.elapsed() >= waitMs)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void closeAll(std::vector<Target>& targets)
{
    for (Target& t : targets) {
        if (t.pidfd >= 0)
            ::close(t.pidfd);
        t.pidfd = -1;
    }
}

// Sends sig to every process of this user but this one that match accepts, and answers
// those it reached, each held by a handle that cannot turn into another process.
std::vector<Target> signalMatching(const Matcher& match, int sig)
{
    const pid_t self = ::getpid();
    std::vector<Target> targets;
    for (const ProcessEntry& e : scan()) {
        if (e.pid == self || !match(e))
            continue;
        Target t;
        t.pid = e.pid;
        t.pidfd = openPidfd(e.pid);
        // The id may have gone to another program between the scan and the open.
        const auto again = readEntry(e.pid);
        if (!again || !match(*again)) {
            if (t.pidfd >= 0)
                ::close(t.pidfd);
            continue;
        }
        if (sendSignal(t, sig))
            targets.push_back(t);
        else if (t.pidfd >= 0)
            ::close(t.pidfd);
    }
    return targets;
}

// The processes asked to end, until their grace period is over.
struct PendingEnd {
    std::vector<Target> targets;
    Matcher match;
    PendingEnd() = default;
    PendingEnd(const PendingEnd&) = delete;
    PendingEnd& operator=(const PendingEnd&) = delete;
    ~PendingEnd() { closeAll(targets); }

    void killTheRest()
    {
        for (Target& t : targets) {
            if (hasEnded(t))
                continue;
            // Without a handle the id is checked again: it may belong to another program now.
            if (t.pidfd < 0) {
                const auto entry = readEntry(t.pid);
                if (!entry || !match(*entry))
                    continue;
            }
            sendSignal(t, SIGKILL);
        }
        closeAll(targets);
    }
};

} // namespace

QStringList names()
{
    QStringList list;
    for (const ProcessEntry& e : scan())
        list << e.programName;
    return list;
}

int count(const QString& name)
{
    const QString wanted = normalized(name);
    int n = 0;
    for (const ProcessEntry& e : scan())
        n += matches(e, wanted) ? 1 : 0;
    return n;
}

bool isRunning(const QString& name)
{
    return count(name) > 0;
}

int endByName(const QString& name, int waitMs)
{
    const QString wanted = normalized(name);
    std::vector<Target> targets
        = signalMatching([&wanted](const ProcessEntry& e) { return matches(e, wanted); }, SIGTERM);
    waitForEnd(targets, waitMs);
    bool anyLeft = false;
    for (Target& t : targets) {
        if (!t.ended) {
            sendSignal(t, SIGKILL);
            anyLeft = true;
        }
    }
    if (anyLeft)
        waitForEnd(targets, 1000);
    int ended = 0;
    for (const Target& t : targets)
        ended += t.ended ? 1 : 0;
    closeAll(targets);
    return ended;
}

int endByExactNameLater(const QString& name, int graceMs)
{
    auto pending = std::make_shared<PendingEnd>();
    pending->match = [name](const ProcessEntry& e) { return matchesExactly(e, name); };
    pending->targets = signalMatching(pending->match, SIGTERM);
    const int asked = int(pending->targets.size());
    // Precise: a coarse timer may fire up to 5% early, cutting the promised grace short.
    if (asked > 0)
        QTimer::singleShot(std::max(0, graceMs), Qt::PreciseTimer, [pending] { pending->killTheRest(); });
    return asked;
}

bool start(
    const QString& absolutePath, const QStringList& arguments, const QString& workingDirectory, QString* errorText)
{
    auto fail = [&](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    const QFileInfo info(absolutePath);
    if (absolutePath.isEmpty() || !info.isAbsolute())
        return fail(QStringLiteral("\"%1\" is not an absolute path").arg(absolutePath));
    if (!info.isFile() || !info.isExecutable())
        return fail(QStringLiteral("\"%1\" is not a program that can run").arg(absolutePath));
    QProcess process;
    process.setProgram(absolutePath);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    if (!process.startDetached())
        return fail(QStringLiteral("\"%1\" did not start: %2").arg(absolutePath, process.errorString()));
    return true;
}

bool SystemLauncher::start(const QString& absolutePath, const QStringList& arguments, const QString& workingDirectory)
{
    m_lastError.clear();
    return Processes::start(absolutePath, arguments, workingDirectory, &m_lastError);
}

} // namespace Processes
