// SPDX-License-Identifier: MIT
#include "AdjacencyTests.h"

#include "CliqueSearch.h"
#include "platform/Progress.h"

namespace cliques {

std::uint64_t GreedyAdjacencyTests(const graph::AnalysisStore& store) {
  platform::SilentProgress progress;
  CountsAdjacencyTests counter;
  // The node list is passed by value, so the search deletes nodes without edges only from its own
  // copy.
  WatchCliqueSearch(store.NodeList, store.EdgeList, progress, counter);
  return counter.tests;
}

}  // namespace cliques
