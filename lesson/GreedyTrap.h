// SPDX-License-Identifier: MIT
#pragma once

#include "graph/EditSteps.h"

namespace lesson {

// Eight nodes whose clique 3-5-6-7 the greedy search misses from every start:
// each of its members meets a node outside it first in NodeList order, so the
// search records cliques of at most three nodes. The positions keep every edge
// clear of the discs it does not end at.
graph::EditSteps GreedyTrapSteps();

}  // namespace lesson
