// SPDX-License-Identifier: MIT
#pragma once

#include "graph/GraphStore.h"
#include "platform/Random.h"

namespace cliques {

// G(n, p): nodes "0" to n - 1, and each edge "i-j" (i < j, in ascending order)
// drawn with a chance of percent in 100, one draw per pair.
graph::AnalysisStore RandomGraph(int nodes, int percent, platform::Random& random);

}  // namespace cliques
