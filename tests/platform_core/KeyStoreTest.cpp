/*
 * Checks a registry-like store that keeps typed values under backslash-separated keys in text
 * files, one file per root and another for program settings. Most tests write through KeyStore and
 * then compare three views: reads in this process, which may come from a cache, the file parsed
 * directly with KeyTree, and what peer processes write or read. What they share is the store
 * folder, where a lock file next to each store file keeps writers apart. The KeyTree tests need no
 * folder and work on trees in memory.
 */
#include "platform/core/KeyStore.h"
#include "platform/core/KeyTree.h"
#include "platform/core/Paths.h"
#include "platform/core/StoreLock.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"
#include "tests/platform_core/StorePeer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using KeyStore::Root;

namespace {

// Key names compare without letter case, so tests and peers also reach this key as
// "SOFTWARE\pavoran7" or "software\PAVORAN7".
const QString kKey = QStringLiteral("Software\\Pavoran7");

// Only a guard against a hung writer: on a busy disk every write waits for its syncs, and
// hundreds of them in a row take most of a minute.
constexpr int kManyWritesLimitMs = 180000;

// Where file times are coarse, a write renamed in can get the inode an earlier rename freed,
// with the same size and time: two versions a write apart then look alike on disk. This
// brings that about on any file system: it keeps the current version's inode alive, and
// later puts other content into it with the size and time unchanged.
class LookAlikeVersion {
public:
    // Build this while the file is still the version the cache holds: it records that version's
    // inode, size and times, and its second hard link keeps the inode from being freed when a
    // write renames a new file over the path.
    explicit LookAlikeVersion(const QString& path)
        : m_path(path)
        , m_hold(path + ".hold")
    {
        // EXPECT rather than ASSERT, since the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &m_old), 0);
        EXPECT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(m_hold).constData()), 0);
    }
    // Writes the bytes into the held inode, puts the old times back and renames it over the path.
    // Meant to be called once per object, as the rename normally uses up the held name.
    void replaceWith(const QByteArray& bytes)
    {
        // The file is overwritten without being cut, so shorter content would leave old bytes at
        // its end, and longer content would give the size away.
        ASSERT_EQ(bytes.size(), m_old.st_size) << "the forged version must keep the size";
        QFile hold(m_hold);
        // ReadWrite keeps the present content and inode; WriteOnly alone would truncate the file
        // in Qt.
        ASSERT_TRUE(hold.open(QIODevice::ReadWrite));
        ASSERT_EQ(hold.write(bytes), bytes.size());
        // Closed before the times are set, because buffered bytes written out later would change
        // the modification time again.
        hold.close();
        const struct timespec times[2] = { m_old.st_atim, m_old.st_mtim };
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(m_hold).constData(), times, 0), 0);
        // If the path still names the held inode, both names are links to one file. The rename
        // then does nothing, and the new bytes already show under the path.
        ASSERT_EQ(::rename(QFile::encodeName(m_hold).constData(), QFile::encodeName(m_path).constData()), 0);
        struct stat now { };
        ASSERT_EQ(::stat(QFile::encodeName(m_path).constData(), &now), 0);
        // Confirms that the disguise worked; otherwise a test could pass merely because the file
        // looked different.
        ASSERT_EQ(now.st_ino, m_old.st_ino);
        ASSERT_EQ(now.st_mtim.tv_nsec, m_old.st_mtim.tv_nsec);
    }

private:
    QString m_path;
    QString m_hold;
    struct stat m_old { };
};

} // namespace

// Gives each test its own fresh store folder, so none sees the values of another.
class KeyStoreTest : public FreshFoldersTest { };

TEST_F(KeyStoreTest, ValueWrittenByAnotherProcessIsSeenThroughTheCache)
{
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "sendkeypress", 0));
    // Polled a few times: the cached answer must not hide the other process's write.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 0);

    // The peer spells both the key and the value differently, so the write must find the existing
    // entries and not add second ones.
    runStorePeer({ "number", "SOFTWARE\\pavoran7", "SendKeyPress", "1" });
    auto value = KeyStore::read(Root::CurrentUser, kKey, "sendkeypress");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, KeyStore::Value::Type::Number);
    EXPECT_EQ(value->number, 1);
    // The other process spelled both differently: the first spelling stays.
    EXPECT_EQ(KeyStore::valueNames(Root::CurrentUser, kKey), QStringList { "sendkeypress" });
    EXPECT_EQ(KeyStore::subkeyNames(Root::CurrentUser, "software"), QStringList { "Pavoran7" });

    // The text holds a backslash followed by a line break, two characters that a line-based file
    // has to escape to give back unchanged.
    runStorePeer({ "text", kKey, "position", "top=left\\\n2" });
    value = KeyStore::read(Root::CurrentUser, kKey, "Position");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, KeyStore::Value::Type::Text);
    EXPECT_EQ(value->text, "top=left\\\n2");
}

