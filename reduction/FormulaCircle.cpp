// SPDX-License-Identifier: MIT
#include "FormulaCircle.h"

#include <cmath>
#include <numbers>

namespace reduction {

namespace {

// The place on the circle of each node and of the free place after each clause.
std::size_t Places(const FormulaGraph& graph) {
  return graph.nodes.empty() ? 1 : graph.nodes.size() + graph.nodes.back().clause + 1;
}

double SlotOf(const FormulaGraph& graph, std::size_t node) {
  return static_cast<double>(node + graph.nodes[node].clause);
}

CircleSpot OnCircle(double slot, std::size_t places, double radius) {
  const double middle = CircleDrawingSize / 2;
  // The first place at the top, going round clockwise.
  const double angle =
      2 * std::numbers::pi * slot / static_cast<double>(places) - std::numbers::pi / 2;
  return {middle + radius * std::cos(angle), middle + radius * std::sin(angle)};
}

}  // namespace

std::vector<CircleSpot> CircleSpots(const FormulaGraph& graph) {
  std::vector<CircleSpot> spots;
  for (std::size_t node = 0; node < graph.nodes.size(); ++node)
    spots.push_back(OnCircle(SlotOf(graph, node), Places(graph), CircleRadius));
  return spots;
}

CircleSpot ClauseLabelSpot(const FormulaGraph& graph, std::size_t clause) {
  double first = -1;
  double last = 0;
  for (std::size_t node = 0; node < graph.nodes.size(); ++node) {
    if (graph.nodes[node].clause != clause) continue;
    if (first < 0) first = SlotOf(graph, node);
    last = SlotOf(graph, node);
  }
  return OnCircle((first + last) / 2, Places(graph), CircleRadius + 2.2 * CircleDiscRadius);
}

}  // namespace reduction
