// SPDX-License-Identifier: MIT
#include "RandomWalk.h"

#include <charconv>
#include <string>
#include <vector>

#include "graph/GraphText.h"

namespace heuristic {

namespace {

using platform::TextList;

// Each node's neighbours as indices into NodeList, in the order the text
// operations give them: the node's edges in EdgeList order, one entry per edge.
// The graph cannot change during a walk, so the edge texts are read once here
// instead of at every step.
class Neighbours {
 public:
  explicit Neighbours(const graph::AnalysisStore& store) {
    first_.reserve(store.NodeList.Count() + 1);
    first_.push_back(0);
    for (const std::string& name : store.NodeList) {
      const TextList edges = graph::IncidentEdges(store.EdgeList, name, store.EdgeCount);
      for (const std::string& neighbour : graph::NeighbourNames(edges, name)) {
        // An end that names no node is neither counted nor walked to.
        const int index = store.NodeList.IndexOf(neighbour);
        if (index >= 0) targets_.push_back(static_cast<std::uint32_t>(index));
      }
      first_.push_back(static_cast<std::uint32_t>(targets_.size()));
    }
  }

  std::uint32_t NodeCount() const { return static_cast<std::uint32_t>(first_.size() - 1); }
  std::uint32_t Count(std::uint32_t node) const { return first_[node + 1] - first_[node]; }
  std::uint32_t At(std::uint32_t node, std::uint32_t i) const { return targets_[first_[node] + i]; }
  bool AnyNodeHasOne() const { return !targets_.empty(); }

 private:
  std::vector<std::uint32_t> first_;  // node i's neighbours: targets_[first_[i] .. first_[i + 1])
  std::vector<std::uint32_t> targets_;
};

std::uint32_t DrawStartNode(const Neighbours& neighbours, platform::Random& random) {
  std::uint32_t node = random.Below(neighbours.NodeCount());
  while (neighbours.Count(node) == 0) node = random.Below(neighbours.NodeCount());
  return node;
}

// What the steps add to each node's count. A step's gains for the neighbours
// depend only on the node it leaves, so the walk counts the departures from
// each node and adds the neighbours' gains once at the end.
std::vector<std::uint64_t> Walk(const Neighbours& neighbours, std::uint32_t start,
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
  const Neighbours neighbours(store);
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
