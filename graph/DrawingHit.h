// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "GraphStore.h"

namespace graph {

// The number of the node placed by hand whose disc holds the pixel.
std::optional<int> NodeAt(const GraphStore& store, int x, int y);
// The first edge of EdgeList between nodes placed by hand whose line passes
// within a few pixels of the pixel.
std::optional<std::string> EdgeAt(const GraphStore& store, int x, int y);

// Where no pointer points, as from the keyboard: the number of the node placed
// by hand on the grid position, and the first edge of EdgeList between the
// nodes of the two numbers, in either direction.
std::optional<int> NodeOnPosition(const GraphStore& store, int position);
std::optional<std::string> EdgeBetween(const GraphStore& store, int first, int second);

}  // namespace graph