TEST_F(KeyStoreTest, WritersInSeveralProcessesLoseNoValue)
{
    // Declared before the peers, so it is destroyed after the process objects that work in its
    // folder.
    const MemoryStoreFolder memory;
    std::unique_ptr<QProcess> a(startStorePeer({ "many", kKey, "a", "60" }));
    std::unique_ptr<QProcess> b(startStorePeer({ "many", kKey, "b", "60" }));
    // This process writes to the same key while both peers do, so three writers compete for one
    // file.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, QStringLiteral("c%1").arg(i), i));
    ASSERT_TRUE(a->waitForFinished(kManyWritesLimitMs));
    ASSERT_TRUE(b->waitForFinished(kManyWritesLimitMs));
    EXPECT_EQ(a->exitCode(), 0);
    EXPECT_EQ(b->exitCode(), 0);
    const QStringList names = KeyStore::valueNames(Root::CurrentUser, kKey);
    // Three writers with 60 names each make 180. A writer that saved from a stale copy would drop
    // names the others had added meanwhile.
    EXPECT_EQ(names.size(), 180);
    for (const char* prefix : { "a", "b", "c" }) {
        for (int i = 0; i < 60; ++i) {
            auto v = KeyStore::read(Root::CurrentUser, kKey, QStringLiteral("%1%2").arg(prefix).arg(i));
            ASSERT_TRUE(v) << prefix << i;
            EXPECT_EQ(v->number, i);
        }
    }
}

TEST_F(KeyStoreTest, WritersInSeveralProcessesKeepTheirLastValues)
{
    const MemoryStoreFolder memory;
    constexpr int writers = 4;
    constexpr int writes = 150;
    std::vector<std::unique_ptr<QProcess>> peers;
    // Each peer counts up a value of its own, so the values differ but all of them live in the
    // same key and file.
    for (int w = 0; w < writers; ++w)
        peers.emplace_back(startStorePeer({ "count", kKey, QStringLiteral("w%1").arg(w), QString::number(writes) }));
    for (auto& peer : peers) {
        ASSERT_TRUE(peer->waitForFinished(kManyWritesLimitMs));
        EXPECT_EQ(peer->exitCode(), 0);
    }
    for (int w = 0; w < writers; ++w) {
        auto v = KeyStore::read(Root::CurrentUser, kKey, QStringLiteral("w%1").arg(w));
        ASSERT_TRUE(v) << w;
        // The last number written must stand. A save based on an old copy of the file would set
        // another writer's value back to a lower number.
        EXPECT_EQ(v->number, writes) << w;
    }
}

// A hung writer holds the lock: a write gives up after its wait, and once the lock frees
// the writer after it gets it, though the given-up wait was queued before.
TEST_F(KeyStoreTest, GivenUpWaitLetsTheLockGoOnceItFrees)
{
    const QString path = storeDir() + "/CurrentUser.keys";
    // O_CREAT because no write has been made yet in this test, so the lock file may not exist.
    const int hung = ::open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(hung, 0);
    // A flock lock belongs to the open file description, so it also blocks another open of the
    // same file within this process.
    ASSERT_EQ(::flock(hung, LOCK_EX), 0);
    EXPECT_FALSE(StoreLock(path, std::chrono::milliseconds(50)).locked());
    EXPECT_FALSE(StoreLock(path, std::chrono::milliseconds(50)).locked());
    ::close(hung);
    // The temporary lock ends with this statement, so the write on the next line can take the lock
    // itself.
    EXPECT_TRUE(StoreLock(path).locked());
    EXPECT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "sendkeypress", 1));
}

