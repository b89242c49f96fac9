#include "platform/core/KeyStore.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/KeyTree.h"
#include "platform/core/Paths.h"
#include "platform/core/StoreLock.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KeyStore {

QString Value::toText() const
{
    return type == Type::Number ? QString::number(number) : text;
}

namespace {

// The per-user settings store lives beside the registry roots, in a file of its own.
enum class StoreFile { CurrentUser, LocalMachine, ClassesRoot, Settings };

QString fileName(StoreFile file)
{
    switch (file) {
    case StoreFile::CurrentUser:
        return QStringLiteral("CurrentUser.keys");
    case StoreFile::LocalMachine:
        return QStringLiteral("LocalMachine.keys");
    case StoreFile::ClassesRoot:
        return QStringLiteral("ClassesRoot.keys");
    case StoreFile::Settings:
        return QStringLiteral("Settings.keys");
    }
    return {};
}

StoreFile fileOf(Root root)
{
    switch (root) {
    case Root::CurrentUser:
        return StoreFile::CurrentUser;
    case Root::LocalMachine:
        return StoreFile::LocalMachine;
    case Root::ClassesRoot:
        return StoreFile::ClassesRoot;
    }
    return StoreFile::CurrentUser;
}

QString filePath(StoreFile file)
{
    return Paths::storeDir() + QLatin1Char('/') + fileName(file);
}

// What identifies one version of a file for a reader. Device, inode, size and time alone
// can repeat: a rename frees the old inode for the next write, and where file times are
// coarse two versions a write apart look alike. So every write also numbers the version in
// the file's first line. Even that does not see an edit made in place by hand, so a writer
// never takes its copy from the cache.
struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    quint64 generation = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& path)
{
    Stamp s;
    struct stat st { };
    char head[64];
    ssize_t got = 0;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // Status and first line from one open file, so both belong to the same version.
        got = ::fstat(fd, &st) == 0 ? std::max<ssize_t>(::pread(fd, head, sizeof head, 0), 0) : 0;
        ::close(fd);
    } else if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return s; // there is no file; one that is there but unreadable still counts as there
    }
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.generation = KeyTree::generationOf(QByteArray::fromRawData(head, got));
    return s;
}

struct CacheEntry {
    Stamp stamp;
    KeyTree tree;
};

QMutex& cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

// Keyed by full path, so a test (or a user) that moves the store folder never sees stale data.
QHash<QString, CacheEntry>& cache()
{
    static QHash<QString, CacheEntry> entries;
    return entries;
}

// How far a cached copy may stand for the file.
enum class CacheUse {
    ForReading, // a matching stamp will do: at worst a poll sees a change one poll late
    ForWriting, // never: a stale copy written back would lose another's update or a hand edit
};

// The file as it is now; false when it exists but cannot be read, so that a write never
// replaces a file it could not see with one that lacks its values.
bool loadTree(const QString& path, KeyTree& tree, CacheUse use = CacheUse::ForReading)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Stamp before = stampOf(path);
        if (use == CacheUse::ForReading) {
            QMutexLocker lock(&cacheMutex());
            const auto it = cache().constFind(path);
            if (it != cache().constEnd() && it->stamp == before) {
                tree = it->tree;
                return true;
            }
        }
        if (!before.exists) {
            tree = KeyTree();
            QMutexLocker lock(&cacheMutex());
            cache().insert(path, CacheEntry { before, tree });
            return true;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (!QFile::exists(path))
                continue; // replaced between stat and open; look again
            return false;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        // Renamed over while we read: the bytes may belong to either version, so stamp
        // them only when the file did not change meanwhile.
        const Stamp after = stampOf(path);
        tree = KeyTree::parse(bytes);
        if (after == before) {
            QMutexLocker lock(&cacheMutex());
            cache().insert(path, CacheEntry { after, tree });
            return true;
        }
    }
    // Still changing under us: what we read last is one whole version.
    return true;
}

// A file without a number starts at a random one, so that a store deleted and made again
// does not replay the numbers of versions some process still holds in its cache.
quint64 nextGeneration(quint64 current)
{
    if (current == 0)
        return (QRandomGenerator::global()->generate64() >> 2) + 1;
    return current + 1;
}

// change(tree) returns whether it succeeded and sets changed when the tree differs.
// A lock file deleted, replaced or moved while the write worked lets another writer in: what
// was read may be out of date by the time the file is to be replaced, so the write starts over
// under the lock the name gives now, within the same wait. The folder is looked at on every
// write, so one deleted whole comes back open to this user only (see StoreFolderLock); the
// folder's lock is held from the last look at the lock file until just after the rename, not
// while the folder is synced.
template <typename Change>
bool modify(StoreFile file, Change change, std::chrono::milliseconds wait = StoreLock::DefaultWait)
{
    using Clock = std::chrono::steady_clock;
    const QString path = filePath(file);
    if (!StoreFolderLock::prepareFolder(Paths::storeDir()))
        return false;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        StoreLock lock(path, std::max(left, std::chrono::milliseconds(0)));
        if (!lock.locked())
            return false;
        KeyTree tree;
        if (!loadTree(path, tree, CacheUse::ForWriting))
            return false;
        bool changed = false;
        if (!change(tree, changed))
            return false;
        if (!changed)
            return true;
        tree.setGeneration(nextGeneration(tree.generation()));
        bool lockLost = false;
        const auto mayReplace = [&] {
            if (!lock.holdForReplace())
                return false;
            lockLost = !lock.stillLocked();
            return !lockLost;
        };
        // Once the byte is let go, another writer may rename its version over this one: a stamp
        // taken then would pair that version with this tree.
        Stamp renamed;
        const auto replaced = [&] {
            renamed = stampOf(path);
            lock.replaced();
        };
        const bool written = AtomicFile::write(path, tree.serialize(), { mayReplace, replaced });
        if (lockLost)
            continue;
        if (!written)
            return false;
        QMutexLocker cacheLock(&cacheMutex());
        cache().insert(path, CacheEntry { renamed, tree });
        return true;
    }
}

