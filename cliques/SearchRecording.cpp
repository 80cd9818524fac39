// SPDX-License-Identifier: MIT
#include "SearchRecording.h"

#include <algorithm>
#include <utility>

#include "CliqueSearch.h"
#include "NodeOrder.h"
#include "graph/GraphText.h"
#include "platform/Progress.h"

namespace cliques {

namespace {

// Records a run of the greedy search as steps that can be replayed. RecordSearch hands a
// SearchRecording to the search as its observer; each tested candidate appends a step, and the
// callbacks that follow fill in that step's outcome. Steps refer to their node sets by index into
// shared copies, and node numbers refer to the list received in SearchStarted.
std::size_t Keep(std::vector<std::vector<std::uint32_t>>& copies,
                 std::span<const std::uint32_t> nodes) {
  // Only the latest copy is compared, so consecutive steps with an unchanged set share one index,
  // while a set that returns later is stored again.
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
  // Rounds are told apart by their start node alone; a round without any test leaves no step and
  // so no beginning here.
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
  // Marks where this round's steps would begin, so that RoundEnded can tell whether it has any and
  // does not write to a step of the round before.
  roundBegin_ = steps_.size();
}

void SearchRecording::CandidateTested(std::span<const std::uint32_t> clique,
                                      std::span<const std::uint32_t> candidates, std::size_t next,
                                      bool adjacentToAll) {
  // recordedAfter starts as the number of cliques recorded before this test; if the test ends a
  // pass, PassEnded raises it on this same step.
  steps_.push_back(SearchStep{.start = start_,
                              .clique = Keep(cliques_, clique),
                              .candidates = Keep(candidates_, candidates),
                              .next = next,
                              .adjacentToAll = adjacentToAll,
                              .recordedAfter = passEnds_.size(),
                              .notJoinedTo = {},
                              .dropped = {},
                              .roundEnded = {}});
}

void SearchRecording::NotJoined(std::uint32_t, std::uint32_t member) {
  // Needs a step to write to, so CandidateTested must have come first; the same holds for
  // PassEnded and MemberDropped.
  steps_.back().notJoinedTo = member;
}

void SearchRecording::PassEnded(std::span<const std::uint32_t> clique) {
  passEnds_.emplace_back(clique.begin(), clique.end());
  steps_.back().recordedAfter = passEnds_.size();
}

std::string SearchRecording::RecordedText(std::size_t i) const {
  platform::TextList members;
  // Texts are put together on demand from the stored indices, which have meaning only with the
  // node list of this run.
  for (const std::uint32_t member : passEnds_[i]) members.Add(nodes_[member]);
  return graph::FormatClique(members);
}

std::vector<std::string> SearchRecording::Recorded() const {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < RecordedCount(); ++i) texts.push_back(RecordedText(i));
  return texts;
}

void SearchRecording::MemberDropped(std::uint32_t member) {
  steps_.back().dropped = member;
}

void SearchRecording::RoundEnded(RoundEnd why) {
  // A start node whose every other entry bears its own name has no step to end.
  if (steps_.size() > roundBegin_) steps_.back().roundEnded = why;
}

namespace {

// The found list's texts, hundreds of megabytes of them on long names, are
// neither copied nor made again, nor is the edge list copied.
SearchRecording Record(platform::TextList nodes, const platform::TextList& edges) {
  // The replay shows its own progress step by step; the run behind it shows none.
  platform::SilentProgress progress;
  SearchRecording recording;
  // The node list is moved in as the search's own, while the edges are only passed on by
  // reference.
  WatchCliqueSearch(std::move(nodes), edges, progress, recording);
  return recording;
}

}  // namespace

SearchRecording RecordSearch(const graph::AnalysisStore& store) {
  return Record(store.NodeList, store.EdgeList);
}

SearchRecording RecordSearch(const graph::AnalysisStore& store,
                             std::span<const std::size_t> order) {
  // Indices in this recording count places in the reordered list, not in the store's NodeList:
  // with order 2, 0, 1, index 0 is the store's entry 2.
  return Record(Reordered(store.NodeList, order), store.EdgeList);
}

}  // namespace cliques
