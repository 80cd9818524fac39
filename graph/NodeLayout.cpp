// SPDX-License-Identifier: MIT
#include "NodeLayout.h"

#include <array>

namespace graph {

namespace {

// Links node names to the places where a drawing shows them, in both directions. SpotOf picks the
// rule for the drawing: the grid drawings go from name to number to grid position to pixel, while
// the built-in picture has its own table of centres. NodeAt goes the other way by asking SpotOf
// about each listed node until an outline holds the point.
constexpr int DiscRadius = 30;
// A name of two digits, centred on the grid point, lies within this circle.
constexpr int NameRadius = 12;

// The node number a drawing writes as this name, if the name is one.
std::optional<int> NumberOf(const std::string& name, int count) {
  // Comparing with the written number, not parsing the name, keeps "07" or "+7" from passing as
  // node 7.
  for (int node = 0; node < count; ++node) {
    if (name == std::to_string(node)) return node;
  }
  return std::nullopt;
}

std::optional<NodeSpot> OnGrid(int position, bool edgesByDrawEdge) {
  // Unplaced nodes carry -1, which must be turned away before GridPointOf uses the position as an
  // index.
  if (position < 0 || position >= PositionCount) return std::nullopt;
  // A grid built here makes the result independent of whether the caller's store has its grid
  // filled.
  GraphStore grid;
  BuildGrid(grid);
  return NodeSpot{GridPointOf(grid, position), DiscRadius, DiscRadius, NameRadius,
                  edgesByDrawEdge ? position : -1};
}

// The places of nodes "0" to "14", as the build mode and a recognised picture keep them.
template <typename Places>
std::optional<NodeSpot> OnPlaces(const Places& places, const std::string& name) {
  const std::optional<int> node = NumberOf(name, PositionCount);
  if (!node) return std::nullopt;
  return OnGrid(places[static_cast<std::size_t>(*node)], true);
}

std::optional<NodeSpot> OnGrid(const std::vector<int>& positions, const std::string& name) {
  const std::optional<int> node = NumberOf(name, static_cast<int>(positions.size()));
  if (!node) return std::nullopt;
  return OnGrid(positions[static_cast<std::size_t>(*node)], false);
}

}  // namespace

const std::vector<int>& Example1Positions() {
  // The index is the node number: node "3" sits at position 6, pixel 172, 150.
  static const std::vector<int> positions{1, 2, 3, 6, 7, 8, 11, 12, 13};
  return positions;
}

const std::vector<int>& Example2Positions() {
  static const std::vector<int> positions{6, 8, 2, 11, 13};
  return positions;
}

// Takes nodes 0 to 8 only, as the tables are indexed unchecked; node 5 gives column 2, row 1, so
// 327, 150.
GridPoint BuiltInCentre(int node) {
  constexpr std::array<int, 3> CentreX{67, 197, 327};
  constexpr std::array<int, 3> CentreY{52, 150, 248};
  return {CentreX[static_cast<std::size_t>(node % 3)], CentreY[static_cast<std::size_t>(node / 3)]};
}

KnownDrawing ExampleDrawing(const ExampleGraph& example, bool fromFile) {
  // Compared by address, so the caller must pass the object ExampleGraph1 returns, not a copy.
  const bool first = &example == &ExampleGraph1();
  if (fromFile) return first ? KnownDrawing::Example1File : KnownDrawing::Example2File;
  return first ? KnownDrawing::BuiltIn : KnownDrawing::None;
}

std::optional<NodeSpot> SpotOf(KnownDrawing drawing, const GraphStore& store,
                               const std::string& name, const GridPlaces& recognised) {
  switch (drawing) {
    case KnownDrawing::None:
      return std::nullopt;
    case KnownDrawing::Example1File:
      return OnGrid(Example1Positions(), name);
    case KnownDrawing::Example2File:
      return OnGrid(Example2Positions(), name);
    case KnownDrawing::BuiltIn: {
      const std::optional<int> node = NumberOf(name, 9);
      if (!node) return std::nullopt;
      return NodeSpot{BuiltInCentre(*node), BuiltInHalfWidth, BuiltInHalfHeight};
    }
    case KnownDrawing::BuildMode:
      return OnPlaces(store.NodePosition, name);
    case KnownDrawing::Recognised:
      return OnPlaces(recognised, name);
  }
  return std::nullopt;
}

std::optional<std::string> NodeAt(KnownDrawing drawing, const GraphStore& store,
                                  const GridPlaces& recognised, GridPoint point) {
  for (const std::string& name : store.NodeList) {
    const std::optional<NodeSpot> spot = SpotOf(drawing, store, name, recognised);
    // Zero half axes would make the divisions below meaningless.
    if (!spot || spot->halfWidth == 0 || spot->halfHeight == 0) continue;
    // Scaling by the half axes turns the ellipse into a unit circle. With half axes 34 and 26, a
    // point 17 right and 13 down gives 0.25 + 0.25, so it is inside. The rim counts too, and where
    // outlines overlap the earlier node in the list wins.
    const double dx = static_cast<double>(point.x - spot->centre.x) / spot->halfWidth;
    const double dy = static_cast<double>(point.y - spot->centre.y) / spot->halfHeight;
    if (dx * dx + dy * dy <= 1.0) return name;
  }
  return std::nullopt;
}

}  // namespace graph
