// SPDX-License-Identifier: MIT
#include "IdGraph.h"

#include <cstdint>

namespace cliques {

// Builds the undirected id graph in two passes over the links. The first gives each distinct name
// its place and groups ids by letter-case class; the second expands every neighbouring class into
// its ids and joins them both ways.
IdGraph ReadIdGraph(const graph::NodeLinks& links, const platform::TextList& nodes) {
  IdGraph graph;
  const std::uint32_t n = links.NameCount();
  std::vector<std::uint32_t> firstPlace(n);
  // The ids of each letter-case class, by the class's first place.
  std::vector<std::vector<std::uint32_t>> alike(links.NodeCount());
  for (std::uint32_t node = 0; node < links.NodeCount(); ++node) {
    // Later places of a repeated name add nothing, so each id enters names and its class once.
    if (links.SameName(node) != node) continue;
    firstPlace[links.NameOf(node)] = node;
    graph.names.push_back(nodes[node]);
    alike[links.LikeName(node)].push_back(links.NameOf(node));
    if (!graph.likeNames && links.LikeName(node) != node) {
      graph.likeNames = true;
      graph.firstLikeNames = {links.NameOf(links.LikeName(node)), links.NameOf(node)};
    }
  }
  graph.neighbours.assign(n, NodeSet(n));
  for (std::uint32_t id = 0; id < n; ++id) {
    for (const std::uint32_t like : links.Neighbours(firstPlace[id])) {
      if (like == graph::NodeLinks::NoNode) continue;
      for (const std::uint32_t other : alike[like]) {
        // Skips self-loops and pairs already joined from the other end, so edgeCount rises once
        // per pair: after 0 adds 2, node 2 finds 0 present.
        if (other == id || graph.neighbours[id].Has(other)) continue;
        graph.neighbours[id].Add(other);
        graph.neighbours[other].Add(id);
        ++graph.edgeCount;
      }
    }
  }
  return graph;
}

IdGraph ReadIdGraph(const platform::TextList& nodes, const platform::TextList& edges,
                    std::size_t edgeCount) {
  return ReadIdGraph(graph::NodeLinks(nodes, edges, edgeCount), nodes);
}

}  // namespace cliques
