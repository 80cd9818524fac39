// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "cliques/WorkGrowth.h"

namespace {

// The growth window's default run: n = 5 to 100, 20 graphs each, p = 0.5.
void BM_WorkGrowthDefaultRun(benchmark::State& state) {
  for (auto _ : state) {
    cliques::WorkGrowth growth(cliques::GrowthSettings{});
    while (!growth.Finished()) growth.MeasureNextGraph();
    benchmark::DoNotOptimize(growth.Points().back().exactTests);
  }
}
BENCHMARK(BM_WorkGrowthDefaultRun)->Unit(benchmark::kSecond)->Iterations(1);

// One point at the top of the range, the slowest: 20 graphs of 100 nodes.
void BM_WorkGrowthLargestPoint(benchmark::State& state) {
  for (auto _ : state) {
    cliques::WorkGrowth growth(cliques::GrowthSettings{.firstNodes = 100});
    while (!growth.Finished()) growth.MeasureNextGraph();
    benchmark::DoNotOptimize(growth.Points().back().exactTests);
  }
}
BENCHMARK(BM_WorkGrowthLargestPoint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
