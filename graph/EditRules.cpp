// SPDX-License-Identifier: MIT
#include "EditRules.h"

#include <algorithm>

namespace graph {

// Decides what may be added to a hand-built graph: the number of the next node and the text of a
// new edge. The functions only read the store; the editing operations make the changes. The range
// test comes first because it guards the index into NodePosition.
bool IsFreeNodeNumber(const GraphStore& store, int number) {
  return number >= 0 && number < PositionCount &&
         store.NodePosition[static_cast<std::size_t>(number)] == -1 &&
         store.NodeList.IndexOf(std::to_string(number)) < 0;
}

std::optional<int> NewNodeNumber(const GraphStore& store) {
  const std::size_t count = store.NodeList.Count();
  // With the names 0, 1 and 7 the count is 3, so 3 is taken although 2 is free too.
  if (count < PositionCount && IsFreeNodeNumber(store, static_cast<int>(count))) {
    return static_cast<int>(count);
  }
  for (int number = 0; number < PositionCount; ++number) {
    if (IsFreeNodeNumber(store, number)) return number;
  }
  return std::nullopt;
}

std::optional<std::string> NewEdgeText(const GraphStore& store, int first, int second) {
  // Both numbers index the array unchecked, so the caller must keep them within 0 to 14.
  const std::int32_t firstPosition = store.NodePosition[static_cast<std::size_t>(first)];
  const std::int32_t secondPosition = store.NodePosition[static_cast<std::size_t>(second)];
  if (firstPosition == secondPosition || firstPosition == -1 || secondPosition == -1) {
    return std::nullopt;
  }
  const std::string a = std::to_string(first);
  const std::string b = std::to_string(second);
  // Lists need not have the smaller number first: example graph 1 holds "3-1".
  if (store.EdgeList.IndexOf(a + "-" + b) >= 0 || store.EdgeList.IndexOf(b + "-" + a) >= 0) {
    return std::nullopt;
  }
  return std::to_string(std::min(first, second)) + "-" + std::to_string(std::max(first, second));
}

}  // namespace graph
