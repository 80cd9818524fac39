// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/Colours.h"

namespace platform {

// An ellipse given by its centre and half axes, left open in its middle by the
// core's half axes, so that what is written there stays on white.
struct OverlaySpot {
  int x = 0;
  int y = 0;
  int halfWidth = 0;
  int halfHeight = 0;
  int coreHalfWidth = 0;
  int coreHalfHeight = 0;
};

struct OverlayLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// How a layer fills what it covers: whole, or in a pattern, so that two marks
// can be told apart without telling their colours apart.
enum class OverlayPattern {
  Solid,
  Stripes,  // diagonal, three pixels on and three off
  Checks,   // squares of two pixels
};

// Whether the pattern covers the pixel.
constexpr bool Covers(OverlayPattern pattern, int x, int y) {
  switch (pattern) {
    case OverlayPattern::Solid:
      return true;
    case OverlayPattern::Stripes:
      return (x + y) % 6 < 3;
    case OverlayPattern::Checks:
      return (x / 2 + y / 2) % 2 == 0;
  }
  return true;
}

// The look of one kind of mark: its colour, its pattern and the width of the
// band it lays along an edge.
struct MarkStyle {
  Colour colour;
  OverlayPattern pattern = OverlayPattern::Solid;
  int bandWidth = 7;
};

// Filled spots and thick lines in one colour; dashed lines show what is missing.
struct OverlayLayer {
  Colour colour;
  int lineWidth = 1;
  bool dashed = false;
  std::vector<OverlaySpot> spots;
  std::vector<OverlayLine> lines;
  OverlayPattern pattern = OverlayPattern::Solid;
};

// Layers painted in order over a picture; a later layer lies over an earlier one.
using Overlay = std::vector<OverlayLayer>;

}  // namespace platform
