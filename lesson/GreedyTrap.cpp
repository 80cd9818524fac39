// SPDX-License-Identifier: MIT
#include "GreedyTrap.h"

#include <array>
#include <utility>

namespace lesson {

// Builds the trap graph as a list of edit steps: eight nodes first, then the labels step, then
// twelve edges. The nodes come before the edges because each edge names its ends by node number.
// Six of the edges form the clique 3-5-6-7; the other six lead its members astray.
graph::EditSteps GreedyTrapSteps() {
  constexpr std::array<int, 8> positions{12, 11, 0, 1, 5, 2, 6, 7};
  // Every member has a lower-numbered neighbour outside the clique: 3 meets 2, 5 meets 1, and 6
  // and 7 meet 0. Dropping 2-3, say, would let a start at 3 go straight to 5, 6 and 7.
  constexpr std::array<std::pair<int, int>, 12> edges{{{0, 6},
                                                       {0, 7},
                                                       {1, 4},
                                                       {1, 5},
                                                       {2, 3},
                                                       {2, 4},
                                                       {3, 5},
                                                       {3, 6},
                                                       {3, 7},
                                                       {5, 6},
                                                       {5, 7},
                                                       {6, 7}}};
  graph::EditSteps steps;
  for (int number = 0; number < static_cast<int>(positions.size()); ++number) {
    steps.push_back(graph::PlaceNode{.position = positions[static_cast<std::size_t>(number)],
                                     .number = number});
  }
  steps.push_back(graph::EraseLabels{});
  for (const auto& [first, second] : edges) {
    steps.push_back(graph::JoinNodes{.first = first, .second = second});
  }
  return steps;
}

}  // namespace lesson
