// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "EditStep.h"
#include "GraphStore.h"
#include "platform/Picture.h"

namespace graph {

// A graph on the drawing surface: the store, the picture, and whether the
// labels of the free positions are gone (the edge tools open).
struct BuiltGraph {
  GraphStore store;
  platform::Picture picture;
  bool joining = false;
};

// The empty grid a hand-built graph begins on: no node, every label shown.
BuiltGraph EmptyGrid(bool framed);
// Whether two graphs look and are the same, picture pixel for pixel.
bool SameGraph(const BuiltGraph& a, const BuiltGraph& b);
// Puts the graph's nodes, edges and occupancy into a store, leaving anything else it holds.
void CopyGraph(const GraphStore& from, GraphStore& to);

// The states a hand-built graph went through. Each state is a graph the
// history began from and the steps done on it since; the present graph is
// always made anew from them by the editing operations, so that going back
// shows exactly the picture the graph had, and removing a node or an edge
// shows the picture as if it had never been made.
class EditHistory {
 public:
  explicit EditHistory(bool framed);

  const BuiltGraph& Present() const { return present_; }
  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ + 1 < states_.size(); }
  bool Undo();
  bool Redo();

  // Begins again from the graph shown, forgetting every state, unless it is
  // the present one: the graph may have changed by other means than editing.
  void Follow(const BuiltGraph& shown);
  // A step just done on the present graph.
  void Record(const EditStep& step);
  // The graph built anew on the empty grid by the steps.
  void StartOver(EditSteps steps);
  // Takes away the node with this number and its edges, or the edge with this
  // text, if a step of the present state made it.
  bool RemoveNode(int number);
  bool RemoveEdge(const std::string& edgeText);

 private:
  struct State {
    std::shared_ptr<const BuiltGraph> start;
    EditSteps steps;
  };

  void Push(State state);
  void MakePresent();

  bool framed_;
  std::vector<State> states_;
  std::size_t index_ = 0;
  BuiltGraph present_;
};

}  // namespace graph
