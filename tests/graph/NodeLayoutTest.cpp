// SPDX-License-Identifier: MIT
#include "graph/NodeLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "graph/CliqueMark.h"
#include "graph/ExampleGraphs.h"
#include "graph/ExamplePictures.h"
#include "graph/Grid.h"
#include "support/PicturePixels.h"

namespace {

using graph::KnownDrawing;
using graph::NodeSpot;

// Every node's spot lies where the picture draws it: its outline passes through
// the spot's leftmost and topmost points, and the name's ink lies inside.
void ExpectSpotsOnThePicture(const platform::Picture& picture, KnownDrawing drawing,
                             const graph::ExampleGraph& example, platform::Colour nameColour) {
  graph::GraphStore store;
  // Gathered once from the whole picture; the loop below sorts out which pixels lie at which node.
  const std::set<testsupport::Pixel> nameInk = testsupport::PixelsOf(picture, nameColour);
  for (const std::string& name : example.nodes) {
    const std::optional<NodeSpot> spot = graph::SpotOf(drawing, store, name);
    // Stops this helper before the empty optional is read; the remaining nodes of the picture are
    // then not checked.
    ASSERT_TRUE(spot) << name;
    const auto [x, y] = spot->centre;
    EXPECT_EQ(picture.Pixel(x - spot->halfWidth, y), platform::clBlack) << name;
    EXPECT_EQ(picture.Pixel(x, y - spot->halfHeight), platform::clBlack) << name;
    int inside = 0;
    for (const auto& [px, py] : nameInk) {
      // The comparison is with the box around the spot and is strict on both axes, so the two
      // outline points checked above never count as ink of the name.
      if (std::abs(px - x) < spot->halfWidth && std::abs(py - y) < spot->halfHeight) ++inside;
    }
    EXPECT_GT(inside, 0) << name;
  }
}

// Each picture goes with the drawing kind whose spots it must match and the colour of its names.
// The built-in picture shows the nodes of example graph 1 too, but with black names instead of
// red.
TEST(NodeLayout, ExamplePicturesDrawTheirNodesOnTheirSpots) {
  ExpectSpotsOnThePicture(graph::ExampleGraph1Picture(), KnownDrawing::Example1File,
                          graph::ExampleGraph1(), platform::clRed);
  ExpectSpotsOnThePicture(graph::ExampleGraph2Picture(), KnownDrawing::Example2File,
                          graph::ExampleGraph2(), platform::clRed);
  ExpectSpotsOnThePicture(graph::BuiltInPicture(), KnownDrawing::BuiltIn, graph::ExampleGraph1(),
                          platform::clBlack);
}

TEST(NodeLayout, NamesThatAreNotDrawnHaveNoSpot) {
  graph::GraphStore store;
  graph::BuildGrid(store);
  graph::ResetOccupancy(store);
  // Only node 3 gets a position. In build mode "2" therefore names a node still at -1, and "15"
  // lies past the last entry, 14.
  store.NodePosition[3] = 7;
  // Names have to match as written: "03" is not taken for node 3, and "5" is just past example 2,
  // whose nodes are "0" to "4".
  for (const auto& [drawing, name] : std::initializer_list<std::pair<KnownDrawing, std::string>>{
           {KnownDrawing::None, "0"},
           {KnownDrawing::Example1File, "9"},
           {KnownDrawing::Example1File, "03"},
           {KnownDrawing::Example2File, "5"},
           {KnownDrawing::BuiltIn, "a"},
           {KnownDrawing::BuildMode, "2"},
           {KnownDrawing::BuildMode, "15"},
       }) {
    EXPECT_FALSE(graph::SpotOf(drawing, store, name)) << name;
  }
  const std::optional<NodeSpot> placed = graph::SpotOf(KnownDrawing::BuildMode, store, "3");
  ASSERT_TRUE(placed);
  // Position 7 is the third column of the second row.
  EXPECT_EQ(placed->centre.x, 273);
  EXPECT_EQ(placed->centre.y, 150);
}

}  // namespace
