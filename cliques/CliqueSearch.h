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
// The same search for the observer alone: no text is made and CliqueList stays
// as it is, so CliqueRecorded is never heard. Texts of long names are megabytes
// each; a watcher that keeps the members makes them only when it shows them.
// It runs on nodes and the first edges.Count() edge texts, as far as the
// one-byte count reaches, as "Berechnen!" would on a store of these lists.
void WatchCliqueSearch(platform::TextList nodes, const platform::TextList& edges,
                       platform::Progress& progress, SearchObserver& observer);
// The same search reading every edge text, not only as many as the one-byte
// edge count holds: the growth of the work is measured on random graphs with
// thousands of edges. The node list must hold fewer than 256 names.
void RunCliqueSearchOnEveryEdge(graph::AnalysisStore& store, platform::Progress& progress,
                                SearchObserver& observer);

}  // namespace cliques
