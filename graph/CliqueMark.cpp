// SPDX-License-Identifier: MIT
#include "CliqueMark.h"

#include <cmath>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "EdgeLine.h"
#include "GraphText.h"

namespace graph {

namespace {

// Turns node names into overlay shapes: a filled spot for each drawn member of a set with bands
// along the edges between them, or one dashed line for a missing edge. Names are first looked up
// in the drawing, and those without a spot drop out before a shape is made. Both kinds of line
// come from the same helper, which follows the grid's own edge drawing where it can and otherwise
// cuts the centre line at the two outlines. The store is only read.
constexpr int Margin = 4;
constexpr int GapWidth = 3;

// The point where the line from the spot's centre towards the other point
// leaves the spot's outline.
GridPoint OnOutline(const NodeSpot& spot, GridPoint towards) {
  const double dx = towards.x - spot.centre.x;
  const double dy = towards.y - spot.centre.y;
  const double a = dx / spot.halfWidth;
  const double b = dy / spot.halfHeight;
  // Dividing by the half axes turns the ellipse into a unit circle, so reach says how many times
  // farther out than the outline the other point lies. With half axes 40 and 20 and a point 80 to
  // the right, reach is 2 and the result lies 40 right of the centre.
  const double reach = std::sqrt(a * a + b * b);
  // A point on or inside the outline yields the centre; this also catches two equal centres, where
  // the division below would be by 0.
  if (reach <= 1.0) return spot.centre;
  return {spot.centre.x + static_cast<int>(std::lround(dx / reach)),
          spot.centre.y + static_cast<int>(std::lround(dy / reach))};
}

// The visible part of the edge between two drawn nodes: as DrawEdge draws it
// on the grid, otherwise the line from centre to centre outside both outlines.
platform::OverlayLine EdgeBand(const NodeSpot& a, const NodeSpot& b) {
  if (a.edgePosition >= 0 && b.edgePosition >= 0 && a.edgePosition != b.edgePosition) {
    // The line depends on the grid's coordinates alone, so a local store with just the grid built
    // will do.
    GraphStore grid;
    BuildGrid(grid);
    const EdgeLine line = DrawnEdgeLine(grid, a.edgePosition, b.edgePosition);
    return {line.from.x, line.from.y, line.to.x, line.to.y};
  }
  const GridPoint from = OnOutline(a, b.centre);
  const GridPoint to = OnOutline(b, a.centre);
  return {from.x, from.y, to.x, to.y};
}

}  // namespace

platform::OverlayLayer CliqueMark(const TextList& members, KnownDrawing drawing,
                                  const GraphStore& store, const GridPlaces& recognised,
                                  const platform::MarkStyle& style) {
  platform::OverlayLayer mark{.colour = style.colour,
                              .lineWidth = style.bandWidth,
                              .dashed = false,
                              .spots = {},
                              .lines = {},
                              .pattern = style.pattern};
  std::vector<NodeSpot> drawn;
  // Filled in step with drawn, so one index means the same member in both.
  std::vector<std::string_view> names;
  for (const std::string& member : members) {
    if (const std::optional<NodeSpot> spot = SpotOf(drawing, store, member, recognised)) {
      drawn.push_back(*spot);
      names.push_back(member);
    }
  }
  // A set checked by hand need not be a clique: only its edges get a band.
  std::set<std::pair<std::string_view, std::string_view>> edges;
  for (const std::string& edge : store.EdgeList) {
    const EdgeEnds ends = SplitEdge(edge);
    // Both directions go in because members may come in either order: the edge 3-7 must also be
    // found for 7 before 3.
    edges.insert({ends.left, ends.right});
    edges.insert({ends.right, ends.left});
  }
  for (std::size_t a = 0; a < drawn.size(); ++a) {
    const NodeSpot& spot = drawn[a];
    mark.spots.push_back({spot.centre.x, spot.centre.y, spot.halfWidth + Margin,
                          spot.halfHeight + Margin, spot.nameRadius, spot.nameRadius});
    for (std::size_t b = a + 1; b < drawn.size(); ++b) {
      if (edges.contains({names[a], names[b]})) mark.lines.push_back(EdgeBand(spot, drawn[b]));
    }
  }
  return mark;
}

platform::OverlayLayer GapMark(const std::string& from, const std::string& to, KnownDrawing drawing,
                               const GraphStore& store, const GridPlaces& recognised,
                               platform::Colour colour) {
  platform::OverlayLayer mark{
      .colour = colour, .lineWidth = GapWidth, .dashed = true, .spots = {}, .lines = {}};
  const std::optional<NodeSpot> a = SpotOf(drawing, store, from, recognised);
  const std::optional<NodeSpot> b = SpotOf(drawing, store, to, recognised);
  if (a && b) mark.lines.push_back(EdgeBand(*a, *b));
  return mark;
}

}  // namespace graph
