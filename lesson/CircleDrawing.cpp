// SPDX-License-Identifier: MIT
#include "CircleDrawing.h"

#include <cmath>
#include <numbers>

#include "graph/Drawing.h"
#include "graph/GraphText.h"
#include "platform/Colours.h"

namespace lesson {

namespace {

// Spreads a graph's nodes evenly round a circle in the middle of the drawing surface and paints
// the result into a picture. CirclePlaces turns a node count into centres, and CircleDrawing pairs
// them with NodeList by index, so a node's place in that list decides where its disc goes. Edges
// are painted first and discs after them, because the lines run right to the centres.
constexpr int CircleRadius = 130;

}  // namespace

std::vector<graph::GridPoint> CirclePlaces(std::size_t n) {
  std::vector<graph::GridPoint> places;
  for (std::size_t i = 0; i < n; ++i) {
    // The quarter turn taken off puts disc 0 at the top; y grows downwards, so rising angles run
    // clockwise. With n = 4 the discs land at top, right, bottom and left. For n = 0 the loop
    // never reaches the division.
    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) -
                         std::numbers::pi / 2;
    places.push_back(
        {graph::SurfaceWidth / 2 + static_cast<int>(std::lround(CircleRadius * std::cos(angle))),
         graph::SurfaceHeight / 2 + static_cast<int>(std::lround(CircleRadius * std::sin(angle)))});
  }
  return places;
}

platform::Picture CircleDrawing(const graph::GraphStore& store) {
  platform::Picture picture = graph::BlankSurface(true);
  platform::Canvas canvas = picture.GetCanvas();
  const std::vector<graph::GridPoint> places = CirclePlaces(store.NodeList.Count());
  for (const std::string& edge : store.EdgeList) {
    const graph::EdgeEnds ends = graph::SplitEdge(edge);
    const int left = store.NodeList.IndexOf(ends.left);
    const int right = store.NodeList.IndexOf(ends.right);
    // A negative index means the name is not in NodeList and would become a huge subscript below;
    // an edge from a node to itself has no line to draw.
    if (left < 0 || right < 0 || left == right) continue;
    const graph::GridPoint from = places[static_cast<std::size_t>(left)];
    const graph::GridPoint to = places[static_cast<std::size_t>(right)];
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const graph::GridPoint centre = places[i];
    const std::string& name = store.NodeList[i];
    canvas.Ellipse(centre.x - CircleDiscRadius, centre.y - CircleDiscRadius,
                   centre.x + CircleDiscRadius + 1, centre.y + CircleDiscRadius + 1);
    canvas.SetFontColour(platform::clRed);
    canvas.TextOut(centre.x - canvas.TextWidth(name) / 2, centre.y - canvas.TextHeight() / 2, name);
    canvas.SetFontColour(platform::clBlack);
  }
  return picture;
}

}  // namespace lesson
