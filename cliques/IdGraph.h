// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "NodeSet.h"
#include "graph/NodeLinks.h"
#include "platform/TextList.h"

namespace cliques {

// The graph of the node and edge lists on integer ids, undirected. A name is
// one node however often NodeList holds it; ids follow its first place in NodeList.
struct IdGraph {
  std::vector<std::string> names;
  std::vector<NodeSet> neighbours;
  std::size_t edgeCount = 0;  // distinct edges that join two different nodes
  // Whether two of the names differ only in letter case, and the first two that do.
  bool likeNames = false;
  std::pair<std::uint32_t, std::uint32_t> firstLikeNames{0, 0};
};

// The undirected view of the search's own reading: two nodes are joined when
// the greedy search would find either adjacent to the other, that is when an
// edge text names one of them exactly and the other with letter case ignored.
// So every clique the search records is a clique here. Names that differ only
// in letter case stay nodes of their own, as the search lists them.
IdGraph ReadIdGraph(const graph::NodeLinks& links, const platform::TextList& nodes);

// The same from the first edgeCount edge texts.
IdGraph ReadIdGraph(const platform::TextList& nodes, const platform::TextList& edges,
                    std::size_t edgeCount);

}  // namespace cliques
