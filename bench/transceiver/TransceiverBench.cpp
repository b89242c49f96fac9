// Cost of decoding one input report, for both transceiver models.
#include "transceiver/TransceiverData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {
// A spread of short reports: first and last decade, "BUZZ", and codes that mean nothing.
const std::vector<std::array<std::uint8_t, 4>> kShortReports = {
    { 0, 0, 128, 0 },
    { 0, 0, 37, 0 },
    { 0, 1, 152, 0 },
    { 0, 1, 240, 0 },
    { 0, 0, 11, 0 },
    { 0, 0, 21, 0 },
    { 0, 2, 0, 0 },
    { 0, 0, 200, 0 },
};

std::vector<std::vector<std::uint8_t>> FramedReports()
{
    std::vector<std::vector<std::uint8_t>> reports;
    for (std::uint8_t id : { 1, 0, 70, 250 }) {
        std::vector<std::uint8_t> frame(65, 0); // a 64-byte input report plus the extra byte
        frame[1] = 0xFA;
        frame[2] = 7;
        frame[4] = id;
        frame[5] = 4;
        frame[6] = frame[1] ^ frame[2] ^ frame[3] ^ frame[4] ^ frame[5];
        reports.push_back(frame);
    }
    reports.back()[6] ^= 1; // one with a bad check byte
    return reports;
}

void BM_ParseShortReport(benchmark::State& state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        TransceiverData data;
        data.Parse(kShortReports[next]);
        benchmark::DoNotOptimize(data.Remote());
        next = (next + 1) % kShortReports.size();
    }
}
BENCHMARK(BM_ParseShortReport);

void BM_ParseFramedReport(benchmark::State& state)
{
    const auto reports = FramedReports();
    std::size_t next = 0;
    for (auto _ : state) {
        TransceiverData data;
        data.Parse(reports[next]);
        benchmark::DoNotOptimize(data.Remote());
        next = (next + 1) % reports.size();
    }
}
BENCHMARK(BM_ParseFramedReport);
} // namespace

BENCHMARK_MAIN();
