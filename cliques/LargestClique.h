// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "IdGraph.h"

namespace cliques {

// The size of the graph's largest clique, found without listing the others:
// 0 for a graph of no nodes or of more nodes than the exact listing takes.
std::size_t LargestCliqueSize(const IdGraph& graph);

// The largest clique that the exact listing puts first: of the largest ones,
// the one whose smallest differing member comes first in NodeList. Its ids
// ascending; empty where LargestCliqueSize is 0.
std::vector<std::uint32_t> FirstLargestClique(const IdGraph& graph);

}  // namespace cliques
