// SPDX-License-Identifier: MIT
#include "TruthTable.h"

#include <algorithm>

namespace reduction {

namespace {

bool IsTrue(const CnfFormula& formula, const Literal& literal, AssignmentBits bits) {
  // The variable's index in formula.variables is also its bit, so the order of that list must not
  // change while assignments are in use.
  const auto index =
      std::find(formula.variables.begin(), formula.variables.end(), literal.variable) -
      formula.variables.begin();
  // The comparison flips the bit for a negated literal: a set bit makes a true and ¬a false.
  return (((bits >> index) & 1U) != 0) != literal.negated;
}

std::uint64_t AssignmentCount(const CnfFormula& formula) {
  // Two to the number of variables, at most 32768 for 15; a formula without variables still has
  // one assignment, the empty one.
  return std::uint64_t{1} << formula.variables.size();
}

// The assignment of a row in the order of a school's truth table: the last
// variable changes fastest, the first slowest.
AssignmentBits InRow(const CnfFormula& formula, std::uint64_t row) {
  const std::size_t n = formula.variables.size();
  AssignmentBits bits = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Row bits are read from the top: with three variables, row 1 (001) sets bit 2, the last
    // variable, and gives 4.
    if ((row >> (n - 1 - i)) & 1U) bits |= AssignmentBits{1} << i;
  }
  return bits;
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
  for (std::uint64_t row = 0; row < AssignmentCount(formula); ++row) {
    // Counted before the check, so the satisfying row is included; if none satisfies, tried ends
    // at the full count.
    ++search.tried;
    const AssignmentBits bits = InRow(formula, row);
    if (!FirstFalseClause(formula, bits)) {
      search.satisfying = bits;
      break;
    }
  }
  return search;
}

std::vector<TruthRow> TruthTable(const CnfFormula& formula) {
  std::vector<TruthRow> rows;
  for (std::uint64_t row = 0; row < AssignmentCount(formula); ++row) {
    const AssignmentBits assignment = InRow(formula, row);
    rows.push_back({assignment, FirstFalseClause(formula, assignment)});
  }
  return rows;
}

}  // namespace reduction