// A writer held up in the sync of the folder after its rename, while its lock file is moved
// aside, the queue deleted and another write of the same file made: the held-up writer's next
// read shows the other write, as its cache holds the version it renamed itself.
TEST_F(KeyStoreTest, WriterHeldUpAfterItsRenameReadsTheWriteMadeMeanwhile)
{
    const MemoryStoreFolder memory;
    const QByteArray lock = QFile::encodeName(Paths::storeDir() + "/Settings.keys.lock");
    const QByteArray aside = lock + ".aside";
    // Creates the settings file with a starting value, so that a stale read later would show "0"
    // and not merely nothing.
    ASSERT_TRUE(KeyStore::saveSetting("Quadrivo", "Settings", "Shared", "0"));
    // The peer stops in the folder sync of its save of Own=1. Once resumed it reads Shared and
    // prints it.
    const auto heldUp = startStorePeer(
        { "--stop-at", "foldersync", "saveread", "Own", "1", "60000", "Shared" }, QProcess::ForwardedErrorChannel);
    // A fatal failure inside the helper leaves only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(waitUntilStopped(*heldUp));

    // The stopped peer's lock stays with the renamed file. The save below opens the lock by its
    // usual name, gets a new file and need not wait for the peer.
    ASSERT_EQ(::rename(lock.constData(), aside.constData()), 0);
    ASSERT_EQ(::unlink(QFile::encodeName(Paths::storeDir() + "/Settings.keys.queue").constData()), 0);
    ASSERT_TRUE(KeyStore::saveSettings("Quadrivo", "Settings", { { "Shared", "2" } }, std::chrono::seconds(60)));
    sendSignal(*heldUp, SIGCONT);

    ASSERT_TRUE(heldUp->waitForFinished(60000));
    EXPECT_EQ(heldUp->exitCode(), 0);
    // The peer's own version of the file still had Shared as "0"; "2" proves it looked at the file
    // again.
    EXPECT_EQ(heldUp->readAllStandardOutput().trimmed(), "2");
    // The save made here started from the file the peer had already renamed in, so the peer's
    // value survives it.
    EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "Own"), "1");
}

TEST_F(KeyStoreTest, VersionThatLooksLikeTheCachedOneIsStillRead)
{
    const QString path = storeDir() + "/CurrentUser.keys";
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "sendkeypress", 0));
    // This read matters beyond its check: it makes sure the cache holds the version that is about
    // to be imitated.
    ASSERT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 0);
    LookAlikeVersion lookAlike(path);

    runStorePeer({ "number", kKey, "sendkeypress", "1" });
    // The peer's write gave the path a new inode. Its bytes now go into the old one, so inode,
    // size and modification time match the cached version while the content says 1.
    lookAlike.replaceWith(readAll(path));

    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 1);
    // A write saves the whole tree, so starting from the cached one would put sendkeypress back to
    // 0.
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "10", 5));
    // Parsed from the file itself, so a right answer from the cache cannot hide a wrong file.
    const KeyTree onDisk = KeyTree::parse(readAll(path));
    EXPECT_EQ(KeyTree::findValue(*onDisk.findKey(kKey), "sendkeypress")->value.number, 1);
    EXPECT_EQ(KeyTree::findValue(*onDisk.findKey(kKey), "10")->value.number, 5);
}

TEST_F(KeyStoreTest, WriteOverAnUnnumberedLookAlikeKeepsTheOtherWritersValue)
{
    // A file as an older build writes it: no version number.
    const QString path = storeDir() + "/CurrentUser.keys";
    // Writes past the store, without its lock. The ASSERT inside leaves only the lambda, not the
    // test.
    auto writeFile = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    writeFile("[Software]\n[Software\\Pavoran7]\nsendkeypress=n:0\n");
    ASSERT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 0);
    LookAlikeVersion lookAlike(path);
    // No write came in between, so the path still names the held inode and its content changes in
    // place.
    lookAlike.replaceWith("[Software]\n[Software\\Pavoran7]\nsendkeypress=n:1\n");

    // Goes straight to a write without checking a read first: with no version number and equal
    // file data only the content differs, so the write has to read the file again.
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "10", 5));
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 1);
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kKey, "10")->number, 5);
    // After a write by the store the file carries a version number other than 0.
    EXPECT_NE(KeyTree::generationOf(readAll(path)), 0u);
}

