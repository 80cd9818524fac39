#include "CliqueSearch.h"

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

void GrowFrom(graph::AnalysisStore& store, const std::string& start) {
  TextList clique{start};
  TextList candidates;
  for (const std::string& name : store.NodeList) {
    if (name != start) candidates.Add(name);
  }
  std::size_t next = 0;
  while (!candidates.Empty()) {
    if (graph::IsAdjacentToAll(store.EdgeList, store.EdgeCount, clique, candidates[next])) {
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
  for (int s = 0; s < store.NodeCount; ++s) {
    // Copied: the list is not changed during the run, but the name must outlive any change.
    const std::string start = store.NodeList[static_cast<std::size_t>(s)];
    GrowFrom(store, start);
    progress.SetPosition(s + 1);
  }
  progress.Close();
}

}  // namespace cliques
