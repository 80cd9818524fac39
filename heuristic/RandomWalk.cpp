// SPDX-License-Identifier: MIT
#include "RandomWalk.h"

#include <algorithm>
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
// depend only on the node it leaves, and the walker leaves every node it is at
// but the last, so one counter of arrivals per node gives the departures too
// and the neighbours' gains are added once at the end. The progress is told
// only the positions it would show, and the last one.
std::vector<std::uint64_t> Walk(const WalkNeighbours& neighbours, std::uint32_t start,
                                std::int32_t iterations, platform::Progress& progress,
                                platform::Random& random) {
  // At most one arrival per step, and the steps fit an std::int32_t.
  std::vector<std::uint32_t> arrivals(neighbours.NodeCount(), 0);
  std::uint32_t current = start;
  std::int32_t s = 0;
  std::int32_t due = 0;
  while (s < iterations) {
    const std::int32_t last = std::min(due, iterations - 1);
    for (; s <= last; ++s) {
      const std::uint32_t k = neighbours.Count(current);
      // Only a node reached through a name that differs in letter case can lack
      // neighbours of its own; the walker then stays where it is.
      if (k != 0) {
        current = neighbours.At(current, random.Below(k));
        ++arrivals[current];
      }
    }
    progress.SetPosition(last);
    due = std::max(last + 1, progress.NextShownPosition(last));
  }
  std::vector<std::uint64_t> gains(arrivals.begin(), arrivals.end());
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
    const std::uint64_t departures =
        arrivals[node] + (node == start ? 1 : 0) - (node == current ? 1 : 0);
    for (std::uint32_t i = 0; i < neighbours.Count(node); ++i) {
      gains[neighbours.At(node, i)] += departures;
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
  std::uint32_t start = 0;
  return RunRandomWalk(store, iterations, progress, random, start);
}

std::optional<TextList> RunRandomWalk(graph::AnalysisStore& store, std::int32_t iterations,
                                      platform::Progress& progress, platform::Random& random,
                                      std::uint32_t& start) {
  store.RefreshCounts();
  const WalkNeighbours neighbours(store);
  if (!neighbours.AnyNodeHasOne()) return std::nullopt;
  TextList visitCounts;
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) visitCounts.Add("0");
  start = DrawStartNode(neighbours, random);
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
