// SPDX-License-Identifier: MIT
#include "ExamplePictures.h"

#include <array>
#include <string>
#include <vector>

#include "Drawing.h"
#include "ExampleGraphs.h"
#include "GraphText.h"
#include "Grid.h"

namespace graph {

namespace {

// Grid positions of the nodes "0", "1", ... of each example graph in its file.
const std::vector<int> Graph1Positions{1, 2, 3, 6, 7, 8, 11, 12, 13};
const std::vector<int> Graph2Positions{6, 8, 2, 11, 13};

// Every edge as a line from centre to centre; centreOf gives a node's point.
template <typename CentreOf>
void DrawEdgeLines(platform::Canvas& canvas, const ExampleGraph& example, CentreOf centreOf) {
  for (const std::string& edge : example.edges) {
    const EdgeEnds ends = SplitEdge(edge);
    const GridPoint from = centreOf(std::string(ends.left));
    const GridPoint to = centreOf(std::string(ends.right));
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  }
}

platform::Picture DrawOnGrid(const ExampleGraph& example, const std::vector<int>& positions,
                             const std::string& title) {
  GraphStore store;
  BuildGrid(store);
  platform::Picture picture = BlankSurface(true);
  platform::Canvas canvas = picture.GetCanvas();
  canvas.TextOut(8, 6, title);
  const auto pointOf = [&](const std::string& name) {
    return GridPointOf(store, positions[static_cast<std::size_t>(TextToInt(name))]);
  };
  // Centre to centre, so that the discs drawn over them cut every line at their rim.
  DrawEdgeLines(canvas, example, pointOf);
  for (std::size_t node = 0; node < example.nodes.Count(); ++node) {
    DrawNode(store, canvas, positions[node], example.nodes[node]);
  }
  return picture;
}

}  // namespace

platform::Picture BuiltInPicture() {
  constexpr std::array<int, 3> CentreX{67, 197, 327};
  constexpr std::array<int, 3> CentreY{52, 150, 248};
  constexpr int HalfWidth = 34;
  constexpr int HalfHeight = 26;
  const auto centreOf = [&](const std::string& name) {
    const int node = TextToInt(name);
    return GridPoint{CentreX[static_cast<std::size_t>(node % 3)],
                     CentreY[static_cast<std::size_t>(node / 3)]};
  };
  platform::Picture picture(394, 300);
  platform::Canvas canvas = picture.GetCanvas();
  const ExampleGraph& example = ExampleGraph1();
  DrawEdgeLines(canvas, example, centreOf);
  canvas.SetFontSize(32);
  for (const std::string& name : example.nodes) {
    const GridPoint centre = centreOf(name);
    canvas.Ellipse(centre.x - HalfWidth, centre.y - HalfHeight, centre.x + HalfWidth,
                   centre.y + HalfHeight);
    canvas.TextOut(centre.x - canvas.TextWidth(name) / 2, centre.y - canvas.TextHeight(name) / 2,
                   name);
  }
  return picture;
}

platform::Picture ExampleGraph1Picture() {
  return DrawOnGrid(ExampleGraph1(), Graph1Positions, "Beispiel-Graph (1): 9 Knoten");
}

platform::Picture ExampleGraph2Picture() {
  return DrawOnGrid(ExampleGraph2(), Graph2Positions, "Beispiel-Graph (2): 5 Knoten");
}

}  // namespace graph
