#include "platform/core/KeyStore.h"
#include "platform/core/Paths.h"
#include "tests/common/TestEnv.h"
#include "tests/platform_core/StorePeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using KeyStore::Root;

namespace {

const QString kOtherFileKey = QStringLiteral("Software\\Pavoran7");

// One write to each store file of the folder.
const struct {
    const char* name;
    std::function<bool()> write;
} kEveryStoreFile[] = {
    { "CurrentUser.keys", [] { return KeyStore::writeNumber(Root::CurrentUser, kOtherFileKey, "sendkeypress", 1); } },
    { "LocalMachine.keys", [] { return KeyStore::writeNumber(Root::LocalMachine, kOtherFileKey, "sendkeypress", 1); } },
    { "ClassesRoot.keys", [] { return KeyStore::writeNumber(Root::ClassesRoot, kOtherFileKey, "sendkeypress", 1); } },
    { "Settings.keys", [] { return KeyStore::saveSetting("Quadrivo", "Settings", "GameType", "5"); } },
};

class StoreFolderLockTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        m_memory = std::make_unique<MemoryStoreFolder>();
    }

    std::unique_ptr<MemoryStoreFolder> m_memory;
};

} // namespace

// Another user who can reach the store folder tries to hold the folder, and the lock and queue
// files of every store file, locked, exclusively or shared, on every byte too: in a folder the
// program made, in one an older build left open to others with files made open by hand, and in
// a folder of that other user, which this user cannot close. Every write of every store file
// goes through. Without root, only the folders and files are looked at.
TEST_F(StoreFolderLockTest, AnotherUsersLockHoldsNoWriteUp)
{
    enum class Folder { MadeByTheProgram, LeftOpenByAnOlderBuild, OfTheOtherUser };
    const struct {
        const char* name;
        Folder folder;
        const char* lock;
    } cases[] = {
        { "made by the program, held exclusively", Folder::MadeByTheProgram, "x" },
        { "made by the program, held shared", Folder::MadeByTheProgram, "s" },
        { "left open by an older build, held exclusively", Folder::LeftOpenByAnOlderBuild, "x" },
        { "left open by an older build, held shared", Folder::LeftOpenByAnOlderBuild, "s" },
        { "of the other user, held exclusively", Folder::OfTheOtherUser, "x" },
        { "of the other user, held shared", Folder::OfTheOtherUser, "s" },
    };
    const bool root = ::geteuid() == 0;
    const auto openToOthers = [](const QString& path) {
        struct stat st { };
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 077) != 0;
    };
    for (const auto& c : cases) {
        if (c.folder == Folder::OfTheOtherUser && !root)
            continue;
        SCOPED_TRACE(c.name);
        TestEnv::pointAtFreshFolders();
        // The other user reaches the store folder inside the test's own folder.
        ASSERT_EQ(::chmod(QFile::encodeName(TestEnv::root()).constData(), 0755), 0);
        const QString folder = Paths::storeDir();
        if (c.folder == Folder::MadeByTheProgram) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        } else {
            for (const auto& file : kEveryStoreFile) {
                for (const char* beside : { ".lock", ".queue" }) {
                    const QString path = folder + '/' + file.name + beside;
                    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
                    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
                }
            }
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
            if (c.folder == Folder::OfTheOtherUser) {
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            }
        }
        for (const auto& file : kEveryStoreFile)
            ASSERT_TRUE(file.write()) << file.name;
        if (c.folder != Folder::OfTheOtherUser) {
            EXPECT_FALSE(openToOthers(folder));
        }
        for (const auto& file : kEveryStoreFile) {
            for (const char* beside : { ".lock", ".queue" })
                EXPECT_FALSE(openToOthers(folder + '/' + file.name + beside)) << file.name << beside;
        }
        if (!root)
            continue;

        const auto intruder = startStorePeer({ "intrude", folder, c.lock }, QProcess::ForwardedErrorChannel);
        ASSERT_TRUE(intruder->waitForReadyRead(20000));
        const QByteArray held = intruder->readLine().trimmed();
        for (const auto& file : kEveryStoreFile)
            EXPECT_TRUE(file.write()) << file.name << "; the other user holds " << held.toStdString();
        intruder->kill();
        intruder->waitForFinished(10000);
    }
}

