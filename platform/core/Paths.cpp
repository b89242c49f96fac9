/*
 * Works out where the program's files, data, settings and serial ports lie, and fits paths written
 * in Windows style to a case-sensitive file system. The locations come from environment variables
 * when these are set and not empty, and otherwise from defaults. Nothing is cached, so a changed
 * variable counts from the next call.
 */
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Paths {
namespace {

QString fromEnv(const char* name)
{
    return qEnvironmentVariable(name);
}

// The fallback is appended straight to the home folder, so it must begin with a slash.
QString homeSubdir(const char* xdgVar, const QString& fallback)
{
    QString value = fromEnv(xdgVar);
    if (value.isEmpty())
        value = QDir::homePath() + fallback;
    return value;
}

} // namespace

QString programDir()
{
    QString dir = fromEnv("QUADRIVO_PROGRAM_DIR");
    if (!dir.isEmpty())
        return QDir::cleanPath(dir);
    // The build stages Images/, Sound Effects/ and Trivia Sets/ next to the executable.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString dataRoot()
{
    QString dir = fromEnv("QUADRIVO_DATA_ROOT");
    if (dir.isEmpty())
        dir = homeSubdir("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    return QDir::cleanPath(dir);
}

QString dataFolder()
{
    return dataRoot() + QStringLiteral("/Zentavo Data");
}

QString storeDir()
{
    QString dir = fromEnv("QUADRIVO_STORE_DIR");
    if (dir.isEmpty())
        dir = homeSubdir("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/Quadrivo");
    return QDir::cleanPath(dir);
}

QString portDevice(int port)
{
    // Port 3 is looked up as QUADRIVO_COM3, then as COM3 in ports.ini, and last becomes
    // /dev/ttyS2, since those devices count from 0.
    const QString envName = QStringLiteral("QUADRIVO_COM%1").arg(port);
    const QString fromEnvironment = qEnvironmentVariable(envName.toLatin1().constData());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString ini = storeDir() + QStringLiteral("/ports.ini");
    if (QFile::exists(ini)) {
        QSettings map(ini, QSettings::IniFormat);
        const QString mapped = map.value(QStringLiteral("COM%1").arg(port)).toString();
        if (!mapped.isEmpty())
            return mapped;
    }
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

QString resolve(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive letter has no meaning here; "C:/x" is taken as "/x".
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter())
        p = p.mid(2);
    // Folders are listed only when the path does not exist as written.
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;

    const bool absolute = p.startsWith(QLatin1Char('/'));
    // If /data holds Images, "/data/images" is rebuilt part by part: data matches exactly, then
    // Images by comparing without case.
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // A relative path is searched from the current folder, but the dot stays out of the
        // result.
        const QString base = current.isEmpty() ? QStringLiteral(".") : current;
        QString match;
        // The listing below leaves these two out, so they are taken as written.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            match = part;
        } else if (QFileInfo::exists(base + QLatin1Char('/') + part)) {
            match = part;
        } else {
            const QStringList entries = QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        // One part without a match gives back the whole path as asked for, with its slashes
        // converted, not a half-corrected mix.
        if (match.isEmpty())
            return p;
        if (current.isEmpty())
            current = match;
        else if (current.endsWith(QLatin1Char('/')))
            current += match;
        else
            current += QLatin1Char('/') + match;
    }
    return current;
}

QString programFile(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The slash is needed for the join, and makes "Images" and "\Images" the same place under the
    // program folder.
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return resolve(programDir() + rel);
}

} // namespace Paths
