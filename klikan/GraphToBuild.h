// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

namespace klikan {

// A graph as a student builds it by hand: nodes placed on grid positions one
// after the other, so that the n-th is numbered n - 1, then the edges between
// node numbers.
struct GraphToBuild {
  std::vector<int> positions;
  std::vector<std::pair<int, int>> edges;
};

}  // namespace klikan
