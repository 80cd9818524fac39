// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ExampleGraphs.h"
#include "GraphStore.h"
#include "Grid.h"
#include "GridPlaces.h"

namespace graph {

// Where a drawn node lies: the centre of its outline and the outline's half axes.
struct NodeSpot {
  GridPoint centre;
  int halfWidth = 0;
  int halfHeight = 0;
  // How far from the centre the red name reaches; 0 where the name is black.
  int nameRadius = 0;
  // The node's grid position where DrawEdge draws its edges; -1 where the
  // edges run from centre to centre under the outlines.
  int edgePosition = -1;
};

// The drawings whose node places the program knows.
enum class KnownDrawing {
  None,          // an imported picture, a blank one, or no picture at all
  Example1File,  // "beispiel-graph_01.bmp" as the build draws it
  Example2File,  // "beispiel-graph_02.bmp" as the build draws it
  BuiltIn,       // the built-in picture of example graph 1
  BuildMode,     // the grid, with the nodes placed on it by hand
  Recognised,    // an imported picture the programs drew, its nodes found on the grid
};

// Grid positions of the nodes "0", "1", ... of each example graph in its picture file.
const std::vector<int>& Example1Positions();
const std::vector<int>& Example2Positions();

// The built-in picture: nodes "0" to "8" in three rows of three ellipses.
inline constexpr int BuiltInHalfWidth = 34;
inline constexpr int BuiltInHalfHeight = 26;
GridPoint BuiltInCentre(int node);

// The drawing an example graph's picture file gives, or its fallback when the
// file cannot be read: the built-in picture for graph 1, a blank one for graph 2.
KnownDrawing ExampleDrawing(const ExampleGraph& example, bool fromFile);

// Where the drawing shows the node of that name; none when it is not drawn. A
// recognised drawing shows the nodes on the places found on it.
std::optional<NodeSpot> SpotOf(KnownDrawing drawing, const GraphStore& store,
                               const std::string& name,
                               const GridPlaces& recognised = NoGridPlaces());

// The node whose outline holds the point, if the drawing shows one there.
std::optional<std::string> NodeAt(KnownDrawing drawing, const GraphStore& store,
                                  const GridPlaces& recognised, GridPoint point);

}  // namespace graph
