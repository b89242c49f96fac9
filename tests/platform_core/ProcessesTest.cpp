#include "platform/core/Processes.h"
#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

// Names unique to this test process, so parallel test runs never see each other's.
QString uniqueName(const char* stem)
{
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(::getpid());
}

// A copy of a system program under a distinctive file name.
QString copyProgram(const QString& program, const QString& name)
{
    const QString source = QStandardPaths::findExecutable(program);
    const QString target = TestEnv::root() + QLatin1Char('/') + name;
    if (source.isEmpty() || !QFile::copy(source, target))
        return {};
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return target;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

class ProcessesTest : public FreshFoldersTest { };

TEST_F(ProcessesTest, FindsAndEndsAProcessByItsExactName)
{
    const QString name = uniqueName("Sleeper");
    const QString program = copyProgram("sleep", name);
    ASSERT_FALSE(program.isEmpty());
    EXPECT_FALSE(Processes::isRunning(name));

    ASSERT_TRUE(Processes::start(program, { "30" }));
    ASSERT_TRUE(waitUntil([&] { return Processes::isRunning(name); }));
    EXPECT_EQ(Processes::count(name), 1);
    // Letter case, blanks around it and ".exe" do not matter; a part of the name does.
    EXPECT_EQ(Processes::count(" " + name.toUpper() + ".exe "), 1);
    EXPECT_EQ(Processes::count(name.toLower() + ".EXE"), 1);
    EXPECT_FALSE(Processes::isRunning(name.left(name.size() - 1)));
    EXPECT_FALSE(Processes::isRunning(name + "x"));
    EXPECT_FALSE(Processes::isRunning(""));
    EXPECT_TRUE(Processes::names().contains(name));

    EXPECT_EQ(Processes::endByName(name + ".exe"), 1);
    EXPECT_FALSE(Processes::isRunning(name));
    EXPECT_EQ(Processes::endByName(name), 0);
}

TEST_F(ProcessesTest, ProcessThatIgnoresTheRequestIsKilledAfterTheWait)
{
    const QString name = uniqueName("Stubborn");
    const QString program = copyProgram("sh", name);
    ASSERT_FALSE(program.isEmpty());
    // Started in the temporary folder, where it marks that it now ignores SIGTERM.
    ASSERT_TRUE(Processes::start(program, { "-c", "trap '' TERM; : > ready; while :; do :; done" }, TestEnv::root()));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(TestEnv::root() + "/ready"); }));

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(Processes::endByName(name, 200), 1);
    EXPECT_GE(elapsed.elapsed(), 200);
    EXPECT_FALSE(Processes::isRunning(name));
}

// The start-up's way: the request goes out at once, the kill comes from the event loop
// after the grace period, and only the exact name, in its letter case, is touched.
TEST_F(ProcessesTest, EndingLaterAsksAtOnceAndKillsOnlyAfterTheGracePeriod)
{
    const QString name = uniqueName("Lingering");
    const QString stubborn = copyProgram("sh", name + ".exe");
    const QString polite = copyProgram("sleep", name);
    const QString otherCase = copyProgram("sleep", name.toLower());
    ASSERT_FALSE(stubborn.isEmpty() || polite.isEmpty() || otherCase.isEmpty());
    ASSERT_TRUE(Processes::start(stubborn, { "-c", "trap '' TERM; : > ready; while :; do :; done" }, TestEnv::root()));
    ASSERT_TRUE(Processes::start(polite, { "30" }));
    ASSERT_TRUE(Processes::start(otherCase, { "30" }));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(TestEnv::root() + "/ready") && Processes::count(name) == 3; }));

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(Processes::endByExactNameLater(name, 300), 2);
    // The polite one goes on the request; the stubborn one stays until the event loop
    // runs the kill, however long this takes.
    EXPECT_TRUE(waitUntil([&] { return Processes::count(name) == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(Processes::count(name), 2);

    EXPECT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return Processes::count(name) == 1;
    }));
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_EQ(Processes::endByName(name.toLower(), 1000), 1); // the other spelling was left alone
    EXPECT_EQ(Processes::endByExactNameLater(name, 0), 0);
}

TEST_F(ProcessesTest, NeverEndsThisProcessEvenUnderTheSameName)
{
    const QString name = uniqueName("Twin");
    const QString program = copyProgram("sleep", name);
    ASSERT_FALSE(program.isEmpty());
    ASSERT_TRUE(Processes::start(program, { "30" }));
    ASSERT_TRUE(waitUntil([&] { return Processes::isRunning(name); }));

    // This process takes the same short command name for the length of the test.
    char original[32] = {};
    ::prctl(PR_GET_NAME, original);
    ::prctl(PR_SET_NAME, name.toLocal8Bit().constData());
    EXPECT_EQ(Processes::count(name), 2);
    EXPECT_EQ(Processes::endByName(name), 1);
    ::prctl(PR_SET_NAME, original);
    EXPECT_FALSE(Processes::isRunning(name));
}

TEST_F(ProcessesTest, ProcessesOfAnotherUserAreNeitherSeenNorEnded)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to start a process as another user";
    const QString name = uniqueName("Foreign");
    const QString program = copyProgram("sleep", name);
    ASSERT_FALSE(program.isEmpty());
    QFile::setPermissions(TestEnv::root(), QFile::permissions(TestEnv::root()) | QFile::ExeOther | QFile::ReadOther);

    QProcess foreign;
    foreign.setProgram(program);
    foreign.setArguments({ "30" });
    foreign.setChildProcessModifier([] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(127);
    });
    foreign.start();
    ASSERT_TRUE(foreign.waitForStarted());
    const pid_t pid = pid_t(foreign.processId());
    ASSERT_TRUE(waitUntil([&] {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        return status.open(QIODevice::ReadOnly) && status.readAll().contains("\nUid:\t65534");
    }));

    EXPECT_FALSE(Processes::isRunning(name));
    EXPECT_EQ(Processes::endByName(name, 100), 0);
    EXPECT_EQ(::kill(pid, 0), 0); // still alive
    foreign.kill();
    foreign.waitForFinished();
}

TEST_F(ProcessesTest, StartsOnlyAbsoluteProgramsWithArgumentsTakenLiterally)
{
    QString error;
    EXPECT_FALSE(Processes::start("sleep", { "1" }, {}, &error));
    EXPECT_TRUE(error.contains("absolute")) << error.toStdString();
    EXPECT_FALSE(Processes::start("bin/sleep", { "1" }));
    EXPECT_FALSE(Processes::start("", {}));
    EXPECT_FALSE(Processes::start(TestEnv::root() + "/missing", {}, {}, &error));
    EXPECT_FALSE(error.isEmpty());

    QFile notProgram(TestEnv::root() + "/notes.txt");
    ASSERT_TRUE(notProgram.open(QIODevice::WriteOnly));
    notProgram.close();
    EXPECT_FALSE(Processes::start(notProgram.fileName(), {}));

    // A shell would split this, expand it and run the second command.
    const QString touch = copyProgram("touch", uniqueName("Toucher"));
    ASSERT_FALSE(touch.isEmpty());
    const QString odd = "a b;touch c $(id) *";
    Processes::SystemLauncher launcher;
    Processes::Launcher& through = launcher;
    ASSERT_TRUE(through.start(touch, { odd }, TestEnv::root()));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(TestEnv::root() + "/" + odd); }));
    EXPECT_FALSE(QFile::exists(TestEnv::root() + "/c"));
    EXPECT_TRUE(launcher.lastError().isEmpty());
}
