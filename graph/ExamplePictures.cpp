// SPDX-License-Identifier: MIT
#include "ExamplePictures.h"

#include <string>
#include <vector>

#include "Drawing.h"
#include "ExampleGraphs.h"
#include "GraphText.h"
#include "Grid.h"
#include "NodeLayout.h"

namespace graph {

namespace {

// Every edge as a line from centre to centre; centreOf gives a node's point.
template <typename CentreOf>
void DrawEdgeLines(platform::Canvas& canvas, const ExampleGraph& example, CentreOf centreOf) {
  for (const std::string& edge : example.edges) {
    const EdgeEnds ends = SplitEdge(edge);
    // The ends are views into the edge text, while centreOf takes a string, hence the copies.
    const GridPoint from = centreOf(std::string(ends.left));
    const GridPoint to = centreOf(std::string(ends.right));
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  }
}

// A node's position is found in two ways: by the number in an edge's end and by the index in the
// node list. They agree only while the example lists its names as 0, 1, 2 and so on, and positions
// needs an entry for each node.
platform::Picture DrawOnGrid(const ExampleGraph& example, const std::vector<int>& positions,
                             const std::string& title) {
  GraphStore store;
  // Must come before the drawing, which looks up grid points in this store. The example's names
  // and edges are not put into it.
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
  const auto centreOf = [](const std::string& name) { return BuiltInCentre(TextToInt(name)); };
  platform::Picture picture(394, 300);
  platform::Canvas canvas = picture.GetCanvas();
  const ExampleGraph& example = ExampleGraph1();
  // The lines go first, so that the ellipses and names are drawn over them.
  DrawEdgeLines(canvas, example, centreOf);
  // Set before the loop, because the text measures used for centring depend on the font size.
  canvas.SetFontSize(32);
  for (const std::string& name : example.nodes) {
    const GridPoint centre = centreOf(name);
    canvas.Ellipse(centre.x - BuiltInHalfWidth, centre.y - BuiltInHalfHeight,
                   centre.x + BuiltInHalfWidth, centre.y + BuiltInHalfHeight);
    // Half the text's size is taken off the centre: a name 18 wide around x = 100 starts at 91.
    canvas.TextOut(centre.x - canvas.TextWidth(name) / 2, centre.y - canvas.TextHeight() / 2, name);
  }
  return picture;
}

platform::Picture ExampleGraph1Picture() {
  return DrawOnGrid(ExampleGraph1(), Example1Positions(), "Beispiel-Graph (1): 9 Knoten");
}

platform::Picture ExampleGraph2Picture() {
  return DrawOnGrid(ExampleGraph2(), Example2Positions(), "Beispiel-Graph (2): 5 Knoten");
}

}  // namespace graph
