// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "GraphStore.h"
#include "platform/Canvas.h"

namespace graph {

// The caption of every message an editing step gives.
inline constexpr const char* EditMessageCaption = "Cliquen-Problem: Error";

// What an editing step asks the window to show; a field left empty leaves its
// control as it is. A step that gives a message changes nothing else.
struct EditView {
  std::optional<std::string> message{};
  // The display of the chosen position.
  std::optional<std::string> positionText{};
  // The button that erases the labels of the free positions.
  std::optional<bool> eraseEnabled{};
  // Both end selectors and the edge button.
  std::optional<bool> edgeToolsEnabled{};
};

enum class EdgeEnd { First, Second };

// The chosen position, marked "!" when a node sits on it.
std::string PositionText(const GraphStore& store, int position);
// Places a new node on the position and draws it.
EditView AddNode(GraphStore& store, platform::Canvas& canvas, int position);
// Places a node of a number chosen before, as AddNode does with the number it chooses.
EditView PlaceNumberedNode(GraphStore& store, platform::Canvas& canvas, int position, int number);
// Erases the labels of the free positions and opens the edge tools.
EditView DeleteFreePositions(const GraphStore& store, platform::Canvas& canvas);
// Joins the nodes numbered first and second by an edge and draws it.
EditView AddEdge(GraphStore& store, platform::Canvas& canvas, int first, int second);

}  // namespace graph
