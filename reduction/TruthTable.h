// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "CnfFormula.h"

namespace reduction {

// A full assignment as bits: bit i is the value of formula.variables[i].
using AssignmentBits = std::uint32_t;

// A formula fills at most 15 positions, so it has at most 15 variables.
inline constexpr std::size_t MaxVariables = MaxClauses * MaxLiteralsPerClause;

// The first clause the assignment makes false; nothing when it satisfies the formula.
std::optional<std::size_t> FirstFalseClause(const CnfFormula& formula, AssignmentBits bits);

struct AssignmentSearch {
  std::optional<AssignmentBits> satisfying;  // the first in the truth table's order
  std::uint64_t tried = 0;
};

// Tries every assignment in turn until one satisfies the formula.
AssignmentSearch TryAllAssignments(const CnfFormula& formula);

struct TruthRow {
  AssignmentBits bits = 0;
  std::optional<std::size_t> falseClause;
};

// Every assignment with the first clause it makes false, in the order of a
// school's truth table: 000, 001, 010, … with the first variable leftmost.
std::vector<TruthRow> TruthTable(const CnfFormula& formula);

}  // namespace reduction
