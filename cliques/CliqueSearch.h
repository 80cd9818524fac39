// SPDX-License-Identifier: MIT
#pragma once

#include "graph/GraphStore.h"
#include "platform/Progress.h"

namespace cliques {

// Deletes the nodes without edges, then grows a clique greedily from every
// remaining node and appends each clique passed through to CliqueList.
void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress);

}  // namespace cliques
