// SPDX-License-Identifier: MIT
#include "CliqueReading.h"

#include <algorithm>

namespace reduction {

namespace {

// Turns chosen graph nodes into a partial assignment and judges each clause under it.
// AssignmentOfNodes starts with every variable free and fixes one per node; CheckClauses then
// reads such an assignment. Both find a variable's slot by its place in formula.variables, so the
// literal's variable must be listed there and the assignment must have that length.
std::size_t VariableIndex(const CnfFormula& formula, const Literal& literal) {
  return static_cast<std::size_t>(
      std::find(formula.variables.begin(), formula.variables.end(), literal.variable) -
      formula.variables.begin());
}

// A negated literal flips the value: making ¬a true compares true with true and gives False.
Value ValueMaking(const Literal& literal, bool truth) {
  return truth != literal.negated ? Value::True : Value::False;
}

}  // namespace

std::optional<Assignment> AssignmentOfNodes(const CnfFormula& formula, const FormulaGraph& graph,
                                            const std::vector<int>& numbers) {
  Assignment assignment(formula.variables.size(), Value::Free);
  for (const int number : numbers) {
    const auto node = std::find_if(graph.nodes.begin(), graph.nodes.end(),
                                   [number](const LiteralNode& n) { return n.number == number; });
    if (node == graph.nodes.end()) return std::nullopt;
    Value& value = assignment[VariableIndex(formula, node->literal)];
    const Value wanted = ValueMaking(node->literal, true);
    // Two nodes may fix the same variable if they agree; a followed by ¬a ends here.
    if (value != Value::Free && value != wanted) return std::nullopt;
    value = wanted;
  }
  return assignment;
}

std::vector<ClauseCheck> CheckClauses(const CnfFormula& formula, const Assignment& assignment) {
  std::vector<ClauseCheck> checks;
  for (const Clause& clause : formula.clauses) {
    // Starts as falsified, and a false literal leaves the state alone. A free one makes it open,
    // yet the search goes on: with a free and b true, (a ∨ b) turns open, then satisfied with
    // trueLiteral 1.
    ClauseCheck check{.state = ClauseState::Falsified};
    for (std::size_t l = 0; l < clause.size(); ++l) {
      const Value value = assignment[VariableIndex(formula, clause[l])];
      if (value == Value::Free) {
        check.state = ClauseState::Open;
      } else if (value == ValueMaking(clause[l], true)) {
        check = {.state = ClauseState::Satisfied, .trueLiteral = l};
        break;
      }
    }
    checks.push_back(check);
  }
  return checks;
}

}  // namespace reduction
