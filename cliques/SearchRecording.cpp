// SPDX-License-Identifier: MIT
#include "SearchRecording.h"

#include <algorithm>

#include "CliqueSearch.h"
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

void SearchRecording::SearchStarted(const platform::TextList& nodes) {
  nodes_ = nodes;
}

void SearchRecording::RoundStarted(std::uint32_t start) {
  start_ = start;
}

void SearchRecording::CandidateTested(std::span<const std::uint32_t> clique,
                                      std::span<const std::uint32_t> candidates, std::size_t next,
                                      bool adjacentToAll) {
  steps_.push_back(SearchStep{.start = start_,
                              .clique = Keep(cliques_, clique),
                              .candidates = Keep(candidates_, candidates),
                              .next = next,
                              .adjacentToAll = adjacentToAll,
                              .recordedAfter = recorded_.size()});
}

void SearchRecording::CliqueRecorded(const std::string& text) {
  recorded_.push_back(text);
  if (!steps_.empty()) steps_.back().recordedAfter = recorded_.size();
}

SearchRecording RecordSearch(const graph::AnalysisStore& store) {
  graph::AnalysisStore copy = store;
  SilentProgress progress;
  SearchRecording recording;
  RunCliqueSearch(copy, progress, recording);
  return recording;
}

}  // namespace cliques
