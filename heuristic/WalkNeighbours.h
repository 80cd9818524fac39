// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "graph/GraphStore.h"
#include "graph/NodeLinks.h"

namespace heuristic {

// Each node's neighbours as indices into NodeList, in the order the text
// operations give them: the node's edges in EdgeList order, one entry per edge,
// so a repeated edge is a repeated neighbour. An end that names no node is left
// out. The graph cannot change during a walk, so the edge texts are read once
// here instead of at every step.
class WalkNeighbours {
 public:
  explicit WalkNeighbours(const graph::NodeLinks& links);
  // From the store's counted edges, as a walk reads them.
  explicit WalkNeighbours(const graph::AnalysisStore& store);

  std::uint32_t NodeCount() const { return static_cast<std::uint32_t>(first_.size() - 1); }
  std::uint32_t Count(std::uint32_t node) const { return first_[node + 1] - first_[node]; }
  std::uint32_t At(std::uint32_t node, std::uint32_t i) const { return targets_[first_[node] + i]; }
  bool AnyNodeHasOne() const { return !targets_.empty(); }

 private:
  std::vector<std::uint32_t> first_;  // node i's neighbours: targets_[first_[i] .. first_[i + 1])
  std::vector<std::uint32_t> targets_;
};

}  // namespace heuristic
