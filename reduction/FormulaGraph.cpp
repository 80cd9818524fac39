// SPDX-License-Identifier: MIT
#include "FormulaGraph.h"

#include "graph/CleanPlacement.h"

namespace reduction {

namespace {

// As many columns as MaxClauses; a sixth clause would run over into the next row's first column.
constexpr int GridColumns = 5;

bool Complementary(const Literal& a, const Literal& b) {
  return a.variable == b.variable && a.negated != b.negated;
}

}  // namespace

FormulaGraph ReduceToGraph(const CnfFormula& formula) {
  FormulaGraph graph;
  for (std::size_t c = 0; c < formula.clauses.size(); ++c) {
    for (std::size_t row = 0; row < formula.clauses[c].size(); ++row) {
      // The number is the size before the push, so it equals the node's index. The second literal
      // of the third clause gets position 1 * 5 + 2 = 7.
      graph.nodes.push_back({.number = static_cast<int>(graph.nodes.size()),
                             .position = static_cast<int>(row) * GridColumns + static_cast<int>(c),
                             .clause = c,
                             .literal = formula.clauses[c][row]});
    }
  }
  for (const LiteralNode& a : graph.nodes) {
    for (const LiteralNode& b : graph.nodes) {
      // Taking only the larger b gives each pair once, and the two loops in number order leave the
      // edges ascending.
      if (b.number <= a.number || a.clause == b.clause || Complementary(a.literal, b.literal))
        continue;
      graph.edges.emplace_back(a.number, b.number);
    }
  }
  // The placement depends on the edges, so they must be complete by now.
  const graph::Placement placement =
      graph::ReadablePlacement(static_cast<int>(graph.nodes.size()), graph.edges);
  graph.drawnClean = placement.clean;
  // Otherwise the column positions set above stay.
  if (placement.clean) {
    for (LiteralNode& node : graph.nodes)
      node.position = placement.positions[static_cast<std::size_t>(node.number)];
  }
  return graph;
}

}  // namespace reduction