// An edit made in place by hand (same inode, size and time, and the number of the version
// untouched) looks like the cached version, so only reading the file again sees it.
TEST_F(KeyStoreTest, HandEditInPlaceIsKeptByTheNextWrite)
{
    const QString path = storeDir() + "/CurrentUser.keys";
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "sendkeypress", 0));
    ASSERT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 0);
    const QByteArray before = readAll(path);
    QByteArray edited = before;
    // One digit for another keeps the size, which replaceWith insists on.
    edited.replace("sendkeypress=n:0", "sendkeypress=n:1");
    // Fails if the text to replace was not found, for instance after a change of the file format;
    // the test would otherwise check nothing.
    ASSERT_NE(edited, before);
    LookAlikeVersion(path).replaceWith(edited);
    ASSERT_EQ(KeyTree::generationOf(readAll(path)), KeyTree::generationOf(before));

    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "10", 5));
    const KeyTree onDisk = KeyTree::parse(readAll(path));
    EXPECT_EQ(KeyTree::findValue(*onDisk.findKey(kKey), "sendkeypress")->value.number, 1);
    EXPECT_EQ(KeyTree::findValue(*onDisk.findKey(kKey), "10")->value.number, 5);
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress")->number, 1);
}

TEST_F(KeyStoreTest, NamesCompareWithoutLetterCaseAndKeepTheFirstSpelling)
{
    ASSERT_TRUE(KeyStore::writeText(Root::CurrentUser, "Software\\Duzored", "QNV_ComPort", "3"));
    // A backslash at the end, or at the start as on the next line, makes no difference: all three
    // calls write to one key.
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, "SOFTWARE\\DUZORED\\", "qnv_comport", 4));
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, "\\software\\duzored", "0", 7));

    // The second write replaced the value of QNV_ComPort but left its name and its place in the
    // order.
    EXPECT_EQ(KeyStore::valueNames(Root::CurrentUser, "software\\duzored"), (QStringList { "QNV_ComPort", "0" }));
    // An empty path stands for the root, so this lists the top-level keys.
    EXPECT_EQ(KeyStore::subkeyNames(Root::CurrentUser, {}), QStringList { "Software" });
    auto v = KeyStore::read(Root::CurrentUser, "Software\\Duzored", "QNV_COMPORT");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->type, KeyStore::Value::Type::Number); // the type follows the last write
    EXPECT_EQ(v->toText(), "4");
}

TEST(KeyTreeTest, ValuesAreFoundByNameAfterRemovalsAndInParsedFiles)
{
    KeyTree tree;
    KeyTree::Key* key = tree.ensureKey(kKey);
    for (const char* name : { "Alpha", "Beta", "Gamma", "Straße", "ΣΙΓΜΑ" })
        KeyTree::setValue(*key, QString::fromUtf8(name), KeyStore::Value { KeyStore::Value::Type::Text, name, 0 });
    // Removal ignores letter case too, and a second removal of the same name reports that nothing
    // was there.
    EXPECT_TRUE(KeyTree::removeValue(*key, "BETA"));
    EXPECT_FALSE(KeyTree::removeValue(*key, "beta"));
    // Gamma stood behind the removed Beta, so a lookup that relied on its old position would miss
    // it.
    EXPECT_EQ(KeyTree::findValue(*key, "gamma")->name, "Gamma");
    EXPECT_EQ(KeyTree::findValue(*key, QString::fromUtf8("STRASSE")), nullptr); // one letter for one letter
    EXPECT_EQ(KeyTree::findValue(*key, QString::fromUtf8("STRAẞE"))->name, QString::fromUtf8("Straße"));
    EXPECT_EQ(KeyTree::findValue(*key, QString::fromUtf8("σιγμα"))->name, QString::fromUtf8("ΣΙΓΜΑ"));
    // False means nothing changed: the value is equal, and a name that differs only in case does
    // not count as a change.
    EXPECT_FALSE(KeyTree::setValue(*key, "ALPHA", KeyStore::Value { KeyStore::Value::Type::Text, "Alpha", 0 }));
    EXPECT_TRUE(KeyTree::setValue(*key, "Beta", KeyStore::Value { KeyStore::Value::Type::Number, {}, 2 }));

    // The appended section names the same key in other letters. It must merge into the first one,
    // where "alpha" replaces the text of Alpha with the number 9.
    const KeyTree parsed = KeyTree::parse(tree.serialize() + "[Software\\PAVORAN7]\nalpha=n:9\n");
    const KeyTree::Key* again = parsed.findKey(kKey);
    ASSERT_TRUE(again);
    QStringList names;
    for (const KeyTree::NamedValue& v : again->values)
        names << v.name;
    // Alpha keeps its place and spelling, while Beta, removed and added again, now stands last.
    EXPECT_EQ(
        names, (QStringList { "Alpha", "Gamma", QString::fromUtf8("Straße"), QString::fromUtf8("ΣΙΓΜΑ"), "Beta" }));
    EXPECT_EQ(KeyTree::findValue(*again, "ALPHA")->value.number, 9);
}

