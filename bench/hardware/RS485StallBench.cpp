// The longest time the event loop is held while the consoles are polled over RS-485 with
// three units answering, measured by a zero-interval probe timer: the largest gap between
// two of its turns is the longest stall any event of the loop saw. The same run without
// polling gives the machine's own stalls (scheduling under load) beside it, and the
// longest polling tick is timed on its own. Each phase lasts
// QUADRIVO_RS485_BENCH_SECONDS (default 10; 60 for the full minute).
#include "bench/hardware/HardwareBenchFixture.h"
#include "transceiver/Transceiver.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

struct Stalls {
    qint64 longestNs = 0;
    qint64 unitPolls = 0;
};

// Runs the event loop for the given time with the probe and the three units' answers.
Stalls RunLoop(PtyPeer& peer, int milliseconds)
{
    Stalls stalls;
    QElapsedTimer sinceProbe;
    sinceProbe.start();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        stalls.longestNs = std::max(stalls.longestNs, sinceProbe.nsecsElapsed());
        sinceProbe.start();
        // Each unit answers its poll frame (TAB, ETX) with an even status: no ring-in.
        const QByteArray sent = peer.readAvailable(0);
        const qsizetype asks = sent.count(QByteArray("\x09\x03", 2));
        stalls.unitPolls += asks;
        for (qsizetype i = 0; i < asks; ++i)
            peer.write(QByteArray("\x03"
                                  "0",
                2));
    });
    probe.start();
    QTimer::singleShot(milliseconds, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return stalls;
}

void BM_RS485LongestEventLoopStall(benchmark::State& state)
{
    const int seconds = qEnvironmentVariableIsSet("QUADRIVO_RS485_BENCH_SECONDS")
        ? qEnvironmentVariableIntValue("QUADRIVO_RS485_BENCH_SECONDS")
        : 10;
    PtyPeer peer;
    TestEnv::mapPort(3, peer.slavePath());
    frmMain& main = HardwareBench::LoadMain(Serial485, [] { return std::unique_ptr<Transceiver>(); });
    main.tmrRotate->setEnabled(false);
    // The polling timer's own work per tick (unit A's frame), timed apart from the loop.
    qint64 longestTickNs = 0;
    QObject::disconnect(main.tmrMainTimer, &VbTimer::Timer, &main, nullptr);
    QObject::connect(main.tmrMainTimer, &VbTimer::Timer, &main, [&longestTickNs] {
        QElapsedTimer tick;
        tick.start();
        tmrMainTimer_Timer();
        longestTickNs = std::max(longestTickNs, tick.nsecsElapsed());
    });
    // The windows' first paints and layouts, and the first paint of the polling's status
    // line, happen once per run: they are not what the polling costs tick after tick.
    main.tmrMainTimer->setEnabled(true);
    RunLoop(peer, 1000);
    for (auto _ : state) {
        main.tmrMainTimer->setEnabled(false);
        const Stalls idle = RunLoop(peer, seconds * 1000);
        main.tmrMainTimer->setEnabled(true);
        longestTickNs = 0;
        const Stalls polling = RunLoop(peer, seconds * 1000);
        main.tmrMainTimer->setEnabled(false);
        state.SetIterationTime(double(polling.longestNs) / 1e9);
        state.counters["longest_stall_ms"] = double(polling.longestNs) / 1e6;
        state.counters["without_polling_ms"] = double(idle.longestNs) / 1e6;
        state.counters["longest_tick_ms"] = double(longestTickNs) / 1e6;
        state.counters["unit_polls"] = double(polling.unitPolls);
        state.counters["seconds"] = seconds;
    }
    HardwareBench::Unload();
}
BENCHMARK(BM_RS485LongestEventLoopStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
