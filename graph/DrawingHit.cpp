// SPDX-License-Identifier: MIT
#include "DrawingHit.h"

#include <algorithm>
#include <cmath>

#include "GraphText.h"
#include "Grid.h"

namespace graph {

namespace {

// Finds the node or edge that belongs to a pixel, a grid position or a pair of node numbers. The
// lookups try node numbers upwards from 0 or edges in list order and return the first match or
// nothing. PlacedPosition decides which nodes count as placed, except in EdgeBetween, which
// compares only the texts of the edges.
constexpr int DiscRadius = 30;
// Near enough to a one-pixel line for a pointer to mean it.
constexpr double LineReach = 4.0;

// The grid position of the node of that name, if it was placed by hand.
std::optional<int> PlacedPosition(const GraphStore& store, std::string_view name) {
  const std::string text(name);
  if (text.empty() || store.NodeList.IndexOf(text) < 0) return std::nullopt;
  const int number = TextToInt(text);
  // The range check guards the index below. Writing the number out again refuses other spellings:
  // if "07" reads as 7, it comes back as "7" and differs.
  if (number < 0 || number >= PositionCount || std::to_string(number) != text) return std::nullopt;
  const int position = store.NodePosition[static_cast<std::size_t>(number)];
  if (position < 0) return std::nullopt;
  return position;
}

int Towards(int a, int b) {
  return (a < b) - (a > b);
}

double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  // The nearest point's place along the segment, held between 0 and 1 so that points past an end
  // are measured to that end. For (0,0) to (10,0) and the point (13,4), 1.3 becomes 1 and the
  // distance is 5. A segment of no length takes 0 to avoid dividing by zero.
  const double t =
      length2 == 0.0 ? 0.0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / length2, 0.0, 1.0);
  const double ex = x1 + t * dx - px;
  const double ey = y1 + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

std::optional<int> NodeAt(const GraphStore& store, int x, int y) {
  for (int number = 0; number < PositionCount; ++number) {
    const std::optional<int> position = PlacedPosition(store, std::to_string(number));
    if (!position) continue;
    const GridPoint centre = GridPointOf(store, *position);
    const int dx = x - centre.x;
    const int dy = y - centre.y;
    // Comparing squares needs no root, and the rim counts as inside: offsets of 18 and 24 give
    // exactly 900.
    if (dx * dx + dy * dy <= DiscRadius * DiscRadius) return number;
  }
  return std::nullopt;
}

std::optional<std::string> EdgeAt(const GraphStore& store, int x, int y) {
  for (std::size_t i = 0; i < store.EdgeList.Count(); ++i) {
    const EdgeEnds ends = SplitEdge(store.EdgeList[i]);
    const std::optional<int> from = PlacedPosition(store, ends.left);
    const std::optional<int> to = PlacedPosition(store, ends.right);
    if (!from || !to || *from == *to) continue;
    // The line's ends as the drawing puts them, on the discs' rims or corners.
    const int rowStep = Towards(*from / 5, *to / 5);
    // Positions run five to a row: from 7 to 11 the row rises and the column falls, so the steps
    // are 1 and -1.
    const int columnStep = Towards(*from % 5, *to % 5);
    const GridPoint a = GridPointOf(store, *from);
    const GridPoint b = GridPointOf(store, *to);
    if (DistanceToSegment(x, y, a.x + 30 * columnStep, a.y + 30 * rowStep, b.x - 30 * columnStep,
                          b.y - 30 * rowStep) <= LineReach) {
      return store.EdgeList[i];
    }
  }
  return std::nullopt;
}

std::optional<int> NodeOnPosition(const GraphStore& store, int position) {
  for (int number = 0; number < PositionCount; ++number) {
    // An empty optional equals no number, so an unplaced node cannot match, even for a negative
    // position.
    if (PlacedPosition(store, std::to_string(number)) == position) return number;
  }
  return std::nullopt;
}

std::optional<std::string> EdgeBetween(const GraphStore& store, int first, int second) {
  const std::string a = std::to_string(first);
  const std::string b = std::to_string(second);
  for (const std::string& edge : store.EdgeList) {
    const EdgeEnds ends = SplitEdge(edge);
    if ((ends.left == a && ends.right == b) || (ends.left == b && ends.right == a)) return edge;
  }
  return std::nullopt;
}

}  // namespace graph
