// SPDX-License-Identifier: MIT
#include "ExactRecording.h"

#include <algorithm>
#include <utility>

namespace cliques {

namespace {

// Turns the moves heard from the exact listing into steps that can be read after the search is
// over, copying every id list because the listing's own last only for the call. The stack open_
// mirrors the recursion: Called pushes a call's sets, Excluded updates the top and Returned pops
// it. Each handler builds its step from the top of the stack and passes it to Keep.
std::vector<std::uint32_t> Copy(std::span<const std::uint32_t> nodes) {
  return {nodes.begin(), nodes.end()};
}

}  // namespace

void ExactRecording::Keep(ExactStep step) {
  // Past the limit steps are dropped and the recording is marked incomplete, but the handlers go
  // on updating the stack, the call count and the reported cliques.
  if (steps_.size() == StepLimit) {
    complete_ = false;
    return;
  }
  steps_.push_back(std::move(step));
  reportedAfter_.push_back(reported_.size());
}

ExactStep ExactRecording::OfCall(ExactStep::Kind kind) const {
  ExactStep step;
  step.kind = kind;
  // The stack is empty once the outermost call has returned; the step then keeps its default call
  // and sets.
  if (!open_.empty()) {
    const Call& call = open_.back();
    step.call = call.number;
    step.clique = call.clique;
    step.candidates = call.candidates;
    step.excluded = call.excluded;
  }
  return step;
}

// Takes only the call's number, since the sets of a branch differ from those of its call. A call
// must be open.
ExactStep ExactRecording::InCall(ExactStep::Kind kind) const {
  ExactStep step;
  step.kind = kind;
  step.call = open_.back().number;
  return step;
}

void ExactRecording::Called(std::span<const std::uint32_t> clique,
                            std::span<const std::uint32_t> candidates,
                            std::span<const std::uint32_t> excluded) {
  ++calls_;
  open_.push_back({calls_, Copy(clique), Copy(candidates), Copy(excluded)});
  Keep(OfCall(ExactStep::Kind::Call));
}

void ExactRecording::PivotChosen(std::uint32_t pivot, std::span<const std::uint32_t> skipped) {
  ExactStep step = OfCall(ExactStep::Kind::Pivot);
  step.node = pivot;
  step.others = Copy(skipped);
  Keep(std::move(step));
}

void ExactRecording::Branched(std::uint32_t node, std::span<const std::uint32_t> clique,
                              std::span<const std::uint32_t> candidates,
                              std::span<const std::uint32_t> excluded) {
  ExactStep step = InCall(ExactStep::Kind::Branch);
  step.clique = Copy(clique);
  step.candidates = Copy(candidates);
  step.excluded = Copy(excluded);
  step.node = node;
  Keep(std::move(step));
}

void ExactRecording::CliqueReported(std::span<const std::uint32_t> clique) {
  // Has to come before Keep, which notes how many cliques are reported so far, so that this step's
  // count includes its own clique.
  reported_.push_back(Copy(clique));
  ExactStep step = InCall(ExactStep::Kind::Report);
  step.clique = Copy(clique);
  Keep(std::move(step));
}

void ExactRecording::Blocked(std::span<const std::uint32_t> clique,
                             std::span<const std::uint32_t> excluded) {
  ExactStep step = InCall(ExactStep::Kind::Blocked);
  step.clique = Copy(clique);
  step.excluded = Copy(excluded);
  step.others = step.excluded;
  Keep(std::move(step));
}

void ExactRecording::Excluded(std::uint32_t node) {
  Call& call = open_.back();
  std::erase(call.candidates, node);
  // Inserting at the upper bound keeps the ids ascending: 3 goes into {1, 5} as {1, 3, 5}.
  call.excluded.insert(std::ranges::upper_bound(call.excluded, node), node);
  ExactStep step = OfCall(ExactStep::Kind::Exclude);
  step.node = node;
  Keep(std::move(step));
}

void ExactRecording::Returned() {
  const std::size_t ended = open_.back().number;
  // Popped first, so that OfCall describes the caller the search goes back to. When call 3 ends
  // within call 2, OfCall yields 2, which moves to returnsTo, and call becomes 3.
  open_.pop_back();
  ExactStep step = OfCall(ExactStep::Kind::Return);
  step.returnsTo = step.call;
  step.call = ended;
  Keep(std::move(step));
}

ExactRecording RecordExactSearch(IdGraph graph) {
  return RecordExactSearch(std::make_shared<const IdGraph>(std::move(graph)));
}

ExactRecording RecordExactSearch(std::shared_ptr<const IdGraph> graph) {
  // Bound before the pointer is moved into the recording, because graph is null afterwards.
  const IdGraph& watched = *graph;
  ExactRecording recording(std::move(graph));
  WatchExactSearch(watched, recording);
  return recording;
}

}  // namespace cliques
