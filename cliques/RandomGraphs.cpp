// SPDX-License-Identifier: MIT
#include "RandomGraphs.h"

#include <string>

namespace cliques {

// Adds every node first, then draws the pairs row by row; the fixed order lets an equally seeded
// generator repeat the graph. At percent 0 no draw passes the test, so no edge appears.
graph::AnalysisStore RandomGraph(int nodes, int percent, platform::Random& random) {
  graph::AnalysisStore store;
  for (int i = 0; i < nodes; ++i) store.NodeList.Add(std::to_string(i));
  for (int i = 0; i < nodes; ++i) {
    for (int j = i + 1; j < nodes; ++j) {
      if (random.Below(100) < static_cast<std::uint32_t>(percent))
        store.EdgeList.Add(std::to_string(i) + "-" + std::to_string(j));
    }
  }
  return store;
}

}  // namespace cliques
