// The ring-in path: SelectPlayer on the loaded main window with the projector board in
// use, offscreen, with recording media players (the sound is the players' business).
#include <QStringList>
#include <benchmark/benchmark.h>

#include "bench/common/MainWindowBench.h"

namespace {

void BM_RingInBothBoards(benchmark::State& state)
{
    static QStringList log;
    frmMain& main = MainWindowBench::ShowMain(NoSystem);
    int player = 0;
    for (auto _ : state) {
        Module1.gintCurrentPlayer = 0;
        main.SelectPlayer(player % 3 + 1);
        ++player;
    }
    benchmark::DoNotOptimize(Module1.gintCurrentPlayer);
    FormRegistry::instance().reset();
    MainWindowServices::setPlayerFactory({});
}
BENCHMARK(BM_RingInBothBoards)->Unit(benchmark::kMicrosecond);

} // namespace
