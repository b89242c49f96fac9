// What waiting for the settings store's lock costs: the processor time of writers that wait
// while another holds the lock, side by side with the same program waiting plainly (a
// blocking flock on the lock file, as a program that does not queue waits). Both sides
// start the same program (keystore_peer, built beside this binary); a hold of 0 gives what
// start-up and the write cost without a wait (the queued writers save a setting, the plain
// ones only lock). Figures: cpu_ms, the processor time of all the waiters together over one
// hold (user and system, from wait4).
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/core/StoreFolderLock.h"
#include "platform/core/StoreLock.h"

#include <chrono>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

pid_t startPeer(const std::vector<std::string>& args)
{
    const std::string program
        = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/keystore_peer";
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// Adds the processor time the processes used, in milliseconds, once they have ended;
// false when one did not start or failed.
bool addCpuMsAtEnd(const std::vector<pid_t>& peers, double& cpuMs)
{
    bool allDone = true;
    for (const pid_t peer : peers) {
        int status = 0;
        struct rusage usage { };
        if (peer <= 0 || ::wait4(peer, &status, 0, &usage) != peer || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            allDone = false;
            continue;
        }
        const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
        cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    return allDone;
}

// A fresh store folder, in memory where the machine has such a folder: a busy disk's syncs
// would only add noise to figures about waiting.
std::unique_ptr<QTemporaryDir> freshStoreFolder()
{
    auto dir = QFileInfo(QStringLiteral("/dev/shm")).isDir()
        ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/quadrivo-bench-XXXXXX"))
        : std::make_unique<QTemporaryDir>();
    qputenv("QUADRIVO_STORE_DIR", QFile::encodeName(dir->path()));
    return dir;
}

enum WaitKind { Plain, Queued };
// What this process holds for the hold: the settings file's lock, as a writer at work does, or
// only its folder lock (StoreFolderLock), as a writer stopped in its replace step whose lock
// file has gone since does: the waiters then lock the new lock file one after another and wait
// for the folder.
enum Held { TheLock, TheFolderLock };

void measureWaiters(benchmark::State& state, Held held, WaitKind kind, int waiters, std::chrono::milliseconds hold)
{
    double cpuMs = 0;
    for (auto _ : state) {
        const auto dir = freshStoreFolder();
        const QString path = dir->filePath(QStringLiteral("Settings.keys"));
        std::vector<pid_t> peers;
        {
            std::optional<StoreLock> lock;
            StoreFolderLock folderLock;
            if (held == TheLock)
                lock.emplace(path);
            if (held == TheLock ? !lock->locked() : !folderLock.take(path, std::chrono::steady_clock::now() + hold)) {
                state.SkipWithError("the holder did not get its lock");
                return;
            }
            for (int w = 0; w < waiters; ++w) {
                const std::string wait = std::to_string(hold.count() + 60000);
                peers.push_back(kind == Plain ? startPeer({ "blocked" })
                                              : startPeer({ "save", "Key" + std::to_string(w), "1", wait }));
            }
            std::this_thread::sleep_for(hold);
        }
        if (!addCpuMsAtEnd(peers, cpuMs)) {
            state.SkipWithError("a waiter failed");
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

// Waiters behind a holder (this process) that keeps the lock for the hold; arguments: the
// kind of wait, the number of waiters, the hold in milliseconds.
void BM_WaitersBehindAHolder(benchmark::State& state)
{
    measureWaiters(
        state, TheLock, WaitKind(state.range(0)), int(state.range(1)), std::chrono::milliseconds(state.range(2)));
}
BENCHMARK(BM_WaitersBehindAHolder)
    ->ArgNames({ "queued", "waiters", "hold_ms" })
    ->Args({ Plain, 10, 0 })
    ->Args({ Queued, 10, 0 })
    ->Args({ Plain, 10, 8000 })
    ->Args({ Queued, 10, 8000 })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Queued waiters behind a writer stopped in its replace step (see Held); arguments: the number
// of waiters, the hold in milliseconds.
void BM_WaitersBehindAReplaceStep(benchmark::State& state)
{
    measureWaiters(state, TheFolderLock, Queued, int(state.range(0)), std::chrono::milliseconds(state.range(1)));
}
BENCHMARK(BM_WaitersBehindAReplaceStep)
    ->ArgNames({ "waiters", "hold_ms" })
    ->Args({ 10, 0 })
    ->Args({ 10, 8000 })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A process whose save gave up behind a holder that keeps the lock (a stopped or hung
// writer) lives on: what its wait, left to go on for the next write, costs meanwhile.
// Argument: how long the process lives on, in milliseconds.
void BM_GivenUpWaitBehindAHolder(benchmark::State& state)
{
    const std::chrono::milliseconds linger(state.range(0));
    double cpuMs = 0;
    for (auto _ : state) {
        const auto dir = freshStoreFolder();
        pid_t peer = -1;
        {
            const StoreLock holder(dir->filePath(QStringLiteral("Settings.keys")));
            peer = startPeer({ "giveup", "Key", "200", std::to_string(linger.count()) });
            std::this_thread::sleep_for(linger + std::chrono::milliseconds(500));
        }
        if (!addCpuMsAtEnd({ peer }, cpuMs)) {
            state.SkipWithError("the waiter did not give up as expected");
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GivenUpWaitBehindAHolder)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
