// SPDX-License-Identifier: MIT
#include "FormulaCircle.h"

namespace reduction {

namespace {

// The place on the circle of each node and of the free place after each clause.
std::size_t Places(const FormulaGraph& graph) {
  // Clause numbers count from 0, so the last one plus 1 is the number of free places. For (a ∨ b)
  // ∧ c that is 3 + 1 + 1 = 5. An empty graph must not reach back().
  return graph.nodes.empty() ? 1 : graph.nodes.size() + graph.nodes.back().clause + 1;
}

double SlotOf(const FormulaGraph& graph, std::size_t node) {
  // One free place was passed per earlier clause: in (a ∨ b) ∧ c the nodes stand at 0, 1 and 3.
  return static_cast<double>(node + graph.nodes[node].clause);
}

}  // namespace

std::vector<CircleSpot> CircleSpots(const FormulaGraph& graph) {
  std::vector<CircleSpot> spots;
  for (std::size_t node = 0; node < graph.nodes.size(); ++node)
    spots.push_back(graph::OnCircle(SlotOf(graph, node), Places(graph)));
  return spots;
}

CircleSpot ClauseLabelSpot(const FormulaGraph& graph, std::size_t clause) {
  // Slots are never negative, so -1 means no node of the clause was met yet.
  double first = -1;
  double last = 0;
  for (std::size_t node = 0; node < graph.nodes.size(); ++node) {
    if (graph.nodes[node].clause != clause) continue;
    if (first < 0) first = SlotOf(graph, node);
    last = SlotOf(graph, node);
  }
  return graph::OnCircle((first + last) / 2, Places(graph),
                         graph::CircleRadius + 2.2 * graph::CircleDiscRadius);
}

}  // namespace reduction
