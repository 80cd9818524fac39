// SPDX-License-Identifier: MIT
#pragma once

#include "GraphStore.h"
#include "Grid.h"

namespace graph {

// Where DrawEdge draws the line between two different positions, its last pixel left out.
struct EdgeLine {
  GridPoint from;
  GridPoint to;
};
EdgeLine DrawnEdgeLine(const GraphStore& store, int position1, int position2);

}  // namespace graph