// A settings writer stopped in its replace step, between its last look at the lock file and
// its rename, holds up no write of another store file, in this process or another.
TEST_F(StoreFolderLockTest, WriterStoppedInItsReplaceStepHoldsUpNoOtherFile)
{
    const auto stopped = startStorePeer({ "--stop-at", "rename", "save", "Stopped", "1", "60000" });
    ASSERT_NO_FATAL_FAILURE(waitUntilStopped(*stopped));
    for (const auto& file : kEveryStoreFile) {
        if (QLatin1String(file.name) != QLatin1String("Settings.keys")) {
            EXPECT_TRUE(file.write()) << file.name;
        }
    }
    runStorePeer({ "number", kOtherFileKey, "other", "2" });

    sendSignal(*stopped, SIGCONT);
    ASSERT_TRUE(stopped->waitForFinished(60000));
    EXPECT_EQ(stopped->exitCode(), 0);
    EXPECT_EQ(KeyStore::getSetting("Quadrivo", "Settings", "Stopped"), "1");
    const auto other = KeyStore::read(Root::CurrentUser, kOtherFileKey, "other");
    EXPECT_TRUE(other && other->number == 2);
}

// Twelve settings writers stopped at random for one to five seconds, four of them first in
// their replace step, while four writers of CurrentUser.keys, never stopped, write: none of
// these four's writes fails.
TEST_F(StoreFolderLockTest, StoppedSettingsWritersFailNoWriteOfAnotherFile)
{
    constexpr int settingsWriters = 12;
    constexpr int stoppedInTheirReplaceStep = 4;
    constexpr int otherWriters = 4;
    constexpr int writes = 150;
    QRandomGenerator random(37);
    std::vector<std::unique_ptr<QProcess>> settings;
    for (int w = 0; w < settingsWriters; ++w) {
        QStringList args { "saves", QStringLiteral("s%1_").arg(w), "100000", "3000" };
        if (w < stoppedInTheirReplaceStep)
            args = QStringList { "--stop-at", "rename" } + args;
        settings.push_back(startStorePeer(args));
    }
    std::vector<std::unique_ptr<QProcess>> others;
    for (int w = 0; w < otherWriters; ++w) {
        others.push_back(
            startStorePeer({ "series", kOtherFileKey, QStringLiteral("w%1_").arg(w), QString::number(writes) },
                QProcess::ForwardedErrorChannel));
    }
    const auto othersRunning = [&] {
        return std::any_of(
            others.begin(), others.end(), [](const auto& p) { return p->state() != QProcess::NotRunning; });
    };

    StoppedWriters stopped;
    const auto stopFor1To5s = [&](QProcess* writer) { stopped[writer] = QDeadlineTimer(random.bounded(1000, 5000)); };
    for (int round = 0; othersRunning(); ++round) {
        QCoreApplication::processEvents(); // takes in the ends of the writers
        continueThoseDue(stopped);
        std::vector<QProcess*> running;
        for (const auto& writer : settings) {
            if (stopped.count(writer.get()))
                continue;
            if (allThreadsStopped(writer->processId()))
                stopFor1To5s(writer.get()); // stopped itself in its replace step
            else
                running.push_back(writer.get());
        }
        if (round % 5 == 0 && !running.empty()) {
            QProcess* chosen = running[random.bounded(int(running.size()))];
            sendSignal(*chosen, SIGSTOP);
            stopFor1To5s(chosen);
        }
        QThread::msleep(random.bounded(10, 30));
    }
    for (const auto& writer : settings) {
        writer->kill();
        sendSignal(*writer, SIGCONT);
        writer->waitForFinished(10000);
    }

    int done = 0;
    for (int w = 0; w < otherWriters; ++w) {
        const QList<QByteArray> lines = others[w]->readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (line.endsWith(" done"))
                ++done;
            EXPECT_FALSE(line.endsWith(" failed")) << "writer " << w << ", write " << line.constData();
        }
    }
    EXPECT_EQ(done, otherWriters * writes);
}
