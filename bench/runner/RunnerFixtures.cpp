// Two benchmarks for the test of the benchmark runner: one that measures, and one that
// reports an error as a benchmark does when what it measures did not happen.
#include <benchmark/benchmark.h>

namespace {

void BM_Measures(benchmark::State& state)
{
    int sum = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sum += 1);
}
BENCHMARK(BM_Measures)->Iterations(10);

#ifdef RUNNER_FIXTURE_REPORTS_ERROR
void BM_ReportsError(benchmark::State& state)
{
    for (auto _ : state)
        state.SkipWithError("nothing to measure");
}
BENCHMARK(BM_ReportsError);
#endif

} // namespace

BENCHMARK_MAIN();