TEST(KeyTreeTest, RemovedKeyTakesItsSubkeysAndLeavesTheRestInOrder)
{
    const KeyTree tree = [] {
        // D has no line of its own here; the line for D\E has to bring it into being.
        KeyTree t = KeyTree::parse("[A]\n[A\\B]\n[A\\B\\C]\nc=n:3\n[D\\E]\ne=n:5\n[A\\F]\nf=n:6\n");
        EXPECT_TRUE(t.removeKey("a\\b"));
        // Already gone together with its parent A\B, so there is nothing left to remove.
        EXPECT_FALSE(t.removeKey("A\\B\\C"));
        return t;
    }();
    // Whatever precedes the first key line is cut off before comparing. D now has its own line,
    // and A\F stays behind D\E as in the input, although its parent comes first.
    EXPECT_EQ(tree.serialize().mid(tree.serialize().indexOf("\n[")), "\n[A]\n[D]\n[D\\E]\ne=n:5\n[A\\F]\nf=n:6\n");
    EXPECT_EQ(tree.subkeyNames("a"), QStringList { "F" });
    EXPECT_EQ(tree.subkeyNames({}), (QStringList { "A", "D" }));
    EXPECT_EQ(KeyTree::findValue(*tree.findKey("d\\e"), "E")->value.number, 5);
    // The path comes back in the stored spelling, not in the one used for the lookup.
    EXPECT_EQ(tree.pathOf(*tree.findKey("a\\f")), "A\\F");
}

// The registry holds keys up to 512 parts deep; a deeper key line is damaged, and its
// values go with it. A very deep one costs no more than its length.
TEST(KeyTreeTest, KeyDeeperThanTheRegistryHoldsIsSkipped)
{
    // Joins that many parts named "k": deep(3) is k\k\k.
    const auto deep = [](int parts) { return QStringList(parts, QStringLiteral("k")).join('\\'); };
    const QByteArray bytes = "[" + deep(512).toUtf8() + "]\nkept=n:1\n[" + deep(513).toUtf8() + "]\nlost=n:2\n["
        + deep(20000).toUtf8() + "]\nlost=n:3\n[Software]\nafter=n:4\n";
    const KeyTree tree = KeyTree::parse(bytes);
    const KeyTree::Key* kept = tree.findKey(deep(512));
    ASSERT_TRUE(kept);
    // One value only: "lost" from the skipped keys must not fall into the last good key before
    // them.
    EXPECT_EQ(kept->values.size(), 1);
    EXPECT_EQ(tree.pathOf(*kept), deep(512));
    // The 513-part key must not leave a shortened or partial key below this one either.
    EXPECT_TRUE(tree.subkeyNames(deep(512)).isEmpty());
    EXPECT_EQ(tree.subkeyNames(deep(511)), QStringList { "k" });
    EXPECT_EQ(KeyTree::findValue(*tree.findKey("software"), "after")->value.number, 4);
    // Parsing what was written and writing it again gives the same bytes, even at the greatest
    // depth.
    EXPECT_EQ(KeyTree::parse(tree.serialize()).serialize(), tree.serialize());

    KeyTree empty;
    EXPECT_EQ(empty.ensureKey(deep(513)), nullptr);
    // The refused key leaves no trace: not even its first part was created.
    EXPECT_FALSE(empty.keyExists("k"));
}

