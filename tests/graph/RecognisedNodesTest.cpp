// SPDX-License-Identifier: MIT
#include "graph/RecognisedNodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "graph/Drawing.h"
#include "graph/Editing.h"
#include "graph/ExamplePictures.h"
#include "graph/Grid.h"
#include "support/TempFolder.h"

namespace {

using graph::GridPlaces;

// Checks that RecogniseNodes can tell from the pixels alone which node stands on which grid
// position. A Built describes a graph, Exported draws it with the editing tools and sends it
// through a bitmap file, and PlacesOf gives the result to expect. The other tests draw straight
// onto a surface what must not be recognised, or only in part. A GridPlaces is indexed by node
// number and holds positions.
struct Built {
  std::vector<int> positions;  // node i on positions[i]
  // Pairs of node numbers, not of positions: with positions {0, 2, 1, 12}, the edge {0, 3} runs
  // from position 0 to position 12.
  std::vector<std::pair<int, int>> edges;
  bool eraseFreeLabels = true;
};

// The picture as the editing tools draw it, framed as in klikan or not as in
// klikbau, after it went through a bitmap file.
platform::Picture Exported(const Built& built, bool framed) {
  graph::GraphStore store;
  // AddNode is given just a position, so the grid and an empty occupancy have to be in the store
  // first.
  graph::BuildGrid(store);
  graph::ResetOccupancy(store);
  platform::Picture picture = graph::BlankSurface(framed);
  platform::Canvas canvas = picture.GetCanvas();
  graph::DrawPositionLabels(store, canvas);
  // Nodes are numbered in the order they are added, which is what makes positions[i] the place of
  // node i.
  for (int position : built.positions) graph::AddNode(store, canvas, position);
  // Has to follow the last AddNode, since a position counts as free only while no node stands on
  // it.
  if (built.eraseFreeLabels) graph::DeleteFreePositions(store, canvas);
  for (const auto& [first, second] : built.edges) graph::AddEdge(store, canvas, first, second);
  const testsupport::TempFolder folder;
  const std::string file = folder.Path("graph.bmp");
  EXPECT_TRUE(picture.SaveToBitmap(file));
  std::optional<platform::Picture> loaded = platform::Picture::LoadFromFile(file);
  EXPECT_TRUE(loaded);
  // If loading fails, the test is already marked as failed, and the drawn picture is returned so
  // that the caller still has one to work with.
  return loaded ? std::move(*loaded) : picture;
}

GridPlaces PlacesOf(const std::vector<int>& positions) {
  // Nodes beyond the list stay without a place, so a node recognised by mistake also breaks the
  // comparison.
  GridPlaces places = graph::NoGridPlaces();
  for (std::size_t node = 0; node < positions.size(); ++node) {
    places[node] = positions[node];
  }
  return places;
}

std::vector<std::pair<int, int>> EveryEdge(int nodes) {
  std::vector<std::pair<int, int>> edges;
  for (int a = 0; a < nodes; ++a) {
    // Starting at a + 1 gives each pair once and no loops: 15 nodes make 15 * 14 / 2 = 105 edges.
    for (int b = a + 1; b < nodes; ++b) edges.emplace_back(a, b);
  }
  return edges;
}

TEST(RecognisedNodes, FindsEveryNodeTheProgramsDrew) {
  const std::vector<std::pair<const char*, Built>> cases{
      // Lines that cross the disc on 1 (0-2), run through the centre of 6 (0-12)
      // and of 7 (2-12); the labels of the free positions left standing.
      {"edges over other discs", {{0, 2, 1, 12, 6, 7}, {{0, 1}, {0, 3}, {1, 3}, {0, 5}}, false}},
      {"every position, every edge",
       {{4, 3, 2, 1, 0, 9, 8, 7, 6, 5, 14, 13, 12, 11, 10}, EveryEdge(15), true}},
      {"one node", {{13}, {}, true}},
  };
  for (const auto& [what, built] : cases) {
    for (const bool framed : {true, false}) {
      EXPECT_EQ(graph::RecogniseNodes(Exported(built, framed)), PlacesOf(built.positions))
          << what << (framed ? " in klikan" : " in klikbau");
    }
  }
}

TEST(RecognisedNodes, FindsNoneOnPicturesTheyDidNotDraw) {
  // The discs one pixel off the grid, each with a name of its own.
  platform::Picture shifted = graph::BlankSurface(true);
  {
    graph::GraphStore grid;
    graph::BuildGrid(grid);
    graph::GraphStore store;
    for (std::size_t p = 0; p < grid.GridX.Count(); ++p) {
      // Only x moves, from 71 to 72 in the first column; the rows stay where the grid has them.
      store.GridX.Add(std::to_string(graph::TextToInt(grid.GridX[p]) + 1));
      store.GridY.Add(grid.GridY[p]);
    }
    platform::Canvas canvas = shifted.GetCanvas();
    for (int p = 0; p < graph::PositionCount; ++p)
      graph::DrawNode(store, canvas, p, std::to_string(p));
  }
  // The names in black.
  platform::Picture black = graph::BlankSurface(false);
  {
    graph::GraphStore store;
    graph::BuildGrid(store);
    platform::Canvas canvas = black.GetCanvas();
    const graph::GridPoint point = graph::GridPointOf(store, 7);
    // Position 7 is centred on (273, 150), so the box of the disc runs from 243 to 303 across and
    // from 120 to 180 down.
    canvas.Ellipse(point.x - 30, point.y - 30, point.x + 30, point.y + 30);
    canvas.TextOut(point.x - canvas.TextWidth("1") / 2, point.y - canvas.TextHeight() / 2, "1");
  }
  platform::Picture labelsOnly = graph::BlankSurface(true);
  {
    graph::GraphStore store;
    graph::BuildGrid(store);
    platform::Canvas canvas = labelsOnly.GetCanvas();
    // No node is added, so the labels stand on the positions without any disc.
    graph::DrawPositionLabels(store, canvas);
  }
  const std::vector<std::pair<const char*, platform::Picture>> pictures{
      {"the built-in picture", graph::BuiltInPicture()},
      {"discs off the grid", shifted},
      {"names in black", black},
      {"labels only", labelsOnly},
      {"too small", platform::Picture(100, 80)},
  };
  // The 100 by 80 picture is smaller than the grid, which reaches to x = 475 and y = 240; of the
  // centres only that of position 0, at (71, 60), lies inside it.
  for (const auto& [what, picture] : pictures) {
    EXPECT_FALSE(graph::AnyPlace(graph::RecogniseNodes(picture))) << what;
  }
}

TEST(RecognisedNodes, ANumberShownTwiceIsKnownNowhere) {
  platform::Picture picture = graph::BlankSurface(false);
  graph::GraphStore store;
  graph::BuildGrid(store);
  platform::Canvas canvas = picture.GetCanvas();
  graph::DrawNode(store, canvas, 0, "5");
  // The same number on positions 0 and 8 leaves no way to choose between them, so entry 5 is
  // expected to stay without a place.
  graph::DrawNode(store, canvas, 8, "5");
  graph::DrawNode(store, canvas, 9, "2");
  GridPlaces expected = graph::NoGridPlaces();
  // The doubled number must not spoil the others: node 2 is still found on position 9.
  expected[2] = 9;
  EXPECT_EQ(graph::RecogniseNodes(picture), expected);
}

}  // namespace
