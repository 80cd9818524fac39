// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchSupport.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"

namespace {

// 255 nodes and 255 edges on a ring: the largest graph an import lets in.
graph::AnalysisStore Ring(int n) {
  graph::AnalysisStore store;
  for (int i = 0; i < n; ++i) store.NodeList.Add(std::to_string(i));
  for (int i = 0; i < n; ++i)
    store.EdgeList.Add(std::to_string(i) + "-" + std::to_string((i + 1) % n));
  return store;
}

// Each edge of the complete graph kept with the given probability, from a fixed seed.
graph::AnalysisStore Dense(int n, double probability) {
  std::mt19937 generator(60);
  std::bernoulli_distribution keep(probability);
  graph::AnalysisStore store;
  for (int i = 0; i < n; ++i) store.NodeList.Add(std::to_string(i));
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (keep(generator)) store.EdgeList.Add(std::to_string(i) + "-" + std::to_string(j));
    }
  }
  return store;
}

// Reading the lists and listing every maximal clique, largest first.
void ListOn(benchmark::State& state, const graph::AnalysisStore& store, std::size_t edgeCount) {
  std::size_t count = 0;
  for (auto _ : state) {
    const cliques::MaximalCliqueList listing(
        cliques::ReadIdGraph(store.NodeList, store.EdgeList, edgeCount));
    count = listing.Count();
    benchmark::DoNotOptimize(count);
  }
  state.counters["cliques"] = static_cast<double>(count);
}

void BM_CompleteGraph15(benchmark::State& state) {
  ListOn(state, benchsupport::CompleteGraph(15), 105);
}
void BM_Ring255(benchmark::State& state) {
  ListOn(state, Ring(255), 255);
}
void BM_Dense60(benchmark::State& state) {
  const graph::AnalysisStore store = Dense(60, 0.9);
  ListOn(state, store, store.EdgeList.Count());
}

BENCHMARK(BM_CompleteGraph15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ring255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dense60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
