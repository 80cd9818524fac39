// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "IdGraph.h"
#include "graph/FoundCliqueList.h"

namespace cliques {

// The members of each entry of the found list as places in names, ascending
// and each once: the names the entry was made of, or for a text alone the
// names between its "-". None where a member names no node.
std::vector<std::optional<std::vector<std::uint32_t>>> EntryMemberIds(
    const std::vector<std::string>& names, const graph::FoundCliqueList& found);

// Whether each entry of the found list is a clique of graph as it is now: the
// list keeps the entries of every run, and an earlier graph's may be none.
std::vector<bool> CliquesOfGraph(const IdGraph& graph, const graph::FoundCliqueList& found);

}  // namespace cliques
