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

}  // namespace graph
