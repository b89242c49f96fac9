// A claim on the 5 x 5 board with its four line checks, the work behind every square
// taken during a show.
#include <benchmark/benchmark.h>

#include "game/engine/ClaimPoints.h"

namespace {

// Player 1 around the centre in all four directions, the others' squares in between.
LinesBoard crowdedBoard()
{
    const char* rows[] = { "12121", "21112", "11.11", "21112", "12121" };
    LinesBoard board;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            board.set(r, c, rows[r][c] == '.' ? 0 : rows[r][c] - '0');
    return board;
}

void BM_ClaimWithLineChecks5x5(benchmark::State& state)
{
    const LinesBoard start = crowdedBoard();
    for (auto _ : state) {
        LinesBoard board = start;
        const ClaimOutcome outcome = ClaimSquareOnBoard(board, 2, 2, 5, 1, 3, true, 5, 5);
        benchmark::DoNotOptimize(outcome.points.total);
    }
}
BENCHMARK(BM_ClaimWithLineChecks5x5)->Unit(benchmark::kNanosecond);

void BM_ClaimCornerNoLine5x5(benchmark::State& state)
{
    LinesBoard start;
    for (auto _ : state) {
        LinesBoard board = start;
        const ClaimOutcome outcome = ClaimSquareOnBoard(board, 0, 0, 5, 2, 3, true, 5, 5);
        benchmark::DoNotOptimize(outcome.points.total);
    }
}
BENCHMARK(BM_ClaimCornerNoLine5x5)->Unit(benchmark::kNanosecond);

} // namespace
