// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "SearchObserver.h"
#include "graph/GraphStore.h"
#include "platform/TextList.h"

namespace cliques {

// One adjacency test of the greedy search, in the state before its outcome is
// applied.
struct SearchStep {
  std::uint32_t start = 0;
  std::size_t clique = 0;      // into SearchRecording::Clique
  std::size_t candidates = 0;  // into SearchRecording::Candidates
  std::size_t next = 0;        // the place in the candidates of the one under test
  bool adjacentToAll = false;
  std::size_t recordedAfter = 0;  // texts recorded once the outcome is applied
  // What follows from the outcome, as the search reported it.
  std::optional<std::uint32_t> notJoinedTo;  // the member of K a rejected candidate misses
  std::optional<std::uint32_t> dropped;      // K's last member, leaving after the record
  std::optional<RoundEnd> roundEnded;
};

// Keeps every step the search reports. Consecutive steps that see the same
// clique or the same candidates share one copy, so a long run stays small.
class SearchRecording : public SearchObserver {
 public:
  // NodeList as the search saw it, once the nodes without edges were deleted.
  const platform::TextList& Nodes() const { return nodes_; }
  const std::vector<SearchStep>& Steps() const { return steps_; }
  std::span<const std::uint32_t> Clique(const SearchStep& step) const {
    return cliques_[step.clique];
  }
  std::span<const std::uint32_t> Candidates(const SearchStep& step) const {
    return candidates_[step.candidates];
  }
  // How many texts the search recorded, and text i of them, made from the
  // names when asked for: the recording keeps the members, not the texts.
  std::size_t RecordedCount() const { return passEnds_.size(); }
  std::string RecordedText(std::size_t i) const;
  // Every text the search recorded, in order.
  std::vector<std::string> Recorded() const;
  // The members of each recorded clique, in the order of Recorded().
  const std::vector<std::vector<std::uint32_t>>& RecordedCliques() const { return passEnds_; }
  std::size_t LargestRecorded() const;
  // The nodes deleted for having no edge before the first round, in NodeList order.
  const platform::TextList& Deleted() const { return deleted_; }
  // Whether step i is the first of its round.
  bool BeginsRound(std::size_t i) const;

  void NodeWithoutEdgesDeleted(const std::string& name) override;
  void SearchStarted(const platform::TextList& nodes) override;
  void RoundStarted(std::uint32_t start) override;
  void CandidateTested(std::span<const std::uint32_t> clique,
                       std::span<const std::uint32_t> candidates, std::size_t next,
                       bool adjacentToAll) override;
  void NotJoined(std::uint32_t candidate, std::uint32_t member) override;
  void PassEnded(std::span<const std::uint32_t> clique) override;
  void MemberDropped(std::uint32_t member) override;
  void RoundEnded(RoundEnd why) override;

 private:
  platform::TextList deleted_;
  platform::TextList nodes_;
  std::uint32_t start_ = 0;
  // Steps taken before the round under way began.
  std::size_t roundBegin_ = 0;
  std::vector<std::vector<std::uint32_t>> passEnds_;
  std::vector<SearchStep> steps_;
  std::vector<std::vector<std::uint32_t>> cliques_;
  std::vector<std::vector<std::uint32_t>> candidates_;
};

// Runs the search "Berechnen!" runs, on a copy of store's node and edge lists,
// and keeps its steps; store itself is left as it is.
SearchRecording RecordSearch(const graph::AnalysisStore& store);
// The same search on NodeList taken in this order (a permutation of its places),
// so start nodes and candidates come in that order too.
SearchRecording RecordSearch(const graph::AnalysisStore& store, std::span<const std::size_t> order);

}  // namespace cliques
