// SPDX-License-Identifier: MIT
#include "CliqueCheck.h"

#include <algorithm>

namespace cliques {

CliqueCheck CheckClique(const IdGraph& graph, std::vector<std::size_t> members) {
  std::sort(members.begin(), members.end());
  CliqueCheck check;
  check.size = members.size();
  for (std::size_t a = 0; a < members.size(); ++a) {
    for (std::size_t b = a + 1; b < members.size(); ++b) {
      if (!graph.neighbours[members[a]].Has(members[b])) {
        check.missingEdges.emplace_back(members[a], members[b]);
      }
    }
  }
  if (!check.IsClique()) return check;
  for (std::size_t id = 0; id < graph.names.size(); ++id) {
    // No node is its own neighbour, so a member never extends its own set.
    const bool joinedToAll = std::all_of(members.begin(), members.end(), [&](std::size_t member) {
      return graph.neighbours[id].Has(member);
    });
    if (joinedToAll) {
      check.extension = id;
      break;
    }
  }
  return check;
}

}  // namespace cliques
