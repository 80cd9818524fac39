// SPDX-License-Identifier: MIT
#include "graph/Editing.h"

#include <gtest/gtest.h>

#include "graph/Drawing.h"
#include "graph/Grid.h"
#include "support/PicturePixels.h"

namespace {

using graph::EditView;
using platform::TextList;

// The editing steps without any window: what they change in the store and what
// they ask the window to show.
class Editing : public ::testing::Test {
 protected:
  Editing() {
    graph::BuildGrid(store);
    graph::ResetOccupancy(store);
  }

  graph::GraphStore store;
  platform::Picture picture = graph::BlankSurface(false);
  // Taken from picture, which must therefore be declared first.
  platform::Canvas canvas = picture.GetCanvas();
};

TEST_F(Editing, PlacingANodeMarksItsPositionAndDrawsIt) {
  EXPECT_EQ(graph::PositionText(store, 7), "7");
  const EditView placed = graph::AddNode(store, canvas, 7);
  // An empty message means that the step was carried out.
  EXPECT_FALSE(placed.message);
  EXPECT_EQ(placed.positionText, "7!");
  EXPECT_FALSE(placed.eraseEnabled);
  EXPECT_FALSE(placed.edgeToolsEnabled);
  EXPECT_EQ(graph::PositionText(store, 7), "7!");
  EXPECT_EQ(store.NodeList, (TextList{"0"}));
  EXPECT_EQ(store.NodePosition[0], 7);
  // The leftmost rim pixel of a disc of radius 30 around position 7 at (273, 150).
  EXPECT_EQ(picture.Pixel(243, 150), platform::clBlack);

  // Kept to show that a refused step paints nothing; the list is checked for the same reason.
  const platform::Picture before = picture;
  const EditView refused = graph::AddNode(store, canvas, 7);
  EXPECT_EQ(refused.message, "Position schon belegt!");
  // A refusal brings only its message here and leaves the shown position text alone.
  EXPECT_FALSE(refused.positionText);
  EXPECT_EQ(store.NodeList, (TextList{"0"}));
  EXPECT_EQ(picture.Image(), before.Image());
}

TEST_F(Editing, ErasingTheFreeLabelsOpensTheEdgeTools) {
  const EditView view = graph::DeleteFreePositions(store, canvas);
  EXPECT_FALSE(view.message);
  EXPECT_EQ(view.eraseEnabled, false);
  EXPECT_EQ(view.edgeToolsEnabled, true);
}

TEST_F(Editing, AnEdgeJoinsTwoPlacedNodesOnce) {
  (void)graph::AddNode(store, canvas, 0);
  (void)graph::AddNode(store, canvas, 2);
  // The ends are given as 1, 0 but stored with the smaller first. That is why 0, 1 counts as a
  // repeat below.
  EXPECT_FALSE(graph::AddEdge(store, canvas, 1, 0).message);
  EXPECT_EQ(store.EdgeList, (TextList{"0-1"}));
  // Between the two discs, whose facing rims are at x = 101 and 243.
  EXPECT_EQ(picture.Pixel(150, 60), platform::clBlack);
  // One pair for each ground of refusal: an edge that exists, a node joined to itself, and an end
  // that was never placed.
  for (const auto& [first, second] : {std::pair{0, 1}, std::pair{0, 0}, std::pair{0, 5}}) {
    EXPECT_EQ(graph::AddEdge(store, canvas, first, second).message, "Ungültige Kante!");
  }
  EXPECT_EQ(store.EdgeList, (TextList{"0-1"}));
}

}  // namespace
