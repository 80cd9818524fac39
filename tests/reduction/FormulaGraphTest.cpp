// SPDX-License-Identifier: MIT
#include "reduction/FormulaGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reduction/CnfFormula.h"
#include "support/HiddenEdges.h"

namespace {

// Checks the way from a formula to its graph: ParseFormula feeds ReduceToGraph, and nodes, edges
// and grid positions are compared with expected ones. The nodes are first copied into a plain
// struct with the literal as text, so that the expected values can be written as short lists.
// These comparisons depend on order, so they also fix how nodes and edges are numbered and sorted.
struct NodeSeen {
  int number;
  std::size_t clause;
  std::string literal;
  bool operator==(const NodeSeen&) const = default;
};

struct Reduced {
  std::string formula;
  std::vector<NodeSeen> nodes;
  std::vector<std::pair<int, int>> edges;
};

TEST(FormulaGraph, OneNodePerLiteralAndEdgesUnlessSameClauseOrComplementary) {
  // In the first formula four pairs join different clauses; 0-2 (a, ¬a) and 1-3 (¬b, b) are
  // complementary, which leaves 0-3 and 1-2. In the second, 11 pairs join different clauses, and
  // without 0-3 and 2-4 there are 9. Each edge has its smaller number first.
  const std::vector<Reduced> cases = {
      {"(a ∨ ¬b) ∧ (¬a ∨ b)",
       {{0, 0, "a"}, {1, 0, "¬b"}, {2, 1, "¬a"}, {3, 1, "b"}},
       {{0, 3}, {1, 2}}},
      {"(x1 ∨ x2 ∨ ¬x3) ∧ ¬x1 ∧ (x3 ∨ x2)",
       {{0, 0, "x1"}, {1, 0, "x2"}, {2, 0, "¬x3"}, {3, 1, "¬x1"}, {4, 2, "x3"}, {5, 2, "x2"}},
       {{0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 5}, {3, 4}, {3, 5}}},
  };
  for (const Reduced& c : cases) {
    const reduction::FormulaGraph graph = reduction::ReduceToGraph(
        std::get<reduction::CnfFormula>(reduction::ParseFormula(c.formula)));
    std::vector<NodeSeen> nodes;
    for (const reduction::LiteralNode& node : graph.nodes) {
      nodes.push_back({node.number, node.clause, reduction::LiteralText(node.literal)});
    }
    EXPECT_EQ(nodes, c.nodes) << c.formula;
    EXPECT_EQ(graph.edges, c.edges) << c.formula;
  }
}

// The drawing hides no edge where the grid allows it, and a literal and its
// negation are never seen joined; where it cannot, clause i stands in column i.
// Four clauses still fit; five of three literals each fill every position.
TEST(FormulaGraph, DrawnOnTheGridWithoutAHiddenEdgeWhereItFits) {
  struct Drawn {
    const char* formula;
    bool clean;
  };
  for (const Drawn& d : std::vector<Drawn>{{"(a ∨ ¬b) ∧ (¬a ∨ b)", true},
                                           {"(a ∨ ¬b ∨ c) ∧ (¬a ∨ b) ∧ (¬c ∨ ¬b)", true},
                                           {"(a ∨ b) ∧ (a ∨ ¬b) ∧ (¬a ∨ b) ∧ (¬a ∨ ¬b)", true},
                                           {"(a∨b∨c)∧(¬a∨¬b)∧(b∨¬c)∧(a∨c)", true},
                                           {"(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)", false}}) {
    const reduction::FormulaGraph graph = reduction::ReduceToGraph(
        std::get<reduction::CnfFormula>(reduction::ParseFormula(d.formula)));
    // The flag is compared before it decides whether hidden edges are looked for, so a graph
    // wrongly reported as not clean fails here instead of skipping that check.
    EXPECT_EQ(graph.drawnClean, d.clean) << d.formula;
    std::vector<int> positions;
    for (const reduction::LiteralNode& node : graph.nodes) positions.push_back(node.position);
    if (graph.drawnClean) {
      EXPECT_EQ(testsupport::HiddenEdges(positions, graph.edges), std::vector<std::string>{})
          << d.formula;
    }
  }
}

TEST(FormulaGraph, FifteenLiteralsFillTheFifteenPositions) {
  const reduction::FormulaGraph graph = reduction::ReduceToGraph(std::get<reduction::CnfFormula>(
      reduction::ParseFormula("(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)")));
  std::vector<int> positions;
  for (const reduction::LiteralNode& node : graph.nodes) positions.push_back(node.position);
  // Literal j of clause i lies at i + 5 * j, as the grid has five columns and three rows: node 4
  // is the second literal of the second clause, so 1 + 5 = 6.
  EXPECT_EQ(positions, (std::vector<int>{0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14}));
  // Nothing is complementary: every pair of different clauses, 10 of them, 9 edges each.
  EXPECT_EQ(graph.edges.size(), 90U);
}

}  // namespace
