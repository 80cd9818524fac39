// SPDX-License-Identifier: MIT
#pragma once

#include <variant>
#include <vector>

namespace graph {

// A node with a known number on a grid position, as "Knoten" places it.
struct PlaceNode {
  int position = 0;
  int number = 0;
  friend bool operator==(const PlaceNode&, const PlaceNode&) = default;
};
// The erasing of the free positions' labels, as "Löschen" does it.
struct EraseLabels {
  friend bool operator==(const EraseLabels&, const EraseLabels&) = default;
};
// An edge between the nodes chosen as first and second end, as "Kante" adds it.
struct JoinNodes {
  int first = 0;
  int second = 0;
  friend bool operator==(const JoinNodes&, const JoinNodes&) = default;
};

// One step of building a graph by hand.
using EditStep = std::variant<PlaceNode, EraseLabels, JoinNodes>;
using EditSteps = std::vector<EditStep>;

}  // namespace graph
