#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace TestEnv {
namespace {
std::unique_ptr<QTemporaryDir>& current()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// The suite's folders live in memory where there is room: every save syncs its file to the
// disk, and on a machine whose disk is busy those syncs, not the tests, took the time (a
// randomized show run 190 s against 15 s). Nothing tested here is about the disk itself.
QString temporaryRoot()
{
    const QString memory = QStringLiteral("/dev/shm");
    struct statvfs fs { };
    const QFileInfo info(memory);
    if (info.isDir() && info.isWritable() && ::statvfs(memory.toLocal8Bit().constData(), &fs) == 0
        && static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= (1ull << 30))
        return memory;
    return QDir::tempPath();
}
} // namespace

void pointAtFreshFolders()
{
    current() = std::make_unique<QTemporaryDir>(temporaryRoot() + QStringLiteral("/quadrivo-test-XXXXXX"));
    const QString base = current()->path();
    for (const char* sub : { "program", "data", "store", "config" })
        QDir(base).mkpath(QString::fromLatin1(sub));
    qputenv("QUADRIVO_PROGRAM_DIR", (base + QStringLiteral("/program")).toLocal8Bit());
    qputenv("QUADRIVO_DATA_ROOT", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("QUADRIVO_STORE_DIR", (base + QStringLiteral("/store")).toLocal8Bit());
    // Qt keeps its own settings (the file dialog's history) here; a test run
    // must not leave them in the real home.
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
    for (int port = 1; port <= 16; ++port)
        qunsetenv(QStringLiteral("QUADRIVO_COM%1").arg(port).toLatin1().constData());
}

QString root()
{
    return current() ? current()->path() : QString();
}

QString stagedProgramDir()
{
    return qEnvironmentVariable("QUADRIVO_STAGE_DIR");
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

void mapPort(int port, const QString& device)
{
    qputenv(QStringLiteral("QUADRIVO_COM%1").arg(port).toLatin1().constData(), device.toLocal8Bit());
}
} // namespace TestEnv

QString FreshFoldersTest::programDir() const
{
    return TestEnv::root() + QStringLiteral("/program");
}
QString FreshFoldersTest::dataRoot() const
{
    return TestEnv::root() + QStringLiteral("/data");
}
QString FreshFoldersTest::storeDir() const
{
    return TestEnv::root() + QStringLiteral("/store");
}
