// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

namespace graph {

// Whether the line DrawEdge draws between two positions runs through the disc
// that DrawNode paints on a third one.
bool EdgeCrossesDisc(int from, int to, int disc);
// Whether the lines of two edges lie on top of each other along a stretch.
bool EdgesOverlap(std::pair<int, int> first, std::pair<int, int> second);

// Grid positions for nodes 0 to n - 1, and whether no edge runs through a disc
// it does not end at and no two edges lie on top of each other.
struct Placement {
  std::vector<int> positions;
  bool clean = false;
};

// A clean placement where the search finds one within its steps, each node
// near its neighbours; otherwise node i on position i. At most 15 nodes.
Placement ReadablePlacement(int nodes, const std::vector<std::pair<int, int>>& edges);

}  // namespace graph
