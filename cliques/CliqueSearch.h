// SPDX-License-Identifier: MIT
#pragma once

#include "SearchObserver.h"
#include "graph/GraphStore.h"
#include "platform/Progress.h"

namespace cliques {

// Deletes the nodes without edges, then grows a clique greedily from every
// remaining node and appends each clique passed through to CliqueList.
void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress);
// The same search, reporting every step to observer.
void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress,
                     SearchObserver& observer);

}  // namespace cliques
