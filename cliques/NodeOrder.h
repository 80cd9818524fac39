// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "graph/GraphStore.h"
#include "platform/Random.h"

namespace cliques {

// Orders of NodeList's places, in which the greedy search may take its start
// nodes and candidates.

// 0, 1, …, count - 1: the order of the list itself.
std::vector<std::size_t> ListOrder(std::size_t count);
// Every order equally likely, drawn from random.
std::vector<std::size_t> ShuffledOrder(std::size_t count, platform::Random& random);
// The entries of nodes in order.
platform::TextList Reordered(const platform::TextList& nodes, std::span<const std::size_t> order);

}  // namespace cliques
