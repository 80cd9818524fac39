// SPDX-License-Identifier: MIT
#include "WalkNeighbours.h"

namespace heuristic {

// Flattens all nodes' neighbours into one array with start offsets; the store's constructor hands
// over to the one that fills them.
WalkNeighbours::WalkNeighbours(const graph::AnalysisStore& store)
    : WalkNeighbours(graph::NodeLinks(store.NodeList, store.EdgeList, store.EdgeCount)) {}

WalkNeighbours::WalkNeighbours(const graph::NodeLinks& links) {
  first_.reserve(links.NodeCount() + 1);
  // With neighbour counts 2, 0 and 3, first_ becomes 0, 2, 2, 5.
  first_.push_back(0);
  for (std::uint32_t node = 0; node < links.NodeCount(); ++node) {
    for (const std::uint32_t neighbour : links.Neighbours(node)) {
      if (neighbour != graph::NodeLinks::NoNode) targets_.push_back(neighbour);
    }
    first_.push_back(static_cast<std::uint32_t>(targets_.size()));
  }
}

}  // namespace heuristic
