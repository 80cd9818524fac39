// SPDX-License-Identifier: MIT
// Lists every maximal clique of an imported graph and compares the listing with
// the list "Berechnen!" finds and with a list of imported texts. Each listed
// clique must be a maximal clique, in the listing's order; on small graphs the
// listing must hold every one, found by trying every set of nodes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "cliques/CliqueList.h"
#include "cliques/CliqueSearch.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "graph/GraphText.h"

namespace {

using fuzzing::Require;
using Members = std::vector<std::size_t>;

std::vector<Members> Listed(const cliques::MaximalCliqueList& listing,
                            const cliques::IdGraph& graph) {
  std::vector<Members> listed;
  for (std::size_t i = 0; i < listing.Count(); ++i) {
    Members ids;
    for (const std::string& name : listing.Members(i)) {
      const auto at = std::find(graph.names.begin(), graph.names.end(), name);
      Require(at != graph.names.end());
      ids.push_back(static_cast<std::size_t>(at - graph.names.begin()));
    }
    Require(std::is_sorted(ids.begin(), ids.end()));
    listed.push_back(ids);
  }
  return listed;
}

bool IsClique(const cliques::IdGraph& graph, const Members& ids) {
  for (std::size_t a = 0; a < ids.size(); ++a) {
    for (std::size_t b = a + 1; b < ids.size(); ++b) {
      if (!graph.neighbours[ids[a]].Has(ids[b])) return false;
    }
  }
  return true;
}

bool IsMaximal(const cliques::IdGraph& graph, const Members& ids) {
  for (std::size_t extra = 0; extra < graph.names.size(); ++extra) {
    if (std::find(ids.begin(), ids.end(), extra) != ids.end()) continue;
    Members grown = ids;
    grown.push_back(extra);
    if (IsClique(graph, grown)) return false;
  }
  return true;
}

std::set<std::string> NameSet(const platform::TextList& names) {
  return {names.begin(), names.end()};
}

// Whether each listed clique is missing from the found entries, read plainly.
std::vector<bool> MissingByHand(const std::vector<Members>& listed, const cliques::IdGraph& graph,
                                const std::vector<std::set<std::string>>& found) {
  std::vector<bool> missing;
  for (const Members& ids : listed) {
    std::set<std::string> names;
    for (const std::size_t id : ids) names.insert(graph.names[id]);
    missing.push_back(std::find(found.begin(), found.end(), names) == found.end());
  }
  return missing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ImportedLists lists =
      fuzzing::ListsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  graph::AnalysisStore store = fuzzing::StoreOf(lists);
  platform::SilentProgress progress;
  cliques::RunCliqueSearch(store, progress);
  const cliques::IdGraph graph =
      cliques::ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeCount);
  const cliques::MaximalCliqueList listing(graph);
  const std::vector<Members> listed = Listed(listing, graph);

  Require(graph.names.empty() == (listing.Count() == 0));
  for (std::size_t i = 0; i < listed.size(); ++i) {
    Require(IsClique(graph, listed[i]) && IsMaximal(graph, listed[i]));
    Require(listing.Text(i) == graph::FormatClique(listing.Members(i)));
    if (i == 0) Require(listing.LargestSize() == listed[i].size());
    // Larger first; of one size, by the members' places in NodeList.
    if (i > 0) {
      const Members& before = listed[i - 1];
      Require(before.size() > listed[i].size() ||
              (before.size() == listed[i].size() && before < listed[i]));
    }
  }
  if (graph.names.size() <= 12) {
    std::size_t maximal = 0;
    for (std::uint32_t set = 1; set < (1U << graph.names.size()); ++set) {
      Members ids;
      for (std::size_t id = 0; id < graph.names.size(); ++id) {
        if (set >> id & 1U) ids.push_back(id);
      }
      if (IsClique(graph, ids) && IsMaximal(graph, ids)) ++maximal;
    }
    Require(maximal == listing.Count());
  }

  // The found list, compared by the names each entry was made of, also after
  // the list buttons have reordered it or removed its repeats.
  std::vector<std::pair<std::string, platform::TextList>> entries;
  std::vector<std::set<std::string>> found;
  for (std::size_t i = 0; i < store.CliqueList.Count(); ++i) {
    const platform::TextList members = cliques::FoundCliqueMembers(store.CliqueList, i);
    Require(store.CliqueList[i] == graph::FormatClique(members));
    entries.emplace_back(store.CliqueList[i], members);
    found.push_back(NameSet(members));
  }
  const std::vector<bool> missing = MissingByHand(listed, graph, found);
  Require(cliques::MissingFromList(listing, store.CliqueList) == missing);
  graph::FoundCliqueList sorted = store.CliqueList;
  cliques::SortCliquesByLength(sorted, cliques::SortDirection::Descending);
  Require(cliques::MissingFromList(listing, sorted) == missing);

  // A repeat is an entry whose normalised text equals an earlier one's, letter
  // case ignored; the first stays with what it was made of.
  std::vector<std::pair<std::string, platform::TextList>> kept;
  for (const auto& [text, members] : entries) {
    const std::string normalized = cliques::NormalizeClique(text);
    const bool repeat = std::any_of(kept.begin(), kept.end(), [&](const auto& entry) {
      return platform::SameText(entry.first, normalized);
    });
    if (!repeat) kept.emplace_back(normalized, members);
  }
  cliques::RemoveRepeatedCliques(store.CliqueList);
  Require(store.CliqueList.Count() == kept.size());
  std::vector<std::set<std::string>> keptSets;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Require(store.CliqueList[i] == kept[i].first);
    Require(cliques::FoundCliqueMembers(store.CliqueList, i) == kept[i].second);
    keptSets.push_back(NameSet(kept[i].second));
  }
  Require(cliques::MissingFromList(listing, store.CliqueList) ==
          MissingByHand(listed, graph, keptSets));

  // Imported texts are read by their "-".
  std::vector<std::set<std::string>> texts;
  for (const std::string& text : lists.more) texts.push_back(NameSet(cliques::CliqueMembers(text)));
  Require(cliques::MissingFromList(listing, lists.more) == MissingByHand(listed, graph, texts));
  return 0;
}
