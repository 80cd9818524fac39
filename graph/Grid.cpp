// SPDX-License-Identifier: MIT
#include "Grid.h"

#include <charconv>

namespace graph {

// Numbers fifteen grid positions row by row and converts them to pixels, rows and columns.
// BuildGrid appends the pixel texts that GridPointOf later reads by index, so it must run first,
// on empty lists. Position 7, in the second row and third column, lies at 71 + 202 = 273, 60 + 90
// = 150.
void BuildGrid(GraphStore& store) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      store.GridX.Add(std::to_string(71 + 101 * column));
      store.GridY.Add(std::to_string(60 + 90 * row));
    }
  }
}

void ResetOccupancy(GraphStore& store) {
  store.PositionUsed.fill(0);
  store.NodePosition.fill(-1);
}

int TextToInt(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts a minus sign but no plus, so a leading plus is skipped here.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return 0;
  return value;
}

std::uint8_t GridRow(const std::string& position) {
  const int v = TextToInt(position);
  if (v >= 0 && v <= 4) return 1;
  if (v >= 5 && v <= 9) return 2;
  if (v >= 10 && v <= 14) return 3;
  return 0;
}

std::uint8_t GridColumn(const std::string& position) {
  const int v = TextToInt(position);
  for (int i = 1; i <= 5; ++i) {
    // Each column holds one position per row, five apart: column 3 has 2, 7 and 12.
    if (v == i - 1 || v == i + 4 || v == i + 9) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

GridPoint GridPointOf(const GraphStore& store, int position) {
  const auto p = static_cast<std::size_t>(position);
  return {TextToInt(store.GridX[p]), TextToInt(store.GridY[p])};
}

}  // namespace graph
