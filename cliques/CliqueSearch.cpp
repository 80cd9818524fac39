// SPDX-License-Identifier: MIT
#include "CliqueSearch.h"

#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "graph/GraphText.h"

namespace cliques {

namespace {

using graph::IncidentEdges;
using graph::TextList;

void DeleteNodesWithoutEdges(graph::AnalysisStore& store) {
  TextList kept;
  for (const std::string& name : store.NodeList) {
    if (!IncidentEdges(store.EdgeList, name, store.EdgeCount).Empty()) kept.Add(name);
  }
  store.NodeList = std::move(kept);
}

// The graph does not change during a run, so each candidate's neighbours are
// derived once, by the same text rules, instead of at every adjacency test.
class NeighbourCache {
 public:
  explicit NeighbourCache(const graph::AnalysisStore& store) : store_(store) {}

  bool IsAdjacentToAll(std::span<const std::uint32_t> members, std::uint32_t candidate) {
    const std::string& name = store_.NodeList[candidate];
    auto found = neighbours_.find(name);
    if (found == neighbours_.end()) {
      found = neighbours_
                  .emplace(name, graph::NeighbourNames(
                                     IncidentEdges(store_.EdgeList, name, store_.EdgeCount), name))
                  .first;
    }
    for (const std::uint32_t member : members) {
      if (found->second.IndexOf(store_.NodeList[member]) < 0) return false;
    }
    return true;
  }

 private:
  const graph::AnalysisStore& store_;
  std::map<std::string, TextList, std::less<>> neighbours_;
};

std::string CliqueText(const TextList& nodes, const std::vector<std::uint32_t>& clique) {
  TextList members;
  for (const std::uint32_t member : clique) members.Add(nodes[member]);
  return graph::FormatClique(members);
}

void GrowFrom(graph::AnalysisStore& store, NeighbourCache& cache, std::uint32_t start,
              SearchObserver& observer) {
  observer.RoundStarted(start);
  std::vector<std::uint32_t> clique{start};
  std::vector<std::uint32_t> candidates;
  for (std::uint32_t node = 0; node < store.NodeList.Count(); ++node) {
    if (store.NodeList[node] != store.NodeList[start]) candidates.push_back(node);
  }
  std::size_t next = 0;
  while (!candidates.empty()) {
    const bool adjacent = cache.IsAdjacentToAll(clique, candidates[next]);
    observer.CandidateTested(clique, candidates, next, adjacent);
    if (adjacent) {
      clique.push_back(candidates[next]);
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(next));
    } else {
      ++next;
    }
    if (next == candidates.size()) {
      store.CliqueList.Add(CliqueText(store.NodeList, clique));
      observer.CliqueRecorded(store.CliqueList[store.CliqueList.Count() - 1]);
      if (clique.size() > 2) {
        clique.pop_back();
      } else {
        candidates.clear();
      }
      next = 0;
    }
  }
}

}  // namespace

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress) {
  SearchObserver ignoresEverything;
  RunCliqueSearch(store, progress, ignoresEverything);
}

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress,
                     SearchObserver& observer) {
  store.RefreshCounts();
  progress.Show();
  DeleteNodesWithoutEdges(store);
  store.RefreshNodeCount();
  progress.SetMaximum(store.NodeCount);
  observer.SearchStarted(store.NodeList);
  NeighbourCache cache(store);
  for (int s = 0; s < store.NodeCount; ++s) {
    GrowFrom(store, cache, static_cast<std::uint32_t>(s), observer);
    progress.SetPosition(s + 1);
  }
  progress.Close();
}

}  // namespace cliques
