// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "IdGraph.h"

namespace cliques {

// What a set of nodes chosen by hand is: a clique or not, and if it is one,
// whether it can grow and whether any clique is larger.
struct CliqueCheck {
  // The pairs of members that no edge joins, smaller id first, in id order.
  std::vector<std::pair<std::size_t, std::size_t>> missingEdges;
  // For a clique that is not maximal: the first node, by id, joined to every member.
  std::optional<std::size_t> extension;
  std::size_t size = 0;

  bool IsClique() const { return missingEdges.empty(); }
  bool IsMaximal() const { return IsClique() && !extension; }
  // largestSize is the size of the graph's largest clique.
  bool IsLargest(std::size_t largestSize) const {
    return IsClique() && size > 0 && size == largestSize;
  }
};

// Members are ids of the graph, each at most once, in any order.
CliqueCheck CheckClique(const IdGraph& graph, std::vector<std::size_t> members);

}  // namespace cliques
