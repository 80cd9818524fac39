// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "CnfFormula.h"

namespace reduction {

// One node of the reduction: a literal where it occurs in the formula.
struct LiteralNode {
  int number = 0;  // the node's name, as the build mode numbers it
  // The grid position: where no edge runs through another node, if the grid
  // allows; otherwise clause i in column i, its literals in rows 1 to 3.
  int position = 0;
  std::size_t clause = 0;
  Literal literal;
};

// The graph whose cliques of as many nodes as the formula has clauses are the
// ways to make one literal of every clause true at once.
struct FormulaGraph {
  std::vector<LiteralNode> nodes;          // in the formula's reading order, numbered 0, 1, 2, ...
  std::vector<std::pair<int, int>> edges;  // smaller number first, in ascending order
  bool drawnClean = false;                 // the positions hide no edge and no node
};

// One node per literal occurrence; an edge between two literals of different
// clauses unless one is the other's negation.
FormulaGraph ReduceToGraph(const CnfFormula& formula);

}  // namespace reduction
