// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "cliques/CliqueSearch.h"

namespace {

using benchsupport::CompleteGraph;
using benchsupport::NoProgress;

// 255 nodes on a ring: the largest graph an import lets in.
graph::AnalysisStore Ring(int n) {
  graph::AnalysisStore store;
  for (int i = 0; i < n; ++i) store.NodeList.Add(std::to_string(i));
  for (int i = 0; i < n; ++i)
    store.EdgeList.Add(std::to_string(i) + "-" + std::to_string((i + 1) % n));
  return store;
}

void RunOn(benchmark::State& state, const graph::AnalysisStore& graph) {
  NoProgress progress;
  for (auto _ : state) {
    graph::AnalysisStore store = graph;
    cliques::RunCliqueSearch(store, progress);
    benchmark::DoNotOptimize(store.CliqueList.Count());
  }
}

void BM_CompleteGraph15(benchmark::State& state) {
  RunOn(state, CompleteGraph(15));
}
void BM_Ring255(benchmark::State& state) {
  RunOn(state, Ring(255));
}

BENCHMARK(BM_CompleteGraph15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ring255)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
