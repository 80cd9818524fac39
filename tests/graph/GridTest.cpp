// SPDX-License-Identifier: MIT
#include "graph/Grid.h"

#include <gtest/gtest.h>

#include "graph/GraphStore.h"

namespace {

using graph::TextList;

// Checks the fifteen grid positions: their coordinates kept as text, the emptying of the
// occupancy, and the way from a position's text to its row and column. Positions run row by row,
// five to a row, so position p has p / 5 rows above it and p % 5 columns to its left.
TEST(BuildGrid, HoldsTheGridPointsRowByRowAsText) {
  graph::GraphStore store;
  graph::BuildGrid(store);
  const TextList columns{"71", "172", "273", "374", "475"};
  TextList x;
  TextList y;
  for (const char* row : {"60", "150", "240"}) {
    for (const std::string& column : columns) {
      x.Add(column);
      y.Add(row);
    }
  }
  EXPECT_EQ(store.GridX, x);
  EXPECT_EQ(store.GridY, y);
  // 7 = 1 * 5 + 2, so it lies in the second row (150) and the third column (273).
  EXPECT_EQ(graph::GridPointOf(store, 7).x, 273);
  EXPECT_EQ(graph::GridPointOf(store, 7).y, 150);
  EXPECT_EQ(graph::GridPointOf(store, 14).x, 475);
  EXPECT_EQ(graph::GridPointOf(store, 14).y, 240);
}

TEST(ResetOccupancy, FreesEveryPositionAndUnplacesEveryNode) {
  graph::GraphStore store;
  // Both arrays start with values a reset never leaves, so an entry it skipped would show.
  store.PositionUsed.fill(1);
  store.NodePosition.fill(3);
  graph::ResetOccupancy(store);
  for (int i = 0; i < graph::PositionCount; ++i) {
    EXPECT_EQ(store.PositionUsed[static_cast<std::size_t>(i)], 0);
    EXPECT_EQ(store.NodePosition[static_cast<std::size_t>(i)], -1);
  }
}

TEST(GridRowAndColumn, FollowTheThreeRowsOfFive) {
  const struct {
    const char* position;
    int row;
    int column;
  } cases[] = {{"0", 1, 1}, {"4", 1, 5}, {"5", 2, 1}, {"7", 2, 3}, {"13", 3, 4}, {"14", 3, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(graph::GridRow(c.position), c.row) << c.position;
    EXPECT_EQ(graph::GridColumn(c.position), c.column) << c.position;
  }
  // Rows count from 1, which leaves 0 free to mean a position outside 0 to 14.
  for (const char* outside : {"15", "-1", "100"}) EXPECT_EQ(graph::GridRow(outside), 0) << outside;
}

}  // namespace
