// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "graph/GraphStore.h"
#include "graph/Grid.h"
#include "platform/Picture.h"

namespace lesson {

// Small discs on a circle: no three centres lie on a line, so no edge passes a
// disc it does not end at, however dense the graph. The grid's rows cannot
// promise that for a random graph.
inline constexpr int CircleDiscRadius = 13;

// The centres of n discs on the drawing surface, the first at the top, then clockwise.
std::vector<graph::GridPoint> CirclePlaces(std::size_t n);

// The graph's nodes in NodeList order on a blank, framed surface, each edge a
// line between the centres of its ends.
platform::Picture CircleDrawing(const graph::GraphStore& store);

}  // namespace lesson
