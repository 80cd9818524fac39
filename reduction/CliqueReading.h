// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "CnfFormula.h"
#include "FormulaGraph.h"

namespace reduction {

enum class Value { Free, True, False };

// One value per variable of the formula, in the order of formula.variables.
using Assignment = std::vector<Value>;

// The assignment a set of the graph's nodes gives: each of their literals
// true, every other variable free. Nothing when a number names no node of the
// graph or two of the literals contradict each other, as no clique's can.
std::optional<Assignment> AssignmentOfNodes(const CnfFormula& formula, const FormulaGraph& graph,
                                            const std::vector<int>& numbers);

enum class ClauseState { Satisfied, Falsified, Open };

struct ClauseCheck {
  ClauseState state = ClauseState::Open;
  // The first literal that is true, when the clause is satisfied.
  std::size_t trueLiteral = 0;
};

// Each clause is satisfied when one of its literals is true, falsified when all
// are false, and open otherwise, since a free variable decides it.
std::vector<ClauseCheck> CheckClauses(const CnfFormula& formula, const Assignment& assignment);

}  // namespace reduction
