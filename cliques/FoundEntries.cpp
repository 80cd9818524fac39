// SPDX-License-Identifier: MIT
#include "FoundEntries.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "CliqueList.h"

namespace cliques {

// Resolves the entries of a found list to node ids and then judges each entry against a graph.
// EntryMemberIds supplies the ids, and CliquesOfGraph tests them pairwise on the graph's neighbour
// sets. Both results run parallel to the found list, so an entry that cannot be resolved still
// takes its place.
std::vector<std::optional<std::vector<std::uint32_t>>> EntryMemberIds(
    const std::vector<std::string>& names, const graph::FoundCliqueList& found) {
  // Looked up as views: names of 32 KiB copied into sets of names would take
  // as much memory again as the list's texts.
  std::map<std::string_view, std::uint32_t> idOf;
  // If a name occurs twice, emplace keeps the first id.
  for (std::uint32_t id = 0; id < names.size(); ++id) idOf.emplace(names[id], id);
  constexpr std::uint32_t Unknown = UINT32_MAX;
  const auto lookUp = [&](const std::string& name) {
    const auto it = idOf.find(name);
    return it == idOf.end() ? Unknown : it->second;
  };
  // The search makes every entry from one list of names; each is looked up once.
  std::map<const platform::TextList*, std::vector<std::uint32_t>> idsOfNames;
  std::vector<std::optional<std::vector<std::uint32_t>>> entries;
  entries.reserve(found.Count());
  for (std::size_t i = 0; i < found.Count(); ++i) {
    std::vector<std::uint32_t> ids;
    if (const platform::TextList* made = found.MadeFrom(i)) {
      auto [it, fresh] = idsOfNames.try_emplace(made);
      // The first entry made from a name list resolves that whole list; later entries with the
      // same list only index into the result.
      if (fresh) {
        for (const std::string& name : *made) it->second.push_back(lookUp(name));
      }
      for (const std::uint32_t member : found.MadeOf(i)) ids.push_back(it->second[member]);
    } else {
      for (const std::string& name : CliqueMembers(found[i])) ids.push_back(lookUp(name));
    }
    // One unknown member voids the whole entry, since the remaining ids would describe a smaller
    // set.
    if (std::ranges::find(ids, Unknown) != ids.end()) {
      entries.emplace_back();
      continue;
    }
    std::ranges::sort(ids);
    // unique removes only adjacent repeats, hence the sort before it: 4, 1, 4 becomes 1, 4.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    entries.emplace_back(std::move(ids));
  }
  return entries;
}

std::vector<bool> CliquesOfGraph(const IdGraph& graph, const graph::FoundCliqueList& found) {
  std::vector<bool> cliques;
  cliques.reserve(found.Count());
  for (const auto& ids : EntryMemberIds(graph.names, found)) {
    // An empty entry is no clique, while a single known node has no pair to test and stays one.
    bool joined = ids.has_value() && !ids->empty();
    for (std::size_t a = 0; joined && a < ids->size(); ++a) {
      for (std::size_t b = a + 1; joined && b < ids->size(); ++b)
        joined = graph.neighbours[(*ids)[a]].Has((*ids)[b]);
    }
    cliques.push_back(joined);
  }
  return cliques;
}

}  // namespace cliques
