// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "GraphStore.h"
#include "platform/PictureBox.h"

namespace graph {

// Replaces the surface's picture by a blank white 550 x 300 one, framed or not.
void ClearPicture(platform::PictureBox& surface, bool withFrame);
// The numbers 0 to 14 at their grid points.
void DrawPositionLabels(const GraphStore& store, platform::PictureBox& surface);
// A disc of 60 pixels on the position with the name centred on it in red.
void DrawNode(const GraphStore& store, platform::PictureBox& surface, int position,
              const std::string& name);
// The line between the discs on two different positions.
void DrawEdge(const GraphStore& store, platform::PictureBox& surface, int position1, int position2);
// Paints over the labels of all free positions.
void EraseFreeLabels(const GraphStore& store, platform::PictureBox& surface);

inline constexpr int SurfaceWidth = 550;
inline constexpr int SurfaceHeight = 300;

}  // namespace graph
