// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "cliques/CliqueSearch.h"
#include "support/CollidingNames.h"

namespace {

using benchsupport::NoProgress;

// A graph twice: as the program holds it, and as integer ids with adjacency
// bits for the plain search.
struct BenchGraph {
  graph::AnalysisStore store;
  // A node's position here is its id: the index of its row in adjacent and of its bit in every
  // row.
  std::vector<std::string> names;
  std::vector<std::vector<std::uint64_t>> adjacent;  // adjacent[i] has bit j: i-j is an edge
};

// The pairs are positions in names, so both must be below names.size(). An edge goes into the
// store as text in the order given, and into the bits in both directions, which keeps adjacency
// symmetric.
BenchGraph FromEdges(std::vector<std::string> names,
                     const std::vector<std::pair<std::uint32_t, std::uint32_t>>& edges) {
  BenchGraph graph;
  // Rounded up: 15 nodes need 1 word a row, 255 need (255 + 63) / 64 = 4.
  const std::size_t words = (names.size() + 63) / 64;
  graph.adjacent.assign(names.size(), std::vector<std::uint64_t>(words, 0));
  for (const std::string& name : names) graph.store.NodeList.Add(name);
  for (const auto& [a, b] : edges) {
    graph.store.EdgeList.Add(names[a] + "-" + names[b]);
    // For the edge 3-70 this sets bit 6 of word 1 in row 3, and the next line sets bit 3 of word 0
    // in row 70. The one must be 64 bits wide, as the shift goes up to 63.
    graph.adjacent[a][b / 64] |= std::uint64_t{1} << (b % 64);
    graph.adjacent[b][a / 64] |= std::uint64_t{1} << (a % 64);
  }
  // Moved last, because both loops above still read names.
  graph.names = std::move(names);
  return graph;
}

// Node i named name(i), edges i-(i+1) around the ring.
template <class Name>
BenchGraph Ring(std::uint32_t n, Name name) {
  std::vector<std::string> names;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
  for (std::uint32_t i = 0; i < n; ++i) {
    names.push_back(name(i));
    // The remainder closes the ring: with 255 nodes the last edge is 254-0.
    edges.emplace_back(i, (i + 1) % n);
  }
  return FromEdges(std::move(names), edges);
}

BenchGraph Complete(std::uint32_t n) {
  std::vector<std::string> names;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
  for (std::uint32_t i = 0; i < n; ++i) {
    names.push_back(std::to_string(i));
    for (std::uint32_t j = i + 1; j < n; ++j) edges.emplace_back(i, j);
  }
  return FromEdges(std::move(names), edges);
}

// Built at the first call and then shared by the real and the plain benchmark, which both take it
// as const.
const BenchGraph& RingOf255() {
  static const BenchGraph graph = Ring(255, [](std::uint32_t i) { return std::to_string(i); });
  return graph;
}

const BenchGraph& CompleteOf15() {
  static const BenchGraph graph = Complete(15);
  return graph;
}

const BenchGraph& LargestInput() {
  static const BenchGraph graph = Ring(255, benchsupport::LargestInputName);
  return graph;
}

// The ring of the largest input with names that all fall on one value of the
// hash the name look-ups once used.
const BenchGraph& CollidingNames() {
  // Static, so that the lambda below can read it without a capture, and declared first, because
  // building the graph calls that lambda. The length is half an edge line, rounded down to a
  // multiple of 8.
  static const std::vector<std::string> names =
      testsupport::CollidingNames(255, (graph::MaxLineBytes - 1) / 2 / 8 * 8);
  static const BenchGraph graph = Ring(255, [](std::uint32_t i) { return names[i]; });
  return graph;
}

bool Has(const std::vector<std::uint64_t>& set, std::uint32_t node) {
  return (set[node / 64] >> (node % 64)) & 1;
}

std::string Record(const std::vector<std::string>& names, const std::vector<std::uint32_t>& ids) {
  // Two parentheses and one hyphen fewer than there are ids: three one-digit names take 4 + 3 = 7
  // bytes, "(0-1-2)". Reserving them spares regrowing the text while long names are appended.
  std::size_t length = ids.size() + 1;
  for (const std::uint32_t id : ids) length += names[id].size();
  std::string text;
  text.reserve(length);
  text += '(';
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text += '-';
    text += names[ids[i]];
  }
  text += ')';
  return text;
}