TEST_F(KeyStoreTest, OddTextsRoundTripThroughTheFile)
{
    // Chosen to collide with the file's own syntax: separators, key lines, percent signs, line
    // breaks, outer blanks and control characters. "n:5" must come back as text although it looks
    // like a stored number.
    const QStringList texts = {
        "",
        " padded ",
        "a=b=c",
        "C:\\Sets\\a.txt\\",
        "line one\r\nline two\nline three\r",
        "%41 %% [x] ;y",
        "[Software\\Fake]",
        "tab\there",
        QString::fromUtf8("Zürich € ✓"),
        QString(QChar(1)) + QChar(0x7F) + QChar(0x1F),
        "n:5",
    };
    const QString oddKey = QStringLiteral("Software\\[Odd]=;%key\\Sub Key");
    for (int i = 0; i < texts.size(); ++i) {
        // Names are made awkward as well: entry 1 gives "v1=[;] pa", and entry 9 brings its three
        // control characters into the name.
        const QString name = QStringLiteral("v%1=[;]%2").arg(i).arg(texts.at(i).left(3));
        ASSERT_TRUE(KeyStore::writeText(Root::LocalMachine, oddKey, name, texts.at(i)));
    }
    // Both ends of the 32-bit range, where the smallest value has no positive counterpart.
    ASSERT_TRUE(KeyStore::writeNumber(Root::LocalMachine, oddKey, "min", INT32_MIN));
    ASSERT_TRUE(KeyStore::writeNumber(Root::LocalMachine, oddKey, "max", INT32_MAX));

    // What another process would parse from the file, not what this one has cached.
    QFile file(storeDir() + "/LocalMachine.keys");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const KeyTree tree = KeyTree::parse(file.readAll());
    const KeyTree::Key* key = tree.findKey(oddKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(tree.pathOf(*key), oddKey);
    // The two extra values are "min" and "max".
    ASSERT_EQ(key->values.size(), texts.size() + 2);
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(key->values.at(i).name, QStringLiteral("v%1=[;]%2").arg(i).arg(texts.at(i).left(3)));
        EXPECT_EQ(key->values.at(i).value.type, KeyStore::Value::Type::Text);
        EXPECT_EQ(key->values.at(i).value.text, texts.at(i)) << i;
    }
    EXPECT_EQ(KeyTree::findValue(*key, "MIN")->value.number, INT32_MIN);
    EXPECT_EQ(KeyTree::findValue(*key, "max")->value.number, INT32_MAX);
    // Only the subkey was written to, yet its parent exists as a key of its own.
    EXPECT_TRUE(tree.keyExists("software\\[odd]=;%KEY"));
}

TEST_F(KeyStoreTest, KeysAndValuesAppearAndGo)
{
    EXPECT_FALSE(KeyStore::read(Root::CurrentUser, kKey, "10"));
    EXPECT_FALSE(KeyStore::keyExists(Root::CurrentUser, kKey));
    // The root itself exists before anything has been written.
    EXPECT_TRUE(KeyStore::keyExists(Root::CurrentUser, {}));

    ASSERT_TRUE(KeyStore::createKey(Root::CurrentUser, kKey + "\\Deep\\Er"));
    EXPECT_TRUE(KeyStore::keyExists(Root::CurrentUser, kKey));
    // A key may exist without values; the missing parents of a created key come into being this
    // way.
    EXPECT_TRUE(KeyStore::valueNames(Root::CurrentUser, kKey).isEmpty());
    EXPECT_FALSE(KeyStore::read(Root::CurrentUser, kKey, "10"));
    // Roots are separate files.
    EXPECT_FALSE(KeyStore::keyExists(Root::LocalMachine, kKey));
    EXPECT_FALSE(KeyStore::keyExists(Root::ClassesRoot, kKey));

    // Gives the subkey a value, so the deletion below has to remove a key that has both content
    // and a child.
    ASSERT_TRUE(KeyStore::writeText(Root::CurrentUser, kKey + "\\Deep", "x", "1"));
    ASSERT_TRUE(KeyStore::writeText(Root::CurrentUser, kKey, "10", "PLAYER 1"));
    EXPECT_TRUE(KeyStore::deleteValue(Root::CurrentUser, kKey, "10"));
    EXPECT_FALSE(KeyStore::deleteValue(Root::CurrentUser, kKey, "10"));
    // A missing key is reported like a missing value, with False.
    EXPECT_FALSE(KeyStore::deleteValue(Root::CurrentUser, "Software\\None", "10"));

    EXPECT_TRUE(KeyStore::deleteKey(Root::CurrentUser, "software\\PAVORAN7\\deep"));
    EXPECT_FALSE(KeyStore::keyExists(Root::CurrentUser, kKey + "\\Deep\\Er"));
    EXPECT_FALSE(KeyStore::keyExists(Root::CurrentUser, kKey + "\\Deep"));
    EXPECT_TRUE(KeyStore::keyExists(Root::CurrentUser, kKey));
    EXPECT_FALSE(KeyStore::deleteKey(Root::CurrentUser, kKey + "\\Deep"));
    // The empty path means the root, which cannot be deleted.
    EXPECT_FALSE(KeyStore::deleteKey(Root::CurrentUser, {}));
}

