// SPDX-License-Identifier: MIT
#include "EditStep.h"

namespace graph {

// Sends each alternative of a step to its editing operation and passes on the view; the last
// return serves EraseLabels, the alternative left over.
EditView Apply(GraphStore& store, platform::Canvas& canvas, const EditStep& step) {
  if (const auto* place = std::get_if<PlaceNode>(&step)) {
    return PlaceNumberedNode(store, canvas, place->position, place->number);
  }
  if (const auto* join = std::get_if<JoinNodes>(&step)) {
    return AddEdge(store, canvas, join->first, join->second);
  }
  return DeleteFreePositions(store, canvas);
}

}  // namespace graph
