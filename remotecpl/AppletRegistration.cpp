/*
 * Writes and removes the applet's keys and its desktop entry. Registration gathers the path, title
 * and language-dependent texts once, then writes each key and the entry independently, so a
 * partial failure leaves the rest in place. Removal works through the same key names from the
 * leaves up and deletes the entry file last.
 */
#include "remotecpl/AppletRegistration.h"

#include "remotecpl/AppletStrings.h"
#include "remotecpl/DesktopEntry.h"
#include "remotecpl/UiLanguage.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/KeyStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace AppletRegistration {

QString ProgramPath()
{
    return QCoreApplication::applicationFilePath();
}

QString FileTitle(const QString& programPath)
{
    // Up to the last point of the file name, as the program's own name is split elsewhere.
    const QString name = QFileInfo(programPath).fileName();
    // Only the last point counts: remote.v2.bin gives remote.v2, and a name without a point is
    // kept whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString DesktopEntryPath()
{
    return DesktopEntry::folder() + QLatin1Char('/') + DesktopEntryFileName;
}

} // namespace AppletRegistration

namespace {

using KeyStore::Root;
using namespace AppletRegistration;

// Deletes a key the way the system's own removal does: only a key without subkeys.
void deleteLeafKey(Root root, const QString& keyPath)
{
    // A key with subkeys stays, because something else may have put them there; a key already gone
    // is simply passed over, so removal can be run twice.
    if (!KeyStore::keyExists(root, keyPath) || !KeyStore::subkeyNames(root, keyPath).isEmpty())
        return;
    KeyStore::deleteKey(root, keyPath);
}

} // namespace

void RegisterApplet(const QString& makerWord, int iconId)
{
    RegisterAppletAt(ProgramPath(), makerWord, iconId);
}

void RegisterAppletAt(const QString& programPath, const QString& makerWord, int iconId)
{
    const bool german = UiLanguage::isGerman();
    // Made absolute because the open command and the desktop entry are used later, from a working
    // directory that need not be this one.
    const QString fullPath = QFileInfo(programPath).absoluteFilePath();
    const QString title = FileTitle(fullPath);
    const QString name = AppletStrings::appletName(german);
    const QString tip = AppletStrings::appletInfoTip(german);

    // Each key on its own: one that cannot be written does not stop the next.
    if (KeyStore::createKey(Root::LocalMachine, NameSpaceKey))
        KeyStore::writeText(Root::LocalMachine, NameSpaceKey, QString(), title);

    if (KeyStore::createKey(Root::ClassesRoot, ClassKey)) {
        KeyStore::writeText(Root::ClassesRoot, ClassKey, QString(), title);
        KeyStore::writeText(Root::ClassesRoot, ClassKey, QStringLiteral("System.ApplicationName"),
            QStringLiteral("%1.%2").arg(makerWord, title));
        KeyStore::writeText(
            Root::ClassesRoot, ClassKey, QStringLiteral("System.ControlPanel.Category"), ControlPanelCategory);
        KeyStore::writeText(Root::ClassesRoot, ClassKey, QStringLiteral("LocalizedString"), name);
        KeyStore::writeText(Root::ClassesRoot, ClassKey, QStringLiteral("InfoTip"), tip);
    }

    // For /opt/remote and icon 211 the value becomes /opt/remote,-211.
    if (KeyStore::createKey(Root::ClassesRoot, DefaultIconKey))
        KeyStore::writeText(
            Root::ClassesRoot, DefaultIconKey, QString(), fullPath + QStringLiteral(",-") + QString::number(iconId));

    if (KeyStore::createKey(Root::ClassesRoot, OpenCommandKey))
        KeyStore::writeText(Root::ClassesRoot, OpenCommandKey, QString(), fullPath);

    const QString folder = DesktopEntry::folder();
    // mkpath also succeeds when the folder is already there, so registering again rewrites the
    // entry.
    if (QDir().mkpath(folder)) {
        DesktopEntry::Entry entry { name, tip, fullPath, DesktopIcon, DesktopCategories };
        AtomicFile::write(DesktopEntryPath(), DesktopEntry::text(entry));
    }
}

void UnregisterApplet()
{
    // The order matters: Command must go before Open, Open before Shell, and Shell and DefaultIcon
    // before the class key, since each parent is deleted only once it is empty. A foreign subkey
    // under Shell therefore keeps both Shell and the class key.
    deleteLeafKey(Root::LocalMachine, NameSpaceKey);
    deleteLeafKey(Root::ClassesRoot, DefaultIconKey);
    deleteLeafKey(Root::ClassesRoot, OpenCommandKey);
    deleteLeafKey(Root::ClassesRoot, OpenKey);
    deleteLeafKey(Root::ClassesRoot, ShellKey);
    deleteLeafKey(Root::ClassesRoot, ClassKey);
    QFile::remove(DesktopEntryPath());
}