TEST_F(KeyStoreTest, SettingsStoreKeepsOneTextPerKey)
{
    // The default is only handed back, not stored, as the next check shows.
    EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "GameType", "5"), "5");
    EXPECT_FALSE(KeyStore::hasSetting("Quadrivo", "Settings", "GameType"));

    ASSERT_TRUE(KeyStore::saveSettings(
        "Quadrivo", "Settings", { { "Routing1", "1" }, { "BackGroundMusic", "2" }, { "KeyCorrect", "  " } }));
    ASSERT_TRUE(KeyStore::saveSetting("Quadrivo", "Settings", "backgroundmusic", "1"));
    EXPECT_EQ(KeyStore::getSetting("QUADRIVO", "settings", "BackgroundMusic"), "1");
    // Two blanks are a stored value, so the default "Y" does not step in and the blanks are not
    // trimmed.
    EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "KeyCorrect", "Y"), "  ");
    EXPECT_TRUE(KeyStore::hasSetting("Quadrivo", "Settings", "ROUTING1"));

    // Not in the registry roots.
    EXPECT_TRUE(KeyStore::subkeyNames(Root::CurrentUser, {}).isEmpty());

    EXPECT_TRUE(KeyStore::deleteSetting("Quadrivo", "Settings", "routing1"));
    EXPECT_FALSE(KeyStore::deleteSetting("Quadrivo", "Settings", "routing1"));
    EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "Routing1", "7"), "7");
}

TEST_F(KeyStoreTest, DamagedLinesAreSkippedAndTheRestStillReads)
{
    QFile file(storeDir() + "/CurrentUser.keys");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Skipped are the value before any key, the line without "=", the number that is none, the one
    // beyond 32 bits, the unknown type q and the empty key name. Only 10 and 13 are left.
    file.write("orphan=t:x\r\n[Software\\Pavoran7]\r\ngarbage line\r\n10=t:PLAYER 1\r\n11=n:notanumber\r\n"
               "12=n:99999999999\r\nposition=q:odd\r\n13=n:-5\r\n[]\r\n");
    file.close();
    EXPECT_EQ(KeyStore::valueNames(Root::CurrentUser, kKey), (QStringList { "10", "13" }));
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kKey, "13")->number, -5);
    // A write keeps what could be read.
    ASSERT_TRUE(KeyStore::writeNumber(Root::CurrentUser, kKey, "sendkeypress", 1));
    // The text ends with the 1: the carriage return of the line end does not become part of it.
    EXPECT_EQ(KeyStore::read(Root::CurrentUser, kKey, "10")->text, "PLAYER 1");
}

TEST_F(KeyStoreTest, WriteThatCannotReachTheStoreReportsFailure)
{
    // The store folder is taken by a plain file.
    const QString blocked = TestEnv::root() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Set after the fixture has prepared its folder, so the calls below go to the blocked path.
    qputenv("QUADRIVO_STORE_DIR", blocked.toLocal8Bit());
    EXPECT_FALSE(KeyStore::writeNumber(Root::CurrentUser, kKey, "sendkeypress", 1));
    EXPECT_FALSE(KeyStore::saveSetting("Quadrivo", "Settings", "GameType", "5"));
    // A failed write must not leave its value in the cache, where a read would show something that
    // never reached the disk.
    EXPECT_FALSE(KeyStore::read(Root::CurrentUser, kKey, "sendkeypress"));
}
