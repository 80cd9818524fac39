// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "GraphStore.h"

namespace graph {

// The number of the next node placed by hand: the number of names in NodeList,
// as long as that is free; otherwise the smallest free one. A number is free
// when NodeList holds no such name and no node of that number sits on the grid.
// Nothing when all 15 are taken.
std::optional<int> NewNodeNumber(const GraphStore& store);
// Whether a node placed now may take that number (0 to 14).
bool IsFreeNodeNumber(const GraphStore& store, int number);

// The text of a new edge between the nodes numbered first and second (0 to 14),
// smaller number first; nothing when the ends are one node, an end is not on the grid,
// or EdgeList holds the edge in either order.
std::optional<std::string> NewEdgeText(const GraphStore& store, int first, int second);

}  // namespace graph
