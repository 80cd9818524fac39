// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "EdgeLine.h"
#include "GraphStore.h"
#include "Grid.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace graph {

inline constexpr int SurfaceWidth = 550;
inline constexpr int SurfaceHeight = 300;

// A blank white picture of the drawing surface's size, framed or not.
platform::Picture BlankSurface(bool withFrame);
// The numbers 0 to 14 at their grid points.
void DrawPositionLabels(const GraphStore& store, platform::Canvas& canvas);
// A disc of 60 pixels on the position with the name centred on it in red.
void DrawNode(const GraphStore& store, platform::Canvas& canvas, int position,
              const std::string& name);
// The line between the discs on two different positions.
void DrawEdge(const GraphStore& store, platform::Canvas& canvas, int position1, int position2);
// Paints over the labels of all free positions.
void EraseFreeLabels(const GraphStore& store, platform::Canvas& canvas);

}  // namespace graph
