// SPDX-License-Identifier: MIT
#include "EditHistory.h"

#include <algorithm>

#include "Drawing.h"
#include "Grid.h"

namespace graph {

namespace {

// Keeps the undo history of a graph built step by step. A state holds a shared, constant start
// graph and the steps applied to it; the present graph is rebuilt by replaying them. New edits go
// through Push, which cuts off the states after the current one, whereas undo and redo only move
// the index and replay. Removing a node or an edge takes its step out of the list, so the replay
// never draws it.
std::string EdgeTextOf(const JoinNodes& join) {
  // The smaller number comes first, so joining 7 with 3 or 3 with 7 gives "3-7" both times.
  return std::to_string(std::min(join.first, join.second)) + "-" +
         std::to_string(std::max(join.first, join.second));
}

bool Touches(const JoinNodes& join, int number) {
  return join.first == number || join.second == number;
}

}  // namespace

BuiltGraph EmptyGrid(bool framed) {
  BuiltGraph grid{.store = {}, .picture = BlankSurface(framed), .joining = false};
  BuildGrid(grid.store);
  ResetOccupancy(grid.store);
  platform::Canvas canvas = grid.picture.GetCanvas();
  DrawPositionLabels(grid.store, canvas);
  return grid;
}

bool SameGraph(const BuiltGraph& a, const BuiltGraph& b) {
  // The picture is compared last, so its pixels are looked at only when everything else agrees.
  return a.joining == b.joining && a.store.NodeList == b.store.NodeList &&
         a.store.EdgeList == b.store.EdgeList && a.store.PositionUsed == b.store.PositionUsed &&
         a.store.NodePosition == b.store.NodePosition && a.picture.Image() == b.picture.Image();
}

void CopyGraph(const GraphStore& from, GraphStore& to) {
  to.NodeList = from.NodeList;
  to.EdgeList = from.EdgeList;
  to.PositionUsed = from.PositionUsed;
  to.NodePosition = from.NodePosition;
}

EditHistory::EditHistory(bool framed) : framed_(framed), present_(EmptyGrid(framed)) {
  states_.push_back({std::make_shared<const BuiltGraph>(present_), {}});
}

bool EditHistory::Undo() {
  if (!CanUndo()) return false;
  --index_;
  MakePresent();
  return true;
}

bool EditHistory::Redo() {
  if (!CanRedo()) return false;
  ++index_;
  MakePresent();
  return true;
}

void EditHistory::Follow(const BuiltGraph& shown) {
  // A graph equal to the present one leaves the history alone; a different one becomes its only
  // state, with nothing to undo or redo.
  if (SameGraph(shown, present_)) return;
  states_.assign(1, {std::make_shared<const BuiltGraph>(shown), {}});
  index_ = 0;
  MakePresent();
}

void EditHistory::Record(const EditStep& step) {
  State next = states_[index_];
  next.steps.push_back(step);
  Push(std::move(next));
}

void EditHistory::StartOver(EditSteps steps) {
  Push({std::make_shared<const BuiltGraph>(EmptyGrid(framed_)), std::move(steps)});
}

bool EditHistory::RemoveNode(int number) {
  State next = states_[index_];
  EditSteps& steps = next.steps;
  const auto placed = std::find_if(steps.begin(), steps.end(), [number](const EditStep& step) {
    const auto* place = std::get_if<PlaceNode>(&step);
    return place != nullptr && place->number == number;
  });
  // A node that came with the start graph has no placing step, so it is not removed. The steps
  // were copied, so the history is unchanged.
  if (placed == steps.end()) return false;
  steps.erase(placed);
  // The node's joins must go with it, or the replay would join a node that is no longer placed.
  steps.erase(std::remove_if(steps.begin(), steps.end(),
                             [number](const EditStep& step) {
                               const auto* join = std::get_if<JoinNodes>(&step);
                               return join != nullptr && Touches(*join, number);
                             }),
              steps.end());
  Push(std::move(next));
  return true;
}

bool EditHistory::RemoveEdge(const std::string& edgeText) {
  State next = states_[index_];
  const auto joined = std::find_if(next.steps.begin(), next.steps.end(), [&](const EditStep& step) {
    const auto* join = std::get_if<JoinNodes>(&step);
    return join != nullptr && EdgeTextOf(*join) == edgeText;
  });
  if (joined == next.steps.end()) return false;
  next.steps.erase(joined);
  Push(std::move(next));
  return true;
}

void EditHistory::Push(State state) {
  // With five states and index 1, states 2 to 4 are dropped and the new one becomes state 2.
  states_.resize(index_ + 1);
  states_.push_back(std::move(state));
  ++index_;
  MakePresent();
}

void EditHistory::MakePresent() {
  const State& state = states_[index_];
  present_ = *state.start;
  // Taken after the copy above, so that it draws on the picture just put in place.
  platform::Canvas canvas = present_.picture.GetCanvas();
  for (const EditStep& step : state.steps) {
    (void)Apply(present_.store, canvas, step);
    // Joining begins with the erasing of the labels; without that step the start graph's own value
    // stands.
    if (std::holds_alternative<EraseLabels>(step)) present_.joining = true;
  }
}

}  // namespace graph
