// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/Colours.h"

namespace platform {

// An ellipse given by its centre and half axes.
struct OverlaySpot {
  int x = 0;
  int y = 0;
  int halfWidth = 0;
  int halfHeight = 0;
};

struct OverlayLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// Filled spots and thick lines in one colour; dashed lines show what is missing.
struct OverlayLayer {
  Colour colour;
  int lineWidth = 1;
  bool dashed = false;
  std::vector<OverlaySpot> spots;
  std::vector<OverlayLine> lines;
};

// Layers painted in order over a picture; a later layer lies over an earlier one.
using Overlay = std::vector<OverlayLayer>;

}  // namespace platform
