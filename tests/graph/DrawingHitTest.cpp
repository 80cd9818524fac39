// SPDX-License-Identifier: MIT
#include "graph/DrawingHit.h"

#include <gtest/gtest.h>

#include "graph/Drawing.h"
#include "graph/Editing.h"
#include "graph/Grid.h"

namespace {

// Nodes 0, 1, 2 on positions 0, 2, 6; edges 0-1 (a row, over the free position
// 1) and 0-2 (a diagonal); and an edge to a node that was never placed.
class DrawingHit : public ::testing::Test {
 protected:
  DrawingHit() {
    graph::BuildGrid(store);
    graph::ResetOccupancy(store);
    platform::Canvas canvas = picture.GetCanvas();
    for (int position : {0, 2, 6}) (void)graph::AddNode(store, canvas, position);
    (void)graph::AddEdge(store, canvas, 0, 1);
    (void)graph::AddEdge(store, canvas, 2, 0);
    store.NodeList.Add("7");
    store.EdgeList.Add("1-7");
  }

  graph::GraphStore store;
  platform::Picture picture = graph::BlankSurface(false);
};

TEST_F(DrawingHit, ANodeIsFoundInsideItsDiscUpToTheRim) {
  EXPECT_EQ(graph::NodeAt(store, 71, 60), 0);
  EXPECT_EQ(graph::NodeAt(store, 101, 60), 0);
  EXPECT_EQ(graph::NodeAt(store, 92, 81), 0);
  EXPECT_EQ(graph::NodeAt(store, 102, 60), std::nullopt);
  EXPECT_EQ(graph::NodeAt(store, 172, 150), 2);
  // A free position has no node, whatever its number.
  EXPECT_EQ(graph::NodeAt(store, 172, 60), std::nullopt);
}

TEST_F(DrawingHit, AnEdgeIsFoundNearItsLineBetweenTheDiscs) {
  EXPECT_EQ(graph::EdgeAt(store, 172, 60), "0-1");
  EXPECT_EQ(graph::EdgeAt(store, 172, 64), "0-1");
  EXPECT_EQ(graph::EdgeAt(store, 172, 65), std::nullopt);
  EXPECT_EQ(graph::EdgeAt(store, 120, 104), "0-2");
  EXPECT_EQ(graph::EdgeAt(store, 150, 126), std::nullopt);
  // Only edges whose ends were placed by hand are on the drawing.
  EXPECT_EQ(graph::EdgeAt(store, 300, 100), std::nullopt);
}

}  // namespace
