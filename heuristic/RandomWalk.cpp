// SPDX-License-Identifier: MIT
#include "RandomWalk.h"

#include <charconv>
#include <string>
#include <vector>

#include "WalkNeighbours.h"

namespace heuristic {

namespace {

using platform::TextList;

std::uint32_t DrawStartNode(const WalkNeighbours& neighbours, platform::Random& random) {
  std::uint32_t node = random.Below(neighbours.NodeCount());
  while (neighbours.Count(node) == 0) node = random.Below(neighbours.NodeCount());
  return node;
}

// What the steps add to each node's count. A step's gains for the neighbours
// depend only on the node it leaves, so the walk counts the departures from
// each node and adds the neighbours' gains once at the end.
std::vector<std::uint64_t> Walk(const WalkNeighbours& neighbours, std::uint32_t start,
                                std::int32_t iterations, platform::Progress& progress,
                                platform::Random& random) {
  std::vector<std::uint64_t> gains(neighbours.NodeCount(), 0);
  std::vector<std::uint64_t> departures(neighbours.NodeCount(), 0);
  std::uint32_t current = start;
  for (std::int32_t s = 0; s < iterations; ++s) {
    const std::uint32_t k = neighbours.Count(current);
    // Only a node reached through a name that differs in letter case can lack
    // neighbours of its own; the walker then stays where it is.
    if (k != 0) {
      ++departures[current];
      current = neighbours.At(current, random.Below(k));
      ++gains[current];
    }
    progress.SetPosition(s);
  }
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
    for (std::uint32_t i = 0; i < neighbours.Count(node); ++i) {
      gains[neighbours.At(node, i)] += departures[node];
    }
  }
  return gains;
}

}  // namespace

std::uint64_t CounterValue(std::string_view counter) {
  std::uint64_t value = 0;
  std::from_chars(counter.data(), counter.data() + counter.size(), value);
  return value;
}

void IncrementCounter(TextList& counters, std::size_t index) {
  counters[index] = std::to_string(CounterValue(counters[index]) + 1);
}

std::optional<TextList> RunRandomWalk(graph::AnalysisStore& store, std::int32_t iterations,
                                      platform::Progress& progress, platform::Random& random) {
  store.RefreshCounts();
  const WalkNeighbours neighbours(store);
  if (!neighbours.AnyNodeHasOne()) return std::nullopt;
  TextList visitCounts;
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) visitCounts.Add("0");
  const std::uint32_t start = DrawStartNode(neighbours, random);
  IncrementCounter(visitCounts, start);
  progress.Show();
  progress.SetMaximum(iterations);
  const std::vector<std::uint64_t> gains = Walk(neighbours, start, iterations, progress, random);
  progress.Close();
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
    visitCounts[node] = std::to_string(CounterValue(visitCounts[node]) + gains[node]);
  }
  return visitCounts;
}

}  // namespace heuristic
