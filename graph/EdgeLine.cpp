// SPDX-License-Identifier: MIT
#include "EdgeLine.h"

#include <string>

#include "Grid.h"

namespace graph {

namespace {

// -1, 0 or +1: the direction from a to b.
int Towards(int a, int b) {
  return (a < b) - (a > b);
}

}  // namespace

EdgeLine DrawnEdgeLine(const GraphStore& store, int position1, int position2) {
  const std::string text1 = std::to_string(position1);
  const std::string text2 = std::to_string(position2);
  const int rowStep = Towards(GridRow(text1), GridRow(text2));
  const int columnStep = Towards(GridColumn(text1), GridColumn(text2));
  const GridPoint p1 = GridPointOf(store, position1);
  const GridPoint p2 = GridPointOf(store, position2);
  // Each end moves 30 pixels towards the other along every axis on which the
  // grid rows or columns differ: to the disc's rim, or the corner of its square.
  return {{p1.x + 30 * columnStep, p1.y + 30 * rowStep},
          {p2.x - 30 * columnStep, p2.y - 30 * rowStep}};
}

}  // namespace graph
