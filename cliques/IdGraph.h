// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "NodeSet.h"
#include "platform/TextList.h"

namespace cliques {

// The graph of the node and edge lists on integer ids. A name is one node
// however often NodeList holds it; ids follow its first place in NodeList.
struct IdGraph {
  std::vector<std::string> names;
  std::vector<NodeSet> neighbours;
  std::size_t edgeCount = 0;  // distinct edges that join two different nodes
};

// Reads the first edgeCount edge texts as the program does: ends split at the
// first "-", names compared exactly; loops and ends that name no node are left out.
IdGraph ReadIdGraph(const platform::TextList& nodes, const platform::TextList& edges,
                    std::size_t edgeCount);

}  // namespace cliques
