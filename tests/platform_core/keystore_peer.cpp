// A second process for the key-store tests: it writes through KeyStore into the store
// folder named by QUADRIVO_STORE_DIR, the way Tappenly or Cellwick would beside the game.
//   keystore_peer number <keyPath> <name> <value>
//   keystore_peer text <keyPath> <name> <value>
//   keystore_peer many <keyPath> <prefix> <count>     writes <prefix>0..<prefix>count-1
//   keystore_peer count <keyPath> <name> <count>      writes 1..count to the one value <name>
//   keystore_peer series <keyPath> <prefix> <count>   as many, going on past a failed write, and
//                                                     prints "<i> done" or "<i> failed" as each ends
// For the settings store (application "Quadrivo", section "Settings"):
//   keystore_peer save <key> <value> <waitMs>         one setting, waiting up to waitMs for the lock
//   keystore_peer stamped <key> <value> <waitMs>      as save, and prints the steady clock's time (ns)
//                                                     at which the write ended
//   keystore_peer saveread <key> <value> <waitMs> <readKey>
//                                                     as save, then prints the setting readKey as
//                                                     this process reads it next
//   keystore_peer giveup <key> <waitMs> <lingerMs>    a save that must give up after waitMs; the
//                                                     process then lives on for lingerMs
//   keystore_peer saves <prefix> <count> <waitMs>     settings <prefix>0..<prefix>count-1, going
//                                                     on past a failed write
//   keystore_peer blocked                             a plain blocked wait for the settings file's
//                                                     lock (as a program that does not queue)
// Before the mode, "--stop-at fsync", "--stop-at rename" or "--stop-at foldersync" stops the
// peer (SIGSTOP) the first time a write gets there: at the sync of its new file, after its read
// and before its last look at the lock file; at the rename, after that look; or at the sync of
// the folder, after the rename.
// As another user (needs root):
//   keystore_peer intrude <folder> <x|s>              as user and group 65534, holds what it can
//                                                     open of the folder and of the lock and queue
//                                                     files of the store files in it: a flock
//                                                     (exclusive or shared), and read locks on all
//                                                     their bytes; prints what it holds ("the
//                                                     folder", file names, or "nothing") and waits
//                                                     to be ended
#include "platform/core/KeyStore.h"
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<const char*> stopAt { nullptr };

void stopOnceAt(const char* step)
{
    const char* wanted = stopAt.load();
    if (wanted && std::strcmp(wanted, step) == 0 && stopAt.compare_exchange_strong(wanted, nullptr))
        ::raise(SIGSTOP);
}

} // namespace

// The store's own calls come here first: a definition in the program goes before the C
// library's.
extern "C" int fsync(int fd)
{
    struct stat st { };
    stopOnceAt(::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? "foldersync" : "fsync");
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    stopOnceAt("rename");
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

const QString kApp = QStringLiteral("Quadrivo");
const QString kSection = QStringLiteral("Settings");

int waitPlainly()
{
    const QString lock = Paths::storeDir() + QStringLiteral("/Settings.keys.lock");
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 0 : 1;
}

// Holds a flock and read locks on every byte of the file or folder; false when it cannot be
// opened.
bool holdAll(const QString& path, int flockKind)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct flock everything { };
    everything.l_type = F_RDLCK;
    everything.l_whence = SEEK_SET;
    ::flock(fd, flockKind | LOCK_NB);
    ::fcntl(fd, F_OFD_SETLK, &everything);
    return true;
}

int intrude(const QString& folder, const QString& kind)
{
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        return 3;
    const int flockKind = kind == QLatin1String("x") ? LOCK_EX : LOCK_SH;
    QStringList held;
    if (holdAll(folder, flockKind))
        held << QStringLiteral("the folder");
    for (const char* file : { "CurrentUser.keys", "LocalMachine.keys", "ClassesRoot.keys", "Settings.keys" }) {
        for (const char* beside : { ".lock", ".queue" }) {
            const QString name = QLatin1String(file) + QLatin1String(beside);
            if (holdAll(folder + QLatin1Char('/') + name, flockKind))
                held << name;
        }
    }
    std::printf("%s\n", held.isEmpty() ? "nothing" : qPrintable(held.join(QLatin1String(", "))));
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QLatin1String("--stop-at")) {
        static const QByteArray step = args.at(2).toLatin1();
        stopAt = step.constData();
        args.remove(1, 2);
    }
    if (args.size() == 2 && args.at(1) == QLatin1String("blocked"))
        return waitPlainly();
    if (args.size() == 4 && args.at(1) == QLatin1String("intrude"))
        return intrude(args.at(2), args.at(3));
    if (args.size() == 6 && args.at(1) == QLatin1String("saveread")) {
        if (!KeyStore::saveSettings(
                kApp, kSection, { { args.at(2), args.at(3) } }, std::chrono::milliseconds(args.at(4).toInt())))
            return 1;
        std::printf("%s\n", qPrintable(KeyStore::getSetting(kApp, kSection, args.at(5))));
        return 0;
    }
    if (args.size() != 5)
        return 2;
    const QString& mode = args.at(1);
    const QString& keyPath = args.at(2);
    const QString& name = args.at(3);
    const QString& value = args.at(4);
    if (mode == QLatin1String("number"))
        return KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name, value.toInt()) ? 0 : 1;
    if (mode == QLatin1String("text"))
        return KeyStore::writeText(KeyStore::Root::CurrentUser, keyPath, name, value) ? 0 : 1;
    if (mode == QLatin1String("many")) {
        for (int i = 0; i < value.toInt(); ++i) {
            if (!KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name + QString::number(i), i))
                return 1;
        }
        return 0;
    }
    if (mode == QLatin1String("series")) {
        for (int i = 0; i < value.toInt(); ++i) {
            const bool done = KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name + QString::number(i), i);
            std::printf("%d %s\n", i, done ? "done" : "failed");
            std::fflush(stdout);
        }
        return 0;
    }
    if (mode == QLatin1String("count")) {
        for (int i = 1; i <= value.toInt(); ++i) {
            if (!KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name, i))
                return 1;
        }
        return 0;
    }
    if (mode == QLatin1String("save")) {
        const std::chrono::milliseconds wait(value.toInt());
        return KeyStore::saveSettings(kApp, kSection, { { keyPath, name } }, wait) ? 0 : 1;
    }
    if (mode == QLatin1String("stamped")) {
        const std::chrono::milliseconds wait(value.toInt());
        if (!KeyStore::saveSettings(kApp, kSection, { { keyPath, name } }, wait))
            return 1;
        const auto ended = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(ended).count()));
        return 0;
    }
    if (mode == QLatin1String("saves")) {
        const std::chrono::milliseconds wait(value.toInt());
        for (int i = 0; i < name.toInt(); ++i)
            KeyStore::saveSettings(kApp, kSection, { { keyPath + QString::number(i), QStringLiteral("1") } }, wait);
        return 0;
    }
    if (mode == QLatin1String("giveup")) {
        const std::chrono::milliseconds wait(name.toInt());
        if (KeyStore::saveSettings(kApp, kSection, { { keyPath, QStringLiteral("1") } }, wait))
            return 1;
        QThread::msleep(value.toULong());
        return 0;
    }
    return 2;
}
