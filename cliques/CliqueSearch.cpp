// SPDX-License-Identifier: MIT
#include "CliqueSearch.h"

#include <map>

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

  bool IsAdjacentToAll(const TextList& members, const std::string& candidate) {
    auto found = neighbours_.find(candidate);
    if (found == neighbours_.end()) {
      found =
          neighbours_
              .emplace(candidate,
                       graph::NeighbourNames(
                           IncidentEdges(store_.EdgeList, candidate, store_.EdgeCount), candidate))
              .first;
    }
    for (const std::string& member : members) {
      if (found->second.IndexOf(member) < 0) return false;
    }
    return true;
  }

 private:
  const graph::AnalysisStore& store_;
  std::map<std::string, TextList, std::less<>> neighbours_;
};

void GrowFrom(graph::AnalysisStore& store, NeighbourCache& cache, const std::string& start) {
  TextList clique{start};
  TextList candidates;
  for (const std::string& name : store.NodeList) {
    if (name != start) candidates.Add(name);
  }
  std::size_t next = 0;
  while (!candidates.Empty()) {
    if (cache.IsAdjacentToAll(clique, candidates[next])) {
      clique.Add(candidates[next]);
      candidates.Delete(next);
    } else {
      ++next;
    }
    if (next == candidates.Count()) {
      store.CliqueList.Add(graph::FormatClique(clique));
      if (clique.Count() > 2) {
        clique.Delete(clique.Count() - 1);
      } else {
        candidates.Clear();
      }
      next = 0;
    }
  }
}

}  // namespace

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress) {
  store.RefreshCounts();
  progress.Show();
  DeleteNodesWithoutEdges(store);
  store.RefreshNodeCount();
  progress.SetMaximum(store.NodeCount);
  NeighbourCache cache(store);
  for (int s = 0; s < store.NodeCount; ++s) {
    // Copied: the list is not changed during the run, but the name must outlive any change.
    const std::string start = store.NodeList[static_cast<std::size_t>(s)];
    GrowFrom(store, cache, start);
    progress.SetPosition(s + 1);
  }
  progress.Close();
}

}  // namespace cliques
