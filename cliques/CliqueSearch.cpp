// SPDX-License-Identifier: MIT
#include "CliqueSearch.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "graph/NodeLinks.h"

namespace cliques {

namespace {

using graph::NodeLinks;
using graph::TextList;

// "Berechnen!" watches with this one, so its runs pay for no calls.
struct WatchesNothing {
  void SearchStarted(const TextList&) {}
  void RoundStarted(std::uint32_t) {}
  void CandidateTested(std::span<const std::uint32_t>, std::span<const std::uint32_t>, std::size_t,
                       bool) {}
  void CliqueRecorded(const std::string&) {}
};

// One bit per node of the list after the deletion.
class NodeSets {
 public:
  NodeSets(std::size_t sets, std::size_t nodes)
      : words_((nodes + 63) / 64), bits_(sets * words_, 0) {}

  std::uint64_t* Set(std::size_t i) { return bits_.data() + i * words_; }
  const std::uint64_t* Set(std::size_t i) const { return bits_.data() + i * words_; }
  std::size_t Words() const { return words_; }
  static bool Has(const std::uint64_t* set, std::uint32_t node) {
    return (set[node / 64] >> (node % 64)) & 1;
  }
  static void Add(std::uint64_t* set, std::uint32_t node) {
    set[node / 64] |= std::uint64_t{1} << (node % 64);
  }

 private:
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

// The graph of one run on the nodes kept, read once by the text rules. A
// candidate is adjacent to a member when one of the candidate's neighbour
// names equals the member's name with letter case ignored, so adjacency need
// not be symmetric.
class SearchGraph {
 public:
  SearchGraph(const NodeLinks& links, const std::vector<std::uint32_t>& kept)
      : adjacentTo_(kept.size(), kept.size()) {
    sameName_.reserve(kept.size());
    for (const std::uint32_t node : kept) sameName_.push_back(links.SameName(node));
    // Which kept nodes name a node of each letter-case class among their neighbours.
    NodeSets naming(links.NodeCount(), kept.size());
    for (std::uint32_t c = 0; c < kept.size(); ++c) {
      for (const std::uint32_t like : links.Neighbours(kept[c])) {
        if (like != NodeLinks::NoNode) NodeSets::Add(naming.Set(like), c);
      }
    }
    for (std::uint32_t m = 0; m < kept.size(); ++m) {
      const std::uint64_t* from = naming.Set(links.LikeName(kept[m]));
      std::copy(from, from + naming.Words(), adjacentTo_.Set(m));
    }
  }

  std::size_t NodeCount() const { return sameName_.size(); }
  bool SameName(std::uint32_t a, std::uint32_t b) const { return sameName_[a] == sameName_[b]; }
  // The candidates adjacent to member.
  const std::uint64_t* AdjacentTo(std::uint32_t member) const { return adjacentTo_.Set(member); }
  std::size_t Words() const { return adjacentTo_.Words(); }

 private:
  std::vector<std::uint32_t> sameName_;
  NodeSets adjacentTo_;
};

// FormatClique's text, built in place: with names of 32 KiB, copying them into
// a list of members first would cost more than the whole search.
std::string CliqueText(const TextList& nodes, const std::vector<std::uint32_t>& clique) {
  std::size_t length = clique.size() + 1;
  for (const std::uint32_t member : clique) length += nodes[member].size();
  std::string text;
  text.reserve(length);
  text += '(';
  for (std::size_t i = 0; i < clique.size(); ++i) {
    if (i > 0) text += '-';
    text += nodes[clique[i]];
  }
  text += ')';
  return text;
}

template <class Observer>
class Rounds {
 public:
  Rounds(graph::AnalysisStore& store, const SearchGraph& graph, Observer& observer)
      : store_(store),
        names_(std::make_shared<const TextList>(store.NodeList)),
        graph_(graph),
        observer_(observer),
        adjacentToAll_(graph.NodeCount() + 1, graph.NodeCount()) {
    clique_.reserve(graph.NodeCount());
    candidates_.reserve(graph.NodeCount());
  }

  // Grows cliques from start; adjacentToAll_.Set(d) holds the candidates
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
      const bool adjacent = NodeSets::Has(adjacentToAll_.Set(clique_.size() - 1), candidate);
      observer_.CandidateTested(clique_, candidates_, next, adjacent);
      if (adjacent) {
        Restrict(clique_.size(), candidate);
        clique_.push_back(candidate);
        candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(next));
      } else {
        ++next;
      }
      if (next == candidates_.size()) {
        store_.CliqueList.Add(CliqueText(store_.NodeList, clique_), names_, clique_);
        observer_.CliqueRecorded(store_.CliqueList[store_.CliqueList.Count() - 1]);
        if (clique_.size() > 2) {
          clique_.pop_back();
        } else {
          candidates_.clear();
        }
        next = 0;
      }
    }
  }

 private:
  void Restrict(std::size_t depth, std::uint32_t member) {
    std::uint64_t* set = adjacentToAll_.Set(depth);
    const std::uint64_t* adjacent = graph_.AdjacentTo(member);
    if (depth == 0) {
      std::copy(adjacent, adjacent + graph_.Words(), set);
      return;
    }
    const std::uint64_t* before = adjacentToAll_.Set(depth - 1);
    for (std::size_t w = 0; w < graph_.Words(); ++w) set[w] = before[w] & adjacent[w];
  }

  graph::AnalysisStore& store_;
  // The names the records are made of, kept for them when the graph changes.
  std::shared_ptr<const TextList> names_;
  const SearchGraph& graph_;
  Observer& observer_;
  NodeSets adjacentToAll_;
  std::vector<std::uint32_t> clique_;
  std::vector<std::uint32_t> candidates_;
};

template <class Observer>
void Search(graph::AnalysisStore& store, platform::Progress& progress, Observer& observer) {
  store.RefreshCounts();
  progress.Show();
  const NodeLinks links(store.NodeList, store.EdgeList, store.EdgeCount);
  // The nodes without edges are deleted.
  std::vector<std::uint32_t> kept;
  TextList keptNames;
  for (std::uint32_t node = 0; node < links.NodeCount(); ++node) {
    if (links.Neighbours(node).empty()) continue;
    kept.push_back(node);
    keptNames.Add(std::move(store.NodeList[node]));
  }
  store.NodeList = std::move(keptNames);
  store.RefreshNodeCount();
  progress.SetMaximum(store.NodeCount);
  observer.SearchStarted(store.NodeList);
  const SearchGraph graph(links, kept);
  Rounds<Observer> rounds(store, graph, observer);
  for (int s = 0; s < store.NodeCount; ++s) {
    rounds.GrowFrom(static_cast<std::uint32_t>(s));
    progress.SetPosition(s + 1);
  }
  progress.Close();
}

}  // namespace

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress) {
  WatchesNothing observer;
  Search(store, progress, observer);
}

void RunCliqueSearch(graph::AnalysisStore& store, platform::Progress& progress,
                     SearchObserver& observer) {
  Search(store, progress, observer);
}

}  // namespace cliques
