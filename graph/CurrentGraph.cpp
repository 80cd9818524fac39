// SPDX-License-Identifier: MIT
#include "CurrentGraph.h"

#include <algorithm>

namespace graph {

// Keeps one store's derived readings, choice and listeners in step with its changes. A change
// bumps the graph revision, which makes the cached readings stale, and adds its flags to a pending
// set that Deliver sends once no batch is open. The listeners sit in a shared registry that
// subscriptions hold only weakly, so a subscription can end after the graph is gone.
struct CurrentGraph::Subscription::Registry {
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> entries;
  std::uint64_t nextId = 1;

  void Remove(std::uint64_t id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
  }
};

CurrentGraph::Subscription& CurrentGraph::Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  // The listener held so far is taken out first; overwriting the id would leave it registered with
  // nobody able to remove it.
  if (const auto registry = registry_.lock()) registry->Remove(id_);
  registry_ = std::move(other.registry_);
  id_ = other.id_;
  other.registry_.reset();
  return *this;
}

CurrentGraph::Subscription::~Subscription() {
  if (const auto registry = registry_.lock()) registry->Remove(id_);
}

CurrentGraph::Batch::Batch(CurrentGraph& graph) : graph_(graph) {
  ++graph_.batchDepth_;
}

CurrentGraph::Batch::~Batch() {
  --graph_.batchDepth_;
  graph_.Deliver();
}

CurrentGraph::CurrentGraph(AnalysisStore& store)
    : store_(store), registry_(std::make_shared<Subscription::Registry>()) {}

CurrentGraph::~CurrentGraph() = default;

std::size_t CurrentGraph::EdgesRead() const {
  // The count wraps at 256, so a list of 260 edge texts is read as 4.
  return static_cast<std::uint8_t>(store_.EdgeList.Count());
}

const NodeLinks& CurrentGraph::Links() const {
  if (!links_ || linksRevision_ != graphRevision_) {
    links_.emplace(store_.NodeList, store_.EdgeList, EdgesRead());
    linksRevision_ = graphRevision_;
  }
  return *links_;
}

const cliques::IdGraph& CurrentGraph::ExactGraph() const {
  // The reference stays good because the member keeps its own share, until a later revision's
  // reading replaces it.
  return *SharedExactGraph();
}

std::shared_ptr<const cliques::IdGraph> CurrentGraph::SharedExactGraph() const {
  if (!exactGraph_ || exactGraphRevision_ != graphRevision_) {
    // A new object replaces the old one, so a view holding the earlier graph keeps it unchanged.
    exactGraph_ =
        std::make_shared<const cliques::IdGraph>(cliques::ReadIdGraph(Links(), store_.NodeList));
    exactGraphRevision_ = graphRevision_;
  }
  return exactGraph_;
}

void CurrentGraph::Announce(Changes what) {
  if (what.Has(Change::Graph)) ++graphRevision_;
  // Must follow the graph count: when Graph and Search come together at revision 4, both end at 5
  // and the list fits.
  if (what.Has(Change::Search)) foundListRevision_ = graphRevision_;
  const bool shownChanged = what.HasGraphOrList() || what.Has(Change::Picture);
  if (shownChanged && choice_.owner != nullptr) {
    choice_ = {};
    what |= Change::Choice;
  }
  pending_ |= what;
  Deliver();
}

void CurrentGraph::Change(Changes what, const std::function<void(AnalysisStore&)>& change) {
  // Holds back the announcement below until the batch ends, or longer inside an outer one.
  const Batch batch(*this);
  change(store_);
  Announce(what);
}

void CurrentGraph::Change(const std::function<Changes(AnalysisStore&)>& change) {
  const Batch batch(*this);
  Announce(change(store_));
}

void CurrentGraph::Answered(int k) {
  answeredSize_ = k;
  Announce(Change::Answer);
}

void CurrentGraph::Choose(const void* owner, std::vector<MarkedNodes> groups,
                          std::vector<MarkedGap> gaps) {
  choice_ = {.owner = owner, .groups = std::move(groups), .gaps = std::move(gaps)};
  pending_ |= Change::Choice;
  Deliver();
}

void CurrentGraph::ClearChoice(const void* owner) {
  if (owner == nullptr || choice_.owner != owner) return;
  choice_ = {};
  pending_ |= Change::Choice;
  Deliver();
}

CurrentGraph::Subscription CurrentGraph::Subscribe(Listener listener) {
  const std::uint64_t id = registry_->nextId++;
  registry_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
  return Subscription(registry_, id);
}

void CurrentGraph::Deliver() {
  // A call from within a listener returns here; the loop already running picks up what it left
  // pending.
  if (batchDepth_ > 0 || delivering_) return;
  delivering_ = true;
  while (!pending_.Empty()) {
    const Changes now = pending_;
    // Emptied before anyone is called, so flags set by listeners start another round.
    pending_ = {};
    // A listener may subscribe or unsubscribe others while it is heard.
    const std::vector<Subscription::Registry::Entry> listeners = registry_->entries;
    for (const auto& entry : listeners) {
      // The copied entry keeps the function alive, but one removed earlier in this round must not
      // be called.
      const bool stillListening =
          std::any_of(registry_->entries.begin(), registry_->entries.end(),
                      [&](const auto& current) { return current.id == entry.id; });
      if (stillListening) (*entry.listener)(now);
    }
  }
  delivering_ = false;
}

}  // namespace graph
