// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "SearchObserver.h"
#include "graph/GraphStore.h"

namespace cliques {

// The one unit in which every search's work is counted: an adjacency test asks
// whether two nodes are joined. The greedy search tests a candidate against
// every member of K, one test per member.
class CountsAdjacencyTests : public SearchObserver {
 public:
  void CandidateTested(std::span<const std::uint32_t> clique, std::span<const std::uint32_t>,
                       std::size_t, bool) override {
    tests += clique.size();
  }
  std::uint64_t tests = 0;
};

// The tests "Berechnen!" would make on the graph of store, which stays as it is.
std::uint64_t GreedyAdjacencyTests(const graph::AnalysisStore& store);

}  // namespace cliques
