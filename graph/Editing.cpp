// SPDX-License-Identifier: MIT
#include "Editing.h"

#include "Drawing.h"
#include "EditRules.h"

namespace graph {

// Carries out the editing tools on store and canvas together. Placing a node and adding an edge
// check first and only then change the lists and draw, so a refusal leaves both untouched. AddNode
// chooses a number and hands over to PlaceNumberedNode, which a PlaceNode step calls directly with
// its own number. Positions index the arrays unchecked and must lie within 0 to 14.
std::string PositionText(const GraphStore& store, int position) {
  std::string text = std::to_string(position);
  if (store.PositionUsed[static_cast<std::size_t>(position)] == 1) text += '!';
  return text;
}

namespace {

constexpr const char* PositionTaken = "Position schon belegt!";
constexpr const char* NoFreeNumber = "Keine freie Knotennummer von 0 bis 14!";

}  // namespace

EditView AddNode(GraphStore& store, platform::Canvas& canvas, int position) {
  // Tested before a number is sought, so that a taken position is named as the reason even when no
  // number is free.
  if (store.PositionUsed[static_cast<std::size_t>(position)] == 1)
    return {.message = PositionTaken};
  const std::optional<int> number = NewNodeNumber(store);
  if (!number) return {.message = NoFreeNumber};
  return PlaceNumberedNode(store, canvas, position, *number);
}

EditView PlaceNumberedNode(GraphStore& store, platform::Canvas& canvas, int position, int number) {
  if (store.PositionUsed[static_cast<std::size_t>(position)] == 1)
    return {.message = PositionTaken};
  if (!IsFreeNodeNumber(store, number)) return {.message = NoFreeNumber};
  const std::string name = std::to_string(number);
  store.NodePosition[static_cast<std::size_t>(number)] = position;
  store.NodeList.Add(name);
  store.PositionUsed[static_cast<std::size_t>(position)] = 1;
  DrawNode(store, canvas, position, name);
  // Made after PositionUsed is set, so the text already carries the mark, as in "7!".
  return {.positionText = PositionText(store, position)};
}

EditView DeleteFreePositions(const GraphStore& store, platform::Canvas& canvas) {
  EraseFreeLabels(store, canvas);
  return {.eraseEnabled = false, .edgeToolsEnabled = true};
}

EditView AddEdge(GraphStore& store, platform::Canvas& canvas, int first, int second) {
  std::optional<std::string> edge = NewEdgeText(store, first, second);
  if (!edge) return {.message = "Ungültige Kante!"};
  store.EdgeList.Add(std::move(*edge));
  // NewEdgeText has ruled out -1 for both ends, so these are real grid positions.
  DrawEdge(store, canvas, store.NodePosition[static_cast<std::size_t>(first)],
           store.NodePosition[static_cast<std::size_t>(second)]);
  return {};
}

}  // namespace graph
