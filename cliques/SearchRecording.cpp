// SPDX-License-Identifier: MIT
#include "SearchRecording.h"

#include <algorithm>

#include "CliqueSearch.h"
#include "NodeOrder.h"
#include "platform/Progress.h"

namespace cliques {

namespace {

// The replay shows its own progress step by step; the run behind it shows none.
class SilentProgress : public platform::Progress {
 public:
  void Show() override {}
  void SetMaximum(int) override {}
  void SetPosition(int) override {}
  void Close() override {}
};

std::size_t Keep(std::vector<std::vector<std::uint32_t>>& copies,
                 std::span<const std::uint32_t> nodes) {
  if (copies.empty() || !std::ranges::equal(copies.back(), nodes))
    copies.emplace_back(nodes.begin(), nodes.end());
  return copies.size() - 1;
}

}  // namespace

std::size_t SearchRecording::LargestRecorded() const {
  std::size_t largest = 0;
  for (const auto& clique : passEnds_) largest = std::max(largest, clique.size());
  return largest;
}

bool SearchRecording::BeginsRound(std::size_t i) const {
  return i == 0 || steps_[i - 1].start != steps_[i].start;
}

void SearchRecording::NodeWithoutEdgesDeleted(const std::string& name) {
  deleted_.Add(name);
}

void SearchRecording::SearchStarted(const platform::TextList& nodes) {
  nodes_ = nodes;
}

void SearchRecording::RoundStarted(std::uint32_t start) {
  start_ = start;
  roundBegin_ = steps_.size();
}

void SearchRecording::CandidateTested(std::span<const std::uint32_t> clique,
                                      std::span<const std::uint32_t> candidates, std::size_t next,
                                      bool adjacentToAll) {
  steps_.push_back(SearchStep{.start = start_,
                              .clique = Keep(cliques_, clique),
                              .candidates = Keep(candidates_, candidates),
                              .next = next,
                              .adjacentToAll = adjacentToAll,
                              .recordedAfter = recorded_.size(),
                              .notJoinedTo = {},
                              .dropped = {},
                              .roundEnded = {}});
}

void SearchRecording::NotJoined(std::uint32_t, std::uint32_t member) {
  steps_.back().notJoinedTo = member;
}

void SearchRecording::PassEnded(std::span<const std::uint32_t> clique) {
  passEnds_.emplace_back(clique.begin(), clique.end());
}

void SearchRecording::CliqueRecorded(const std::string& text) {
  recorded_.push_back(text);
  steps_.back().recordedAfter = recorded_.size();
}

void SearchRecording::MemberDropped(std::uint32_t member) {
  steps_.back().dropped = member;
}

void SearchRecording::RoundEnded(RoundEnd why) {
  // A start node whose every other entry bears its own name has no step to end.
  if (steps_.size() > roundBegin_) steps_.back().roundEnded = why;
}

SearchRecording RecordSearch(const graph::AnalysisStore& store) {
  graph::AnalysisStore copy = store;
  SilentProgress progress;
  SearchRecording recording;
  RunCliqueSearch(copy, progress, recording);
  return recording;
}

SearchRecording RecordSearch(const graph::AnalysisStore& store,
                             std::span<const std::size_t> order) {
  return RecordSearch(Reordered(store, order));
}

}  // namespace cliques
