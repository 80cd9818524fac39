// SPDX-License-Identifier: MIT
#include "CliqueSearch.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "NodeSet.h"
#include "graph/NodeLinks.h"
#include "platform/FreshMemory.h"
#include "platform/VectorState.h"

namespace cliques {

namespace {

using graph::NodeLinks;
using graph::TextList;

// "Berechnen!" watches with this one, so its runs pay for no calls.
struct WatchesNothing {
  static constexpr bool Watching = false;
  void NodeWithoutEdgesDeleted(const std::string&) {}
  void SearchStarted(const TextList&) {}
  void RoundStarted(std::uint32_t) {}
  void CandidateTested(std::span<const std::uint32_t>, std::span<const std::uint32_t>, std::size_t,
                       bool) {}
  void NotJoined(std::uint32_t, std::uint32_t) {}
  void PassEnded(std::span<const std::uint32_t>) {}
  void CliqueRecorded(const std::string&) {}
  void MemberDropped(std::uint32_t) {}
  void RoundEnded(RoundEnd) {}
};

// The graph of one run on the nodes kept, read once by the text rules. A
// candidate is adjacent to a member when one of the candidate's neighbour
// names equals the member's name with letter case ignored, so adjacency need
// not be symmetric.
class SearchGraph {
 public:
  SearchGraph(const NodeLinks& links, const std::vector<std::uint32_t>& kept) {
    sameName_.reserve(kept.size());
    for (const std::uint32_t node : kept) sameName_.push_back(links.SameName(node));
    // Which kept nodes name a node of each letter-case class among their neighbours.
    std::vector<NodeSet> naming(links.NodeCount(), NodeSet(kept.size()));
    for (std::uint32_t c = 0; c < kept.size(); ++c) {
      for (const std::uint32_t like : links.Neighbours(kept[c])) {
        if (like != NodeLinks::NoNode) naming[like].Add(c);
      }
    }
    adjacentTo_.reserve(kept.size());
    for (const std::uint32_t member : kept) adjacentTo_.push_back(naming[links.LikeName(member)]);
  }

  std::size_t NodeCount() const { return sameName_.size(); }
  bool SameName(std::uint32_t a, std::uint32_t b) const { return sameName_[a] == sameName_[b]; }
  // The candidates adjacent to member.
  const NodeSet& AdjacentTo(std::uint32_t member) const { return adjacentTo_[member]; }

 private:
  std::vector<std::uint32_t> sameName_;
  std::vector<NodeSet> adjacentTo_;
};

// FormatClique's text, built in place: with names of 32 KiB, copying them into
// a list of members first would cost more than the whole search.
std::string CliqueText(const TextList& nodes, const std::vector<std::uint32_t>& clique) {
  std::size_t length = clique.size() + 1;
  for (const std::uint32_t member : clique) length += nodes[member].size();
  std::string text;
  text.reserve(length);
  platform::ProvideForWriting(text.data(), length);
  text += '(';
  for (std::size_t i = 0; i < clique.size(); ++i) {
    if (i > 0) text += '-';
    text += nodes[clique[i]];
  }
  text += ')';
  return text;
}

// Whether a run appends its texts to CliqueList, or only tells its watcher.
enum class Texts : bool { Made, Left };

template <class Observer, Texts texts>
class Rounds {
 public:
  Rounds(graph::AnalysisStore& store, const SearchGraph& graph, Observer& observer)
      : store_(store),
        names_(texts == Texts::Made ? std::make_shared<const TextList>(store.NodeList) : nullptr),
        graph_(graph),
        observer_(observer),
        adjacentToAll_(graph.NodeCount() + 1, NodeSet(graph.NodeCount())) {
    clique_.reserve(graph.NodeCount());
    candidates_.reserve(graph.NodeCount());
  }

