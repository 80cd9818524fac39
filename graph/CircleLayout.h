// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace graph {

// A drawing of its own for a graph the grid cannot show clean: its nodes on a
// circle. Up to 15 of them, no edge's line comes as near as a disc's radius
// to a node it does not end at: the nearest, the node between two next but one,
// stays 14 pixels off.
struct CircleSpot {
  double x = 0;
  double y = 0;
};

inline constexpr double CircleDrawingSize = 420;
inline constexpr double CircleRadius = 165;
inline constexpr double CircleDiscRadius = 13;

// Place slot of places around the drawing's middle, the first at the top,
// going round clockwise, at that distance from the middle.
CircleSpot OnCircle(double slot, std::size_t places, double radius = CircleRadius);

}  // namespace graph
