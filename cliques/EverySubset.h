// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "IdGraph.h"

namespace cliques {

// The adjacency tests checking every subset of one graph may take: at a few
// nanoseconds a test, a point of 20 such graphs takes a few seconds.
inline constexpr std::uint64_t EverySubsetBudget = 30'000'000;

struct EverySubsetResult {
  std::size_t largest = 0;
  std::uint64_t adjacencyTests = 0;
  bool finished = true;  // false: the budget ran out before the answer
};

// The way to the largest clique a student thinks of first: every subset of k
// nodes, from k = n down, each checked pair by pair until a pair is not joined;
// the first subset whose pairs are all joined is a largest clique. It gives up
// once budget adjacency tests are spent, so that a run ends in steps, not in
// time, and alike on every machine.
EverySubsetResult CheckEverySubset(const IdGraph& graph, std::uint64_t budget);

}  // namespace cliques
