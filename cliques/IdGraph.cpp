// SPDX-License-Identifier: MIT
#include "IdGraph.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "graph/GraphText.h"

namespace cliques {

IdGraph ReadIdGraph(const platform::TextList& nodes, const platform::TextList& edges,
                    std::size_t edgeCount) {
  IdGraph graph;
  std::unordered_map<std::string_view, std::size_t> idOf;
  for (const std::string& name : nodes) {
    if (idOf.emplace(name, graph.names.size()).second) graph.names.push_back(name);
  }
  graph.neighbours.assign(graph.names.size(), NodeSet(graph.names.size()));
  const std::size_t read = std::min(edgeCount, edges.Count());
  for (std::size_t i = 0; i < read; ++i) {
    const graph::EdgeEnds ends = graph::SplitEdge(edges[i]);
    const auto left = idOf.find(ends.left);
    const auto right = idOf.find(ends.right);
    if (left == idOf.end() || right == idOf.end() || left->second == right->second) continue;
    if (graph.neighbours[left->second].Has(right->second)) continue;
    graph.neighbours[left->second].Add(right->second);
    graph.neighbours[right->second].Add(left->second);
    ++graph.edgeCount;
  }
  return graph;
}

}  // namespace cliques
