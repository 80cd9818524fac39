// SPDX-License-Identifier: MIT
#include "TruthTable.h"

#include <algorithm>

namespace reduction {

namespace {

// Evaluates a formula under full assignments packed into bits, by brute force. Both searches count
// upwards from zero and ask FirstFalseClause about each number, which in turn asks IsTrue for
// single literals. A variable's place in formula.variables is its bit, so a literal's variable
// must be listed there.
bool IsTrue(const CnfFormula& formula, const Literal& literal, AssignmentBits bits) {
  const auto index =
      std::find(formula.variables.begin(), formula.variables.end(), literal.variable) -
      formula.variables.begin();
  // With variables a, b and bits 1, a is true and b false; for ¬b, false differs from negated, so
  // the literal is true.
  return (((bits >> index) & 1U) != 0) != literal.negated;
}

std::uint64_t AssignmentCount(const CnfFormula& formula) {
  // Without variables this is 1, the single empty assignment; with the 15 allowed it is 32768.
  return std::uint64_t{1} << formula.variables.size();
}

}  // namespace

std::optional<std::size_t> FirstFalseClause(const CnfFormula& formula, AssignmentBits bits) {
  for (std::size_t c = 0; c < formula.clauses.size(); ++c) {
    const Clause& clause = formula.clauses[c];
    // A clause without literals counts as false, since none_of holds for an empty range.
    if (std::none_of(clause.begin(), clause.end(),
                     [&](const Literal& l) { return IsTrue(formula, l, bits); }))
      return c;
  }
  return std::nullopt;
}

AssignmentSearch TryAllAssignments(const CnfFormula& formula) {
  AssignmentSearch search;
  for (std::uint64_t bits = 0; bits < AssignmentCount(formula); ++bits) {
    // Counted before the test, so tried includes the satisfying assignment; it equals the full
    // count when there is none.
    ++search.tried;
    if (!FirstFalseClause(formula, static_cast<AssignmentBits>(bits))) {
      search.satisfying = static_cast<AssignmentBits>(bits);
      break;
    }
  }
  return search;
}

std::vector<TruthRow> TruthTable(const CnfFormula& formula) {
  std::vector<TruthRow> rows;
  for (std::uint64_t bits = 0; bits < AssignmentCount(formula); ++bits) {
    const auto assignment = static_cast<AssignmentBits>(bits);
    // Rows are added in counting order, so a row's index equals its bits.
    rows.push_back({assignment, FirstFalseClause(formula, assignment)});
  }
  return rows;
}

}  // namespace reduction
