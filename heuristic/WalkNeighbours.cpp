// SPDX-License-Identifier: MIT
#include "WalkNeighbours.h"

#include <string>

#include "graph/GraphText.h"

namespace heuristic {

WalkNeighbours::WalkNeighbours(const graph::AnalysisStore& store) {
  first_.reserve(store.NodeList.Count() + 1);
  first_.push_back(0);
  for (const std::string& name : store.NodeList) {
    const platform::TextList edges = graph::IncidentEdges(store.EdgeList, name, store.EdgeCount);
    for (const std::string& neighbour : graph::NeighbourNames(edges, name)) {
      const int index = store.NodeList.IndexOf(neighbour);
      if (index >= 0) targets_.push_back(static_cast<std::uint32_t>(index));
    }
    first_.push_back(static_cast<std::uint32_t>(targets_.size()));
  }
}

}  // namespace heuristic
