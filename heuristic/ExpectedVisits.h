// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "WalkNeighbours.h"

namespace heuristic {

// The long-run answer of a walk from a given start node.
struct ExpectedVisits {
  // Per node, what one step adds to its count on average in the long run: the
  // count divided by the number of steps tends to it.
  std::vector<double> shares;
  // The nodes the walk can reach from its start, ascending.
  std::vector<std::uint32_t> component;
};

// A step from a node with k neighbours adds one to each of them and one more to
// the one moved to. On a component of undirected edges the walker stays at a
// node in proportion to its number of neighbours, so a node's share is (its
// neighbours + the neighbours of each of its neighbours) / (twice the edges of
// the component). Names that differ only in letter case can give one-way steps;
// the shares then come from the walk's own step probabilities. A node without
// neighbours of its own that the walk reaches keeps the walker for good: from
// then on no count grows, and the shares it takes up are 0.
ExpectedVisits ExpectedVisitShares(const WalkNeighbours& neighbours, std::uint32_t start);

}  // namespace heuristic
