/*
 * These helpers cut path texts as plain strings, test files and folders on disk, and pass display,
 * registry and process requests on to the platform layer. GetDisplayFrequency and
 * SetScreenResolution both overwrite the size fields of the shared gudtDevMode record, so it holds
 * whichever ran last. The text and double forms of SetRegistryValue try a 32-bit number first and
 * fall back to text.
 */
#include "game/shell/ShellRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "game/shell/ModuleState.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/Processes.h"
#include "platform/ui/DisplayMode.h"

namespace {

qsizetype lastSeparator(const QString& path)
{
    // A missing separator gives -1, so the larger index is the last separator of either kind, and
    // -1 means there is none. "C:\a/b.txt" has them at 2 and 4 and gives 4.
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

const char* const DataSubfolders[]
    = { "Orvandel", "Brisquell", "Quadrivo", "Lumbrake", "Mordaxe", "BackgroundMusic", "Plugins" };

} // namespace

QString GetFolderOfPath(const QString& path)
{
    const qsizetype at = lastSeparator(path);
    // The + 1 keeps the separator, so a file name can be appended directly: index 4 in
    // "C:\a/b.txt" gives "C:\a/".
    return at < 0 ? QString() : path.left(at + 1);
}

QString GetFileNameOfPath(const QString& path)
{
    const qsizetype at = lastSeparator(path);
    return at < 0 ? QString() : path.mid(at + 1);
}

bool FileExists(const QString& path)
{
    QString p = path;
    if (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p.trimmed().isEmpty())
        return false;
    const QString resolved = Paths::resolve(p);
    if (!QFileInfo(resolved).isFile())
        return false;
    QFile file(resolved);
    // Opening the file also tests read permission, which isFile() does not; the QFile closes
    // itself on return.
    return file.open(QIODevice::ReadOnly);
}

QString GetWindowsFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return Paths::programDir();
}

QString DataFolderPath(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators go because the folder already ends with one: "\Quadrivo\bonus.bmp"
    // becomes "Quadrivo/bonus.bmp".
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    const QString folder = Paths::dataFolder() + QLatin1Char('/');
    if (rel.isEmpty())
        return folder;
    // Names written on Windows may differ in letter case from what is on disk.
    return Paths::resolve(folder + rel);
}

bool CreateDataFolders()
{
    const QString root = Paths::dataFolder();
    QDir dir;
    // The root must come first: mkpath also makes missing parents, while the mkdir below makes a
    // single level.
    bool ok = QFileInfo(root).isDir() || dir.mkpath(root);
    for (const char* name : DataSubfolders) {
        const QString folder = root + QLatin1Char('/') + QLatin1String(name);
        // One failure is remembered but does not stop the loop, so the remaining folders are still
        // tried. A plain file already using the name also ends up here as a failure.
        if (!QFileInfo(folder).isDir() && !dir.mkdir(folder))
            ok = false;
    }
    return ok;
}

std::int16_t GetDisplayFrequency()
{
    const DisplayMode::Mode mode = DisplayMode::current().primaryMode();
    DeviceMode& dev = Module1.gudtDevMode;
    dev.dmPelsWidth = mode.width;
    dev.dmPelsHeight = mode.height;
    dev.dmDisplayFrequency = mode.refresh;
    // The record keeps the full rate; only the returned value is limited to what 16 bits can hold.
    return std::int16_t(std::clamp(mode.refresh, 0, 32767));
}

bool SetDisplayFrequency(std::int16_t frequency)
{
    return DisplayMode::current().switchRefresh(frequency);
}

bool SetScreenResolution(float width, float height)
{
    const auto w = Numbers::toLong(double(width));
    const auto h = Numbers::toLong(double(height));
    if (!w || !h)
        return false;
    DeviceMode& dev = Module1.gudtDevMode;
    dev.dmFields = DeviceMode::DM_PELSWIDTH | DeviceMode::DM_PELSHEIGHT;
    // The record takes the requested size before the switch is tried, so it holds that size even
    // when the display refuses.
    dev.dmPelsWidth = *w;
    dev.dmPelsHeight = *h;
    return DisplayMode::current().switchSize(*w, *h);
}

bool CanSwitchDisplayMode()
{
    return DisplayMode::current().canSwitch();
}

KeyStore::Value GetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName)
{
    std::optional<KeyStore::Value> value = KeyStore::read(root, key, valueName);
    if (!value)
        return {};
    if (value->type == KeyStore::Value::Type::Text) {
        const qsizetype nul = value->text.indexOf(QChar(0));
        if (nul >= 0)
            value->text.truncate(nul);
    }
    return *value;
}

bool SetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName, const QString& value)
{
    // "2.5" is stored as the number 2 (half to even), while "3000000000" does not fit 32 bits and
    // falls through to the text write.
    if (const std::optional<double> number = Numbers::numericValue(value)) {
        if (const auto whole = Numbers::toLong(*number))
            return KeyStore::writeNumber(root, key, valueName, *whole);
    }
    // Text, and a number too large for 32 bits, go in as the trimmed text.
    return KeyStore::writeText(root, key, valueName, value.trimmed());
}

bool SetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName, double value)
{
    if (const auto whole = Numbers::toLong(value))
        return KeyStore::writeNumber(root, key, valueName, *whole);
    return KeyStore::writeText(root, key, valueName, QString::number(value, 'g', 15));
}

bool SetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName, std::int32_t value)
{
    return KeyStore::writeNumber(root, key, valueName, value);
}

bool RegistryKeyExists(RegistryRoot root, const QString& key)
{
    return KeyStore::keyExists(root, key);
}

QString ListProcessNames()
{
    return Processes::names().join(QChar(0));
}

std::int32_t IsProcessRunning(const QString& processName)
{
    return Processes::count(processName);
}

bool SetSendKeyPress(bool on)
{
    // The text form recognises "1" and "0" as numbers, so the value is stored as a 32-bit number,
    // not as text.
    return SetRegistryValue(
        HKEY_CURRENT_USER, PavoranKey, QStringLiteral("sendkeypress"), on ? QStringLiteral("1") : QStringLiteral("0"));
}
