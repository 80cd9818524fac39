// SPDX-License-Identifier: MIT
// The largest clique's size on random graphs G(n, p): our branch and bound,
// the listing of every maximal clique that gave the answer before, and
// Cliquer's exact search as the reference, each on the same graph.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CliquerReference.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "cliques/LargestClique.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;

// The seed depends on n and p alone, so the benchmarks of one setting all get the same graph
// without sharing it: n = 60 and p = 0.9 give the seed 60090. Digits of p beyond the second
// decimal do not reach the seed.
Edges RandomEdges(int n, double p) {
  std::mt19937 generator(static_cast<std::uint32_t>(n * 1000 + static_cast<int>(p * 100)));
  std::bernoulli_distribution joined(p);
  Edges edges;
  for (int a = 0; a < n; ++a) {
    // Starting at a + 1 draws once for each unordered pair, so there are no loops or duplicates
    // and a < b holds in every edge.
    for (int b = a + 1; b < n; ++b) {
      if (joined(generator)) edges.emplace_back(a, b);
    }
  }
  return edges;
}

cliques::IdGraph OurGraph(int n, const Edges& edges) {
  cliques::IdGraph graph;
  for (int id = 0; id < n; ++id) graph.names.push_back(std::to_string(id));
  graph.neighbours.assign(static_cast<std::size_t>(n),
                          cliques::NodeSet(static_cast<std::size_t>(n)));
  // An edge is stored once, with its smaller end first, so it is entered here in the neighbour
  // sets of both ends.
  for (const auto& [a, b] : edges) {
    graph.neighbours[static_cast<std::size_t>(a)].Add(static_cast<std::size_t>(b));
    graph.neighbours[static_cast<std::size_t>(b)].Add(static_cast<std::size_t>(a));
  }
  return graph;
}

// Flattens the pairs to the layout CliquerGraphNew reads: (0, 2), (1, 3) become 0, 2, 1, 3. The
// caller owns the result and has to hand it to CliquerGraphFree.
CliquerGraph* ReferenceGraph(int n, const Edges& edges) {
  std::vector<int> ends;
  for (const auto& [a, b] : edges) {
    ends.push_back(a);
    ends.push_back(b);
  }
  return CliquerGraphNew(n, ends.data(), static_cast<int>(edges.size()));
}

struct Setting {
  int n;
  double p;
};

// Every benchmark checks once that its answer is the reference's.
void CheckSameSize(int n, const Edges& edges, std::size_t ours) {
  CliquerGraph* reference = ReferenceGraph(n, edges);
  const int size = CliquerLargestSize(reference);
  CliquerGraphFree(reference);
  if (static_cast<std::size_t>(size) != ours) {
    std::fprintf(stderr, "%d nodes: %zu in the largest clique against Cliquer's %d\n", n, ours,
                 size);
    // Ends the whole run, so that no time is reported for a search that gave a wrong size.
    std::abort();
  }
}

void Ours(benchmark::State& state, Setting setting) {
  const Edges edges = RandomEdges(setting.n, setting.p);
  const cliques::IdGraph graph = OurGraph(setting.n, edges);
  std::size_t size = 0;
  for (auto _ : state) {
    size = cliques::LargestCliqueSize(graph);
    benchmark::DoNotOptimize(size);
  }
  // Runs after the timed loop, so the reference's own search does not count towards the time.
  CheckSameSize(setting.n, edges, size);
  state.counters["size"] = static_cast<double>(size);
}

void Listing(benchmark::State& state, Setting setting) {
  const Edges edges = RandomEdges(setting.n, setting.p);
  const cliques::IdGraph graph = OurGraph(setting.n, edges);
  std::size_t size = 0;
  for (auto _ : state) {
    // The list is built anew in each iteration, so the time covers finding the maximal cliques and
    // not just reading off the largest size.
    size = cliques::MaximalCliqueList(graph).LargestSize();
    benchmark::DoNotOptimize(size);
  }
  CheckSameSize(setting.n, edges, size);
  state.counters["size"] = static_cast<double>(size);
}

// Its answer is the one the other two are checked against, so it makes no check itself. The graph
// is built once before the loop and freed after it, which leaves only the search in the time.
void Cliquer(benchmark::State& state, Setting setting) {
  const Edges edges = RandomEdges(setting.n, setting.p);
  CliquerGraph* graph = ReferenceGraph(setting.n, edges);
  int size = 0;
  for (auto _ : state) {
    size = CliquerLargestSize(graph);
    benchmark::DoNotOptimize(size);
  }
  CliquerGraphFree(graph);
  state.counters["size"] = size;
}

BENCHMARK_CAPTURE(Ours, G60_90, Setting{60, 0.9})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cliquer, G60_90, Setting{60, 0.9})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listing, G60_90, Setting{60, 0.9})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, G100_70, Setting{100, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cliquer, G100_70, Setting{100, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listing, G100_70, Setting{100, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, G200_30, Setting{200, 0.3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cliquer, G200_30, Setting{200, 0.3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listing, G200_30, Setting{200, 0.3})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
