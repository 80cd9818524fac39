// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GraphStore.h"
#include "NodeLayout.h"
#include "NodeLinks.h"
#include "cliques/IdGraph.h"
#include "platform/Colours.h"
#include "platform/Overlay.h"
#include "platform/TextList.h"

namespace graph {

// What an announcement says has changed.
enum class Change : std::uint8_t {
  Graph = 1,      // the nodes or the edges
  Picture = 2,    // the picture shown, or what is known of where it draws its nodes
  FoundList = 4,  // the cliques found, or their order
  Search = 8,     // the found list was made anew from the graph as it is now
  Choice = 16,    // the nodes marked on the drawing
  Answer = 32,    // "Beantworten!" answered for a minimum size k
};

class Changes {
 public:
  constexpr Changes() = default;
  constexpr Changes(Change change) : bits_(static_cast<std::uint8_t>(change)) {}

  constexpr bool Has(Change change) const {
    return (bits_ & static_cast<std::uint8_t>(change)) != 0;
  }
  // Whether anything the graph's views are computed from has changed.
  constexpr bool HasGraphOrList() const {
    return Has(Change::Graph) || Has(Change::FoundList) || Has(Change::Search);
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr Changes operator|(Changes other) const { return Changes(bits_ | other.bits_); }
  constexpr Changes& operator|=(Changes other) { return *this = *this | other; }
  constexpr bool operator==(const Changes&) const = default;

 private:
  constexpr explicit Changes(int bits) : bits_(static_cast<std::uint8_t>(bits)) {}

  std::uint8_t bits_ = 0;
};

constexpr Changes operator|(Change a, Change b) {
  return Changes(a) | b;
}

// Nodes marked in one style; the edges among them are marked with them.
struct MarkedNodes {
  platform::TextList members;
  platform::MarkStyle style;
};

// An edge drawn dashed between two nodes, one that is missing from the graph.
struct MarkedGap {
  std::string from;
  std::string to;
  platform::Colour colour;
};

// What is marked on the drawing, and which view marked it.
struct Choice {
  // Identifies the view whose choice this is; none when nothing is chosen.
  const void* owner = nullptr;
  // Painted in order, a later group over an earlier one.
  std::vector<MarkedNodes> groups;
  std::vector<MarkedGap> gaps;
};

// The one graph of the analysis program, and the one place that tells every
// view of it what changed. Changes made within a batch go out as one
// announcement when the outermost batch ends; a listener that changes things
// in turn is heard after every listener has heard the first announcement.
class CurrentGraph {
 public:
  using Listener = std::function<void(Changes)>;

  // Listens until it is destroyed; it may outlive the graph.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

   private:
    friend class CurrentGraph;
    struct Registry;
    Subscription(std::weak_ptr<Registry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}

    std::weak_ptr<Registry> registry_;
    std::uint64_t id_ = 0;
  };

  class Batch {
   public:
    explicit Batch(CurrentGraph& graph);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    CurrentGraph& graph_;
  };

  explicit CurrentGraph(AnalysisStore& store);
  CurrentGraph(const CurrentGraph&) = delete;
  CurrentGraph& operator=(const CurrentGraph&) = delete;
  ~CurrentGraph();

  // Read only: a change goes through Change, which announces it.
  const AnalysisStore& Store() const { return store_; }
  // Changes the store and announces what changed in the same step; listeners
  // hear it after the outermost batch, when the graph is whole again.
  void Change(Changes what, const std::function<void(AnalysisStore&)>& change);
  // The same, for a change that finds out as it goes what it changed, and says so.
  void Change(const std::function<Changes(AnalysisStore&)>& change);

  // Where the picture shown draws its nodes.
  KnownDrawing Drawing() const { return drawing_; }
  // Where a recognised picture shows its nodes.
  const GridPlaces& RecognisedPlaces() const { return recognised_; }
  // Part of a change of the picture; the caller announces it.
  void SetDrawing(KnownDrawing drawing, const GridPlaces& recognised = NoGridPlaces()) {
    drawing_ = drawing;
    recognised_ = recognised;
  }

  // Counts every change of the graph; a view can tell by it that what it shows is stale.
  std::uint64_t GraphRevision() const { return graphRevision_; }

  // How many edge texts every reading of the graph takes: the one-byte count as
  // "Berechnen!" and the walk refresh it before they read, whatever the cached
  // count says now.
  std::size_t EdgesRead() const;
  // The one integer reading of the graph as it is now, made once per revision.
  const NodeLinks& Links() const;
  // The graph the exact listing answers about, made from that reading once per revision.
  const cliques::IdGraph& ExactGraph() const;
  // The same, for a view that keeps it: with long names one copy is megabytes.
  std::shared_ptr<const cliques::IdGraph> SharedExactGraph() const;
  // Whether the found list was made by a search of the graph as it is now.
  bool FoundListFitsGraph() const { return foundListRevision_ == graphRevision_; }

  // The k that "Beantworten!" last answered for, and announces it.
  void Answered(int k);
  std::optional<int> AnsweredSize() const { return answeredSize_; }

  // A change of the graph, the picture or the found list takes the choice
  // away, since it described what was shown before.
  void Announce(Changes what);
  // Marks what a view chose, in place of any earlier choice.
  void Choose(const void* owner, std::vector<MarkedNodes> groups, std::vector<MarkedGap> gaps = {});
  // Takes the choice away if it is that view's.
  void ClearChoice(const void* owner);
  const Choice& Chosen() const { return choice_; }

  [[nodiscard]] Subscription Subscribe(Listener listener);

 private:
  void Deliver();

  AnalysisStore& store_;
  KnownDrawing drawing_ = KnownDrawing::None;
  GridPlaces recognised_ = NoGridPlaces();
  std::uint64_t graphRevision_ = 0;
  std::uint64_t foundListRevision_ = 0;
  mutable std::optional<NodeLinks> links_;
  mutable std::uint64_t linksRevision_ = 0;
  mutable std::shared_ptr<const cliques::IdGraph> exactGraph_;
  mutable std::uint64_t exactGraphRevision_ = 0;
  Choice choice_;
  std::optional<int> answeredSize_;
  Changes pending_;
  int batchDepth_ = 0;
  bool delivering_ = false;
  std::shared_ptr<Subscription::Registry> registry_;
};

}  // namespace graph
