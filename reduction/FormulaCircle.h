// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "FormulaGraph.h"
#include "graph/CircleLayout.h"

namespace reduction {

// Where a drawing of its own puts the formula's graph when the grid cannot
// show it clean: the literals on a circle, each clause a group of neighbours
// and a free place between two clauses. No two literals of a clause are
// joined, so an edge only ever passes the members of its own end's clause,
// and the free places keep it clear of them.
using graph::CircleSpot;

// One spot per node of the graph, in its order, around the drawing's middle.
std::vector<CircleSpot> CircleSpots(const FormulaGraph& graph);
// Where the name of clause c goes: outside the circle, beside its group.
CircleSpot ClauseLabelSpot(const FormulaGraph& graph, std::size_t clause);

}  // namespace reduction
