// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "GraphStore.h"

namespace graph {

// Appends the 15 grid points, row by row, as decimal texts to GridX and GridY.
void BuildGrid(GraphStore& store);
// Frees every position and unplaces every node.
void ResetOccupancy(GraphStore& store);
// Row 1 to 3 of a position given as decimal text; 0 outside 0 to 14.
std::uint8_t GridRow(const std::string& position);
// Column 1 to 5 of a position 0 to 14 given as decimal text.
std::uint8_t GridColumn(const std::string& position);

struct GridPoint {
  int x = 0;
  int y = 0;
};
// The pixel of a position, read back from GridX and GridY.
GridPoint GridPointOf(const GraphStore& store, int position);

// The integer value of a decimal text; 0 for a text that is none.
int TextToInt(const std::string& text);

}  // namespace graph
