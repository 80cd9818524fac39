// SPDX-License-Identifier: MIT
#include "RandomWalk.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <vector>

#include "StepTable.h"
#include "WalkNeighbours.h"
#include "platform/VectorState.h"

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
// only the positions it would show, and the last one. The draws are read a
// block at a time; once the walker stands on a node without neighbours of its
// own (reached through a name that differs in letter case) it stays there and
// draws no more.
std::vector<std::uint64_t> Walk(const WalkNeighbours& neighbours, std::uint32_t start,
                                std::int32_t iterations, platform::Progress& progress,
                                platform::Random& random) {
  const StepTable steps(neighbours);
  // At most one arrival per step, and the steps fit an std::int32_t.
  std::vector<std::uint32_t> arrivals(neighbours.NodeCount(), 0);
  std::uint32_t current = start;
  bool stays = false;
  std::int32_t s = 0;
  std::int32_t due = 0;
  while (s < iterations) {
    platform::ClearWideVectorState();
    const std::int32_t last = std::min(due, iterations - 1);
    while (s <= last && !stays) {
      const std::span<const std::uint32_t> pending = random.Pending();
      const std::span<const std::uint32_t> draws =
          pending.first(std::min(pending.size(), static_cast<std::size_t>(last + 1 - s)));
      const std::size_t used = steps.Walk(current, draws, arrivals);
      random.Drawn(used);
      s += static_cast<std::int32_t>(used);
      stays = used < draws.size();
    }
    s = last + 1;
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
