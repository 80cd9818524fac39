// SPDX-License-Identifier: MIT
#include "EverySubset.h"

#include <numeric>
#include <vector>

namespace cliques {

namespace {

// Whether the nodes of subset are joined pair by pair, the pairs in the order
// a hand would go through them; each pair asked costs one test.
bool AllJoined(const IdGraph& graph, const std::vector<std::uint32_t>& subset,
               std::uint64_t& tests) {
  for (std::size_t a = 0; a < subset.size(); ++a) {
    const NodeSet& neighbours = graph.neighbours[subset[a]];
    for (std::size_t b = a + 1; b < subset.size(); ++b) {
      ++tests;
      if (!neighbours.Has(subset[b])) return false;
    }
  }
  return true;
}

// The next subset of as many nodes of 0 to n - 1 in ascending order; false after the last.
bool NextSubset(std::vector<std::uint32_t>& subset, std::size_t n) {
  const std::size_t k = subset.size();
  std::size_t i = k;
  while (i > 0 && subset[i - 1] == n - k + i - 1) --i;
  if (i == 0) return false;
  ++subset[i - 1];
  for (std::size_t j = i; j < k; ++j) subset[j] = subset[j - 1] + 1;
  return true;
}

}  // namespace

EverySubsetResult CheckEverySubset(const IdGraph& graph, std::uint64_t budget) {
  EverySubsetResult result;
  const std::size_t n = graph.names.size();
  for (std::size_t k = n; k > 0; --k) {
    std::vector<std::uint32_t> subset(k);
    std::iota(subset.begin(), subset.end(), 0U);
    do {
      if (AllJoined(graph, subset, result.adjacencyTests)) {
        result.largest = k;
        return result;
      }
      if (result.adjacencyTests > budget) {
        result.finished = false;
        return result;
      }
    } while (NextSubset(subset, n));
  }
  return result;
}

}  // namespace cliques
