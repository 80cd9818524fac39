// SPDX-License-Identifier: MIT
#include "CircleLayout.h"

#include <cmath>
#include <numbers>

namespace graph {

// Turns a slot into a point; the quarter turn taken off puts slot 0 on top. Of 4 places, slot 1
// gives (375, 210).
CircleSpot OnCircle(double slot, std::size_t places, double radius) {
  const double middle = CircleDrawingSize / 2;
  const double angle =
      2 * std::numbers::pi * slot / static_cast<double>(places) - std::numbers::pi / 2;
  return {middle + radius * std::cos(angle), middle + radius * std::sin(angle)};
}

}  // namespace graph
