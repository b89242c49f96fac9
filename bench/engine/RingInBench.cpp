// The ring-in path: SelectPlayer on the loaded main window with the projector board in
// use, offscreen, with recording media players (the sound is the players' business), a
// question shown in Trivia Mode C and the floor open before each press.
#include <benchmark/benchmark.h>

#include "bench/common/MainWindowBench.h"

namespace {

void BM_RingInBothBoards(benchmark::State& state)
{
    frmMain& main = MainWindowBench::ShowMain(NoSystem);
    MainWindowBench::ShowQuestionPanel(main);
    int player = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MainWindowBench::OpenFloor(main);
        state.ResumeTiming();
        if (!main.SelectPlayer(player % 3 + 1)) {
            state.SkipWithError("SelectPlayer rang nobody in");
            break;
        }
        ++player;
    }
    MainWindowBench::Unload();
}
BENCHMARK(BM_RingInBothBoards)->Unit(benchmark::kMicrosecond);

} // namespace
