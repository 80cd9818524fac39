// SPDX-License-Identifier: MIT
#include "BuildHistory.h"

#include <utility>

#include "platform/PictureBox.h"

namespace common {

// Runs undo, redo, building and removal through one cycle: Follow hands the history the graph as
// the window shows it, the history moves to another graph, and ShowPresent writes that one back.
// When the history refuses, the window's store and drawing stay as they are. The tools, the store
// and the surface are held by reference and must outlive this object.
BuildHistory::BuildHistory(const EditTools& tools, const graph::GraphStore& store,
                           StoreWriter write, platform::PictureBox& surface, bool framed)
    : tools_(tools), store_(store), write_(std::move(write)), surface_(surface), history_(framed) {}

void BuildHistory::Follow() {
  graph::BuiltGraph shown{
      .store = {}, .picture = surface_.PictureOrBlank(), .joining = Joining(tools_)};
  graph::CopyGraph(store_, shown.store);
  shown.store.GridX = store_.GridX;
  shown.store.GridY = store_.GridY;
  history_.Follow(shown);
}

void BuildHistory::Record(const std::optional<graph::EditStep>& step) {
  if (step) history_.Record(*step);
}

void BuildHistory::Begun() {
  history_.StartOver({});
}

bool BuildHistory::CanUndo() {
  Follow();
  return history_.CanUndo();
}

bool BuildHistory::CanRedo() {
  Follow();
  return history_.CanRedo();
}

bool BuildHistory::Undo() {
  Follow();
  if (!history_.Undo()) return false;
  ShowPresent();
  return true;
}

bool BuildHistory::Redo() {
  Follow();
  if (!history_.Redo()) return false;
  ShowPresent();
  return true;
}

void BuildHistory::Build(graph::EditSteps steps) {
  // Lets the history see the graph about to be replaced before it starts over.
  Follow();
  history_.StartOver(std::move(steps));
  ShowPresent();
}

void BuildHistory::Generate(graph::GeneratorKind kind,
                            const graph::GeneratorParameters& parameters) {
  Build(graph::Generate(kind, parameters));
}

bool BuildHistory::RemoveNode(int number) {
  Follow();
  if (!history_.RemoveNode(number)) return false;
  ShowPresent();
  return true;
}

bool BuildHistory::RemoveEdge(const std::string& edgeText) {
  Follow();
  if (!history_.RemoveEdge(edgeText)) return false;
  ShowPresent();
  return true;
}

void BuildHistory::ShowPresent() {
  const graph::BuiltGraph& present = history_.Present();
  // Store, drawing and tools change inside one write, so listeners told of it afterwards find them
  // in step. The change holds present by reference, so write_ has to run it before returning.
  write_([this, &present](graph::GraphStore& store) {
    graph::CopyGraph(present.store, store);
    surface_.SetPicture(present.picture);
    ShowToolsFor(tools_, store, present.joining);
  });
}

}  // namespace common