  // Grows cliques from start; adjacentToAll_[d] holds the candidates
  // adjacent to the first d + 1 members.
  void GrowFrom(std::uint32_t start) {
    observer_.RoundStarted(start);
    clique_.assign(1, start);
    Restrict(0, start);
    candidates_.clear();
    for (std::uint32_t node = 0; node < graph_.NodeCount(); ++node) {
      if (!graph_.SameName(node, start)) candidates_.push_back(node);
    }
    std::size_t next = 0;
    while (!candidates_.empty()) {
      const std::uint32_t candidate = candidates_[next];
      const bool adjacent = adjacentToAll_[clique_.size() - 1].Has(candidate);
      observer_.CandidateTested(clique_, candidates_, next, adjacent);
      if constexpr (Observer::Watching) {
        if (!adjacent) observer_.NotJoined(candidate, FirstNotJoinedTo(candidate));
      }
      if (adjacent) {
        Restrict(clique_.size(), candidate);
        clique_.push_back(candidate);
        candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(next));
      } else {
        ++next;
      }
      if (next == candidates_.size()) {
        observer_.PassEnded(clique_);
        if constexpr (texts == Texts::Made) {
          store_.CliqueList.Add(CliqueText(store_.NodeList, clique_), names_, clique_);
          observer_.CliqueRecorded(store_.CliqueList[store_.CliqueList.Count() - 1]);
        }
        if (clique_.size() > 2) {
          observer_.MemberDropped(clique_.back());
          clique_.pop_back();
        } else {
          candidates_.clear();
          observer_.RoundEnded(RoundEnd::AtTwoMembers);
          return;
        }
        next = 0;
      }
    }
    observer_.RoundEnded(RoundEnd::NoCandidatesLeft);
  }

 private:
  std::uint32_t FirstNotJoinedTo(std::uint32_t candidate) const {
    for (const std::uint32_t member : clique_) {
      if (!graph_.AdjacentTo(member).Has(candidate)) return member;
    }
    return clique_.back();
  }

  void Restrict(std::size_t depth, std::uint32_t member) {
    NodeSet& set = adjacentToAll_[depth];
    if (depth == 0) {
      set = graph_.AdjacentTo(member);
      return;
    }
    set = adjacentToAll_[depth - 1];
    set &= graph_.AdjacentTo(member);
  }

  graph::AnalysisStore& store_;
  // The names the records are made of, kept for them when the graph changes.
  std::shared_ptr<const TextList> names_;
  const SearchGraph& graph_;
  Observer& observer_;
  std::vector<NodeSet> adjacentToAll_;
  std::vector<std::uint32_t> clique_;
  std::vector<std::uint32_t> candidates_;
};

template <Texts texts = Texts::Made, class Observer>
void Search(graph::AnalysisStore& store, const TextList& edges, std::size_t edgesRead,
            platform::Progress& progress, Observer& observer) {
  progress.Show();
  platform::ClearWideVectorState();
  const NodeLinks links(store.NodeList, edges, edgesRead);
  // The nodes without edges are deleted.
  std::vector<std::uint32_t> kept;
  TextList keptNames;
  for (std::uint32_t node = 0; node < links.NodeCount(); ++node) {
    if (links.Neighbours(node).empty()) {
      observer.NodeWithoutEdgesDeleted(store.NodeList[node]);
      continue;
    }
    kept.push_back(node);
    keptNames.Add(std::move(store.NodeList[node]));
  }
  store.NodeList = std::move(keptNames);
  store.RefreshNodeCount();
  progress.SetMaximum(store.NodeCount);
  observer.SearchStarted(store.NodeList);
  const SearchGraph graph(links, kept);
  Rounds<Observer, texts> rounds(store, graph, observer);
  for (int s = 0; s < store.NodeCount; ++s) {
    rounds.GrowFrom(static_cast<std::uint32_t>(s));
    progress.SetPosition(s + 1);
    platform::ClearWideVectorState();
  }
  progress.Close();
}

}  // namespace

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress) {
  WatchesNothing observer;
  store.RefreshCounts();
  Search(store, store.EdgeList, store.EdgeCount, progress, observer);
}

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress,
                     SearchObserver& observer) {
  store.RefreshCounts();
  Search(store, store.EdgeList, store.EdgeCount, progress, observer);
}

void WatchCliqueSearch(TextList nodes, const TextList& edges, platform::Progress& progress,
                       SearchObserver& observer) {
  graph::AnalysisStore store;
  store.NodeList = std::move(nodes);
  store.RefreshNodeCount();
  const auto edgeCount = static_cast<std::uint8_t>(edges.Count());
  Search<Texts::Left>(store, edges, edgeCount, progress, observer);
}

void RunCliqueSearchOnEveryEdge(graph::AnalysisStore& store, platform::Progress& progress,
                                SearchObserver& observer) {
  store.RefreshCounts();
  Search(store, store.EdgeList, store.EdgeList.Count(), progress, observer);
}

}  // namespace cliques
