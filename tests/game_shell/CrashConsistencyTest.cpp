// Saves killed at random moments: whatever the moment, the file is one whole version, and
// the next save leaves no temporary behind. QUADRIVO_CRASH_KILLS sets the kills per kind of
// save (a dozen by default; thousands for a long run), QUADRIVO_CRASH_SEED repeats a run.
#include "tests/common/TestEnv.h"
#include "tests/game_shell/AtomicSaves.h"

#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <random>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : fallback;
}

// What lies beside the target under its name but the target and the store's lock and queue.
QStringList leftBeside(const QString& target)
{
    const QFileInfo info(target);
    QStringList left;
    for (const QString& entry : QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden)) {
        if (entry.startsWith(info.fileName() + QLatin1Char('.')) && !entry.endsWith(QLatin1String(".lock"))
            && !entry.endsWith(QLatin1String(".queue")))
            left << entry;
    }
    return left;
}

} // namespace

class CrashConsistencyTest : public FreshFoldersTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(CrashConsistencyTest, KilledSaveLeavesOneWholeVersionAndTheNextSaveNoTemporary)
{
    const AtomicSaveKind* kind = FindAtomicSaveKind(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(kind);
    ASSERT_TRUE(QDir().mkpath(Paths::dataFolder()));
    const QString target = kind->target();

    // The bytes of each version, as the program's own save writes them.
    QByteArray versions[2];
    for (int version : { 0, 1 }) {
        ASSERT_TRUE(kind->save(version));
        versions[version] = contentOf(target);
    }
    const auto versionOf = [&](const QByteArray& bytes) {
        if (kind->versionOf)
            return kind->versionOf(bytes);
        return bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
    };

    const unsigned seed = unsigned(environmentNumber("QUADRIVO_CRASH_SEED", int(std::random_device {}())));
    SCOPED_TRACE(::testing::Message() << "QUADRIVO_CRASH_SEED=" << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 20000);
    const int kills = environmentNumber("QUADRIVO_CRASH_KILLS", 12);
    int killsThatLeftATemporary = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess peer;
        peer.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/atomic_save_peer"));
        peer.setArguments({ kind->name });
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start();
        ASSERT_TRUE(peer.waitForStarted(10000));
        while (!peer.canReadLine())
            ASSERT_TRUE(peer.waitForReadyRead(10000)) << "the writer never finished its first save";
        // The kill itself is the behaviour under test: it lands anywhere among the saves.
        QThread::usleep(pauseMicroseconds(random));
        ASSERT_EQ(::kill(pid_t(peer.processId()), SIGKILL), 0);
        ASSERT_TRUE(peer.waitForFinished(10000));
        ASSERT_EQ(peer.exitStatus(), QProcess::CrashExit) << "the writer stopped before it was killed";

        const QByteArray now = contentOf(target);
        ASSERT_NE(versionOf(now), -1) << "kill " << k << " left " << now.size() << " bytes that are neither version";
        if (!leftBeside(target).isEmpty())
            ++killsThatLeftATemporary;
    }
    // The next save changes the file (the store writes nothing that would not change it).
    const int next = 1 - versionOf(contentOf(target));
    ASSERT_TRUE(kind->save(next));
    EXPECT_EQ(versionOf(contentOf(target)), next);
    const QStringList left = leftBeside(target);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1String(", ")).toStdString();
    RecordProperty("kills", kills);
    RecordProperty("killsThatLeftATemporary", killsThatLeftATemporary);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfSave, CrashConsistencyTest,
    ::testing::Values("settings", "gameset", "interface", "sounds", "headers", "exported"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
