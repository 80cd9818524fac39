// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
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
  // Every text the search recorded, in order.
  const std::vector<std::string>& Recorded() const { return recorded_; }

  void SearchStarted(const platform::TextList& nodes) override;
  void RoundStarted(std::uint32_t start) override;
  void CandidateTested(std::span<const std::uint32_t> clique,
                       std::span<const std::uint32_t> candidates, std::size_t next,
                       bool adjacentToAll) override;
  void CliqueRecorded(const std::string& text) override;

 private:
  platform::TextList nodes_;
  std::uint32_t start_ = 0;
  std::vector<SearchStep> steps_;
  std::vector<std::vector<std::uint32_t>> cliques_;
  std::vector<std::vector<std::uint32_t>> candidates_;
  std::vector<std::string> recorded_;
};

// Runs the search "Berechnen!" runs, on a copy of store, and keeps its steps;
// store itself is left as it is.
SearchRecording RecordSearch(const graph::AnalysisStore& store);

}  // namespace cliques
