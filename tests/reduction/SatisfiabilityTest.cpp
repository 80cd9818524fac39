// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "platform/Random.h"
#include "platform/TextList.h"
#include "reduction/CliqueReading.h"
#include "reduction/CnfFormula.h"
#include "reduction/FormulaGraph.h"
#include "reduction/TruthTable.h"

namespace {

using reduction::ClauseState;
using reduction::CnfFormula;
using reduction::Value;

// Checks that a formula can be satisfied exactly when its graph has a clique with one node per
// clause. Random formulas take two separate ways to that answer, trying all assignments and
// listing the maximal cliques, and each clique that is large enough is read back as an assignment
// and checked against the formula. Small fixed formulas then pin down the clause states and the
// order of the truth table. The text given to Parsed must be readable, as std::get throws on a
// ParseError.
CnfFormula Parsed(const std::string& text) {
  return std::get<CnfFormula>(reduction::ParseFormula(text));
}

// A formula within the grid's limits, written as a student would type it, over
// few variables so that many of them cannot be satisfied.
std::string RandomFormulaText(platform::Random& random) {
  const std::uint32_t variables = 1 + random.Below(4);
  const std::uint32_t clauses = 1 + random.Below(5);
  std::string text;
  for (std::uint32_t c = 0; c < clauses; ++c) {
    if (c > 0) text += " & ";
    text += '(';
    // Literals are drawn independently, so a clause may repeat one or hold both a variable and its
    // negation.
    const std::uint32_t literals = 1 + random.Below(3);
    for (std::uint32_t l = 0; l < literals; ++l) {
      if (l > 0) text += " | ";
      if (random.Below(2) == 1) text += '!';
      // Four variables at most give p, q, r and s, which stay clear of v, the letter the parser
      // reads as "or".
      text += static_cast<char>('p' + random.Below(variables));
    }
    text += ')';
  }
  return text;
}

// Nodes are named by their numbers, so that a clique's members can be turned back into node
// numbers. They are listed apart from the edges because a node may have none: a formula of a
// single clause has no edges, yet each of its nodes is a clique of size 1.
cliques::MaximalCliqueList ListingOf(const reduction::FormulaGraph& graph) {
  platform::TextList nodes;
  platform::TextList edges;
  for (const reduction::LiteralNode& node : graph.nodes) nodes.Add(std::to_string(node.number));
  for (const auto& [a, b] : graph.edges) edges.Add(std::to_string(a) + "-" + std::to_string(b));
  return cliques::MaximalCliqueList(cliques::ReadIdGraph(nodes, edges, edges.Count()));
}

TEST(Satisfiability, SatisfiableExactlyWhenTheGraphHasACliqueOfOneNodePerClause) {
  platform::Random random(2025);
  int satisfiable = 0;
  int unsatisfiable = 0;
  for (int f = 0; f < 300; ++f) {
    const std::string text = RandomFormulaText(random);
    const CnfFormula formula = Parsed(text);
    const reduction::FormulaGraph graph = reduction::ReduceToGraph(formula);
    const cliques::MaximalCliqueList listing = ListingOf(graph);
    const bool bruteForce = reduction::TryAllAssignments(formula).satisfying.has_value();
    // Nodes of the same clause are never joined, so a clique has at most one node per clause and
    // cannot be larger than the number of clauses. Reaching that number means that every clause
    // gives a literal and no two of them contradict each other.
    EXPECT_EQ(bruteForce, listing.LargestSize() == formula.clauses.size()) << text;
    (bruteForce ? satisfiable : unsatisfiable) += 1;
    for (std::size_t i = 0; i < listing.Count(); ++i) {
      const platform::TextList members = listing.Members(i);
      // A maximal clique can still be too small, when no further node fits although some clause
      // has no node in it. Such a clique says nothing about the whole formula.
      if (members.Count() != formula.clauses.size()) continue;
      std::vector<int> numbers;
      for (const std::string& name : members) numbers.push_back(std::stoi(name));
      const auto assignment = reduction::AssignmentOfNodes(formula, graph, numbers);
      ASSERT_TRUE(assignment.has_value()) << text << " " << listing.Text(i);
      for (const reduction::ClauseCheck& check : reduction::CheckClauses(formula, *assignment))
        EXPECT_EQ(check.state, ClauseState::Satisfied) << text << " " << listing.Text(i);
      // The free variables may take any value: all of them false, for one.
      reduction::AssignmentBits bits = 0;
      // Only True sets a bit, so Free becomes false like False: True, Free, True gives bits 0 and
      // 2, which is 5.
      for (std::size_t v = 0; v < assignment->size(); ++v) {
        if ((*assignment)[v] == Value::True) bits |= 1U << v;
      }
      EXPECT_FALSE(reduction::FirstFalseClause(formula, bits).has_value())
          << text << " " << listing.Text(i);
    }
  }
  // Both answers occur often enough to be tried.
  EXPECT_GT(satisfiable, 50);
  EXPECT_GT(unsatisfiable, 50);
}

TEST(Satisfiability, ReadsTheAssignmentOfSomeNodesAndChecksClauseByClause) {
  const CnfFormula formula = Parsed("(a ∨ ¬b) ∧ (b ∨ c) ∧ (¬a ∨ ¬c) ∧ (¬a)");
  const reduction::FormulaGraph graph = reduction::ReduceToGraph(formula);
  // Node 0 is a, node 3 is c: a true, c true, b free.
  const auto assignment = reduction::AssignmentOfNodes(formula, graph, {0, 3});
  ASSERT_TRUE(assignment.has_value());
  // The values follow the order of the variables in the formula, a, b, c. No chosen node speaks of
  // b, so it stays free.
  EXPECT_EQ(*assignment, (reduction::Assignment{Value::True, Value::Free, Value::True}));
  const std::vector<reduction::ClauseCheck> checks = reduction::CheckClauses(formula, *assignment);
  ASSERT_EQ(checks.size(), 4U);
  EXPECT_EQ(checks[0].state, ClauseState::Satisfied);
  // trueLiteral counts within the clause, not over all nodes: a is literal 0 of the first clause,
  // and c is literal 1 of the second.
  EXPECT_EQ(checks[0].trueLiteral, 0U);
  EXPECT_EQ(checks[1].state, ClauseState::Satisfied);
  EXPECT_EQ(checks[1].trueLiteral, 1U);
  // With a and c both true, ¬a and ¬c are both false. A clause is falsified only when no literal
  // in it is true or still free.
  EXPECT_EQ(checks[2].state, ClauseState::Falsified);
  EXPECT_EQ(checks[3].state, ClauseState::Falsified);
  // b alone leaves the first clause to a.
  const auto onlyB = reduction::AssignmentOfNodes(formula, graph, {2});
  ASSERT_TRUE(onlyB.has_value());
  // Node 2 makes b true, so ¬b is false, but a is still free and could satisfy the clause.
  EXPECT_EQ(reduction::CheckClauses(formula, *onlyB)[0].state, ClauseState::Open);
  // a and ¬a together, or a node the graph lacks, give no assignment.
  EXPECT_FALSE(reduction::AssignmentOfNodes(formula, graph, {0, 4}).has_value());
  // The formula has seven literals, so the nodes run from 0 to 6 and 7 is the first number past
  // them.
  EXPECT_FALSE(reduction::AssignmentOfNodes(formula, graph, {0, 7}).has_value());
}

// In school order, a b = 00, 01, 10, 11; bit i of an assignment is variable i.
TEST(Satisfiability, TruthTableNamesTheFirstFalseClauseOfEveryAssignment) {
  const CnfFormula formula = Parsed("(a ∨ b) ∧ ¬a");
  const std::vector<reduction::TruthRow> rows = reduction::TruthTable(formula);
  ASSERT_EQ(rows.size(), 4U);
  std::vector<reduction::AssignmentBits> order;
  for (const reduction::TruthRow& row : rows) order.push_back(row.bits);
  // The first variable changes slowest in the rows but is the lowest bit: the second row, a false
  // and b true, is 2, and the third, a true and b false, is 1.
  EXPECT_EQ(order, (std::vector<reduction::AssignmentBits>{0, 2, 1, 3}));
  EXPECT_EQ(rows[0].falseClause, std::optional<std::size_t>(0));
  EXPECT_EQ(rows[1].falseClause, std::nullopt);
  EXPECT_EQ(rows[2].falseClause, std::optional<std::size_t>(1));
  EXPECT_EQ(rows[3].falseClause, std::optional<std::size_t>(1));
  const reduction::AssignmentSearch search = reduction::TryAllAssignments(formula);
  EXPECT_EQ(search.satisfying, std::optional<reduction::AssignmentBits>(2));
  // The search goes in the order of the rows and stops at the first hit: 00 fails, 01 satisfies.
  EXPECT_EQ(search.tried, 2U);
  const reduction::AssignmentSearch none = reduction::TryAllAssignments(Parsed("a ∧ ¬a ∧ (b ∨ c)"));
  EXPECT_EQ(none.satisfying, std::nullopt);
  // Without a hit all 2 * 2 * 2 assignments of a, b and c are tried.
  EXPECT_EQ(none.tried, 8U);
}

}  // namespace
