// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "EditTools.h"
#include "graph/EditHistory.h"
#include "graph/Generators.h"

namespace common {

// Keeps a window's hand-built graph, its drawing and its tools in step with
// the history of its editing steps.
class BuildHistory {
 public:
  // One change of the store, with the drawing and the tools shown for it.
  using StoreChange = std::function<void(graph::GraphStore&)>;
  // Applies a change to the store the window owns; a window whose store has
  // listeners announces the change in the same step.
  using StoreWriter = std::function<void(const StoreChange&)>;

  // The tools are read when used, so the window may fill them in later.
  BuildHistory(const EditTools& tools, const graph::GraphStore& store, StoreWriter write,
               platform::PictureBox& surface, bool framed);

  // Before each step of the window's tools: the graph may have changed by
  // other means since the history last saw it.
  void Follow();
  // After it: the step the tool did, if any.
  void Record(const std::optional<graph::EditStep>& step);
  // A new graph was begun on the empty grid, as the window shows it now.
  void Begun();

  bool CanUndo();
  bool CanRedo();
  // Each of these shows the graph it leads to, in the drawing and the tools.
  bool Undo();
  bool Redo();
  // The graph built anew on the empty grid by the steps.
  void Build(graph::EditSteps steps);
  void Generate(graph::GeneratorKind kind, const graph::GeneratorParameters& parameters);
  bool RemoveNode(int number);
  bool RemoveEdge(const std::string& edgeText);

 private:
  void ShowPresent();

  const EditTools& tools_;
  const graph::GraphStore& store_;
  StoreWriter write_;
  platform::PictureBox& surface_;
  graph::EditHistory history_;
};

}  // namespace common