// The greedy search on integer ids: from every node, add each next candidate
// adjacent to every member, record the clique when the candidates are passed
// through, then drop its last member and go through them again.
graph::TextList PlainCliqueSearch(const BenchGraph& graph) {
  const auto n = static_cast<std::uint32_t>(graph.names.size());
  graph::TextList records;
  std::vector<std::uint32_t> clique;
  std::vector<std::uint32_t> candidates;
  for (std::uint32_t start = 0; start < n; ++start) {
    clique.assign(1, start);
    candidates.clear();
    // The ascending order decides the records: on the ring, node 5 takes 4 first and then rejects
    // 6, which gives "(5-4)".
    for (std::uint32_t node = 0; node < n; ++node) {
      if (node != start) candidates.push_back(node);
    }
    std::size_t next = 0;
    while (!candidates.empty()) {
      const std::uint32_t candidate = candidates[next];
      bool adjacent = true;
      for (const std::uint32_t member : clique)
        adjacent = adjacent && Has(graph.adjacent[candidate], member);
      if (adjacent) {
        clique.push_back(candidate);
        // Erasing moves the following candidate to this position, so next stays where it is.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(next));
      } else {
        ++next;
      }
      // This also holds when the last candidate has just been erased. In the complete graph a
      // start node takes all others in one pass, 0 equals the empty list's size, and one record is
      // added before the loop ends: 15 records for 15 nodes.
      if (next == candidates.size()) {
        records.Add(Record(graph.names, clique));
        // A dropped member does not return to the candidates, so the passes come to an end. With
        // two members or fewer, clearing the candidates finishes this start node.
        if (clique.size() > 2) {
          clique.pop_back();
        } else {
          candidates.clear();
        }
        next = 0;
      }
    }
  }
  return records;
}

// "Berechnen!" without its window: the search on the store, names to records.
void RealSearch(benchmark::State& state, const BenchGraph& graph) {
  NoProgress progress;
  {
    // The check runs once before the timed loop, on a copy whose block frees it before timing
    // starts.
    graph::AnalysisStore store = graph.store;
    cliques::RunCliqueSearch(store, progress);
    if (store.CliqueList != PlainCliqueSearch(graph)) {
      state.SkipWithError("records differ from the plain search");
      return;
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh copy, so that no iteration starts from the records of the one before.
    graph::AnalysisStore store = graph.store;
    state.ResumeTiming();
    cliques::RunCliqueSearch(store, progress);
    benchmark::DoNotOptimize(store.CliqueList.Count());
    state.PauseTiming();
    // Emptied while the clock stands, so that freeing the texts is not timed; what leaves scope
    // afterwards is an empty store.
    store = graph::AnalysisStore();
    state.ResumeTiming();
  }
}

void PlainSearch(benchmark::State& state, const BenchGraph& graph) {
  for (auto _ : state) {
    graph::TextList records = PlainCliqueSearch(graph);
    benchmark::DoNotOptimize(records.Count());
    state.PauseTiming();
    records = graph::TextList();
    state.ResumeTiming();
  }
}

void BM_CliqueSearch_K15(benchmark::State& state) {
  RealSearch(state, CompleteOf15());
}
void BM_PlainCliqueSearch_K15(benchmark::State& state) {
  PlainSearch(state, CompleteOf15());
}
void BM_CliqueSearch_Ring255(benchmark::State& state) {
  RealSearch(state, RingOf255());
}
void BM_PlainCliqueSearch_Ring255(benchmark::State& state) {
  PlainSearch(state, RingOf255());
}
void BM_CliqueSearch_LargestInput(benchmark::State& state) {
  RealSearch(state, LargestInput());
}
// The plain search compares ids, so long names cost it time only where Record copies them.
void BM_PlainCliqueSearch_LargestInput(benchmark::State& state) {
  PlainSearch(state, LargestInput());
}

void BM_CliqueSearch_CollidingNames(benchmark::State& state) {
  RealSearch(state, CollidingNames());
}
void BM_PlainCliqueSearch_CollidingNames(benchmark::State& state) {
  PlainSearch(state, CollidingNames());
}

BENCHMARK(BM_CliqueSearch_K15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCliqueSearch_K15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliqueSearch_Ring255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCliqueSearch_Ring255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliqueSearch_LargestInput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCliqueSearch_LargestInput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliqueSearch_CollidingNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCliqueSearch_CollidingNames)->Unit(benchmark::kMillisecond);

}  // namespace

// Outside the unnamed namespace, because the macro defines main.
BENCHMARK_MAIN();
