// SPDX-License-Identifier: MIT
#include "reduction/FormulaGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reduction/CnfFormula.h"

namespace {

// Checks the graph that ReduceToGraph builds from a parsed formula: its nodes, their places in the
// grid and its edges. Nodes are numbered through the formula from left to right. The position is
// five times the literal's index in its clause plus the clause's index, so the second literal of
// clause 2 gets 5 * 1 + 2 = 7. The graph's nodes are copied into NodeSeen, which compares and
// holds the literal as text.
struct NodeSeen {
  int number;
  int position;
  std::size_t clause;
  std::string literal;
  bool operator==(const NodeSeen&) const = default;
};

struct Reduced {
  std::string formula;
  std::vector<NodeSeen> nodes;
  // Smaller number first and in ascending order; the vectors are compared element by element, so
  // the order counts.
  std::vector<std::pair<int, int>> edges;
};

TEST(FormulaGraph, OneNodePerLiteralInItsClausesColumnAndEdgesUnlessSameClauseOrComplementary) {
  // In the second formula 11 pairs of nodes lie in different clauses. The pairs 0-3 and 2-4 are
  // complementary, which leaves 9 edges.
  const std::vector<Reduced> cases = {
      {"(a ∨ ¬b) ∧ (¬a ∨ b)",
       {{0, 0, 0, "a"}, {1, 5, 0, "¬b"}, {2, 1, 1, "¬a"}, {3, 6, 1, "b"}},
       {{0, 3}, {1, 2}}},
      {"(x1 ∨ x2 ∨ ¬x3) ∧ ¬x1 ∧ (x3 ∨ x2)",
       {{0, 0, 0, "x1"},
        {1, 5, 0, "x2"},
        {2, 10, 0, "¬x3"},
        {3, 1, 1, "¬x1"},
        {4, 2, 2, "x3"},
        {5, 7, 2, "x2"}},
       {{0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 5}, {3, 4}, {3, 5}}},
  };
  for (const Reduced& c : cases) {
    const reduction::FormulaGraph graph = reduction::ReduceToGraph(
        std::get<reduction::CnfFormula>(reduction::ParseFormula(c.formula)));
    std::vector<NodeSeen> nodes;
    for (const reduction::LiteralNode& node : graph.nodes) {
      nodes.push_back(
          {node.number, node.position, node.clause, reduction::LiteralText(node.literal)});
    }
    EXPECT_EQ(nodes, c.nodes) << c.formula;
    EXPECT_EQ(graph.edges, c.edges) << c.formula;
  }
}

TEST(FormulaGraph, FifteenLiteralsFillTheFifteenPositions) {
  const reduction::FormulaGraph graph = reduction::ReduceToGraph(std::get<reduction::CnfFormula>(
      reduction::ParseFormula("(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)")));
  std::vector<int> positions;
  for (const reduction::LiteralNode& node : graph.nodes) positions.push_back(node.position);
  // Three literals in each of five clauses use every position from 0 to 14 once.
  EXPECT_EQ(positions, (std::vector<int>{0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14}));
  // Nothing is complementary: every pair of different clauses, 10 of them, 9 edges each.
  EXPECT_EQ(graph.edges.size(), 90U);
}

}  // namespace