KeyTree current(StoreFile file)
{
    KeyTree tree;
    loadTree(filePath(file), tree);
    return tree;
}

bool writeValue(StoreFile file, const QString& keyPath, const QString& name, const Value& value)
{
    return modify(file, [&](KeyTree& tree, bool& changed) {
        KeyTree::Key* key = tree.ensureKey(keyPath);
        if (!key)
            return false; // the root itself holds no values
        changed = KeyTree::setValue(*key, name, value);
        return true;
    });
}

QString settingsKey(const QString& app, const QString& section)
{
    return app + QLatin1Char('\\') + section;
}

} // namespace

std::optional<Value> read(Root root, const QString& keyPath, const QString& name)
{
    const KeyTree tree = current(fileOf(root));
    const KeyTree::Key* key = tree.findKey(keyPath);
    if (!key)
        return std::nullopt;
    const KeyTree::NamedValue* v = KeyTree::findValue(*key, name);
    if (!v)
        return std::nullopt;
    return v->value;
}

bool writeText(Root root, const QString& keyPath, const QString& name, const QString& text)
{
    Value v;
    v.type = Value::Type::Text;
    v.text = text;
    return writeValue(fileOf(root), keyPath, name, v);
}

bool writeNumber(Root root, const QString& keyPath, const QString& name, std::int32_t number)
{
    Value v;
    v.type = Value::Type::Number;
    v.number = number;
    return writeValue(fileOf(root), keyPath, name, v);
}

bool keyExists(Root root, const QString& keyPath)
{
    return current(fileOf(root)).keyExists(keyPath);
}

bool createKey(Root root, const QString& keyPath)
{
    return modify(fileOf(root), [&](KeyTree& tree, bool& changed) {
        if (tree.keyExists(keyPath))
            return true;
        changed = tree.ensureKey(keyPath) != nullptr;
        return changed;
    });
}

bool deleteValue(Root root, const QString& keyPath, const QString& name)
{
    return modify(fileOf(root), [&](KeyTree& tree, bool& changed) {
        KeyTree::Key* key = tree.findKey(keyPath);
        if (!key)
            return false;
        changed = KeyTree::removeValue(*key, name);
        return changed;
    });
}

bool deleteKey(Root root, const QString& keyPath)
{
    return modify(fileOf(root), [&](KeyTree& tree, bool& changed) {
        changed = tree.removeKey(keyPath);
        return changed;
    });
}

QStringList valueNames(Root root, const QString& keyPath)
{
    const KeyTree tree = current(fileOf(root));
    QStringList names;
    if (const KeyTree::Key* key = tree.findKey(keyPath)) {
        for (const KeyTree::NamedValue& v : key->values)
            names << v.name;
    }
    return names;
}

QStringList subkeyNames(Root root, const QString& keyPath)
{
    return current(fileOf(root)).subkeyNames(keyPath);
}

QString getSetting(const QString& app, const QString& section, const QString& key, const QString& fallback)
{
    const KeyTree tree = current(StoreFile::Settings);
    if (const KeyTree::Key* k = tree.findKey(settingsKey(app, section))) {
        if (const KeyTree::NamedValue* v = KeyTree::findValue(*k, key))
            return v->value.toText();
    }
    return fallback;
}

bool hasSetting(const QString& app, const QString& section, const QString& key)
{
    const KeyTree tree = current(StoreFile::Settings);
    const KeyTree::Key* k = tree.findKey(settingsKey(app, section));
    return k && KeyTree::findValue(*k, key);
}

bool saveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    return saveSettings(app, section, { { key, value } });
}

bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& values,
    std::chrono::milliseconds wait)
{
    return modify(
        StoreFile::Settings,
        [&](KeyTree& tree, bool& changed) {
            KeyTree::Key* k = tree.ensureKey(settingsKey(app, section));
            if (!k)
                return false;
            for (const auto& [name, text] : values) {
                Value v;
                v.text = text;
                changed = KeyTree::setValue(*k, name, v) || changed;
            }
            return true;
        },
        wait);
}

bool deleteSetting(const QString& app, const QString& section, const QString& key)
{
    return modify(StoreFile::Settings, [&](KeyTree& tree, bool& changed) {
        KeyTree::Key* k = tree.findKey(settingsKey(app, section));
        if (!k)
            return false;
        changed = KeyTree::removeValue(*k, key);
        return changed;
    });
}

} // namespace KeyStore
