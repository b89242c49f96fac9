/*
 * Gives a fuzz process one scratch folder and points the program's folder variables into it.
 * LLVMFuzzerInitialize must run before the first input, since it creates the subfolders that
 * placeFile later writes into.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace FuzzSupport {

namespace {

QTemporaryDir& scratch()
{
    // Created on the first call and removed with its contents at normal exit.
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString dataFolder()
{
    return scratch().path() + QStringLiteral("/data/Zentavo Data");
}

QString storeFolder()
{
    return scratch().path() + QStringLiteral("/store");
}

void placeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    // Truncating keeps a shorter input from ending in the previous one's tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort(); // the harness itself is broken: no input could be tried
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace FuzzSupport

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Readers meet no real home, and no reader waits for a window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = FuzzSupport::scratch().path();
    qputenv("QUADRIVO_PROGRAM_DIR", QFile::encodeName(root + QStringLiteral("/program")));
    qputenv("QUADRIVO_DATA_ROOT", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("QUADRIVO_STORE_DIR", QFile::encodeName(FuzzSupport::storeFolder()));
    // Opening a file for writing creates no folders; the data path must match dataFolder().
    for (const QString& folder :
        { QStringLiteral("/program"), QStringLiteral("/data/Zentavo Data"), QStringLiteral("/store") })
        QDir().mkpath(root + folder);
    // Static, so the application outlives this call; it keeps a reference to argc.
    static QCoreApplication app(*argc, *argv);
    return 0;
}
