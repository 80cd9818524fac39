// SPDX-License-Identifier: MIT
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double Linear(std::uint8_t channel) {
  const double v = channel / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(Colour c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

std::uint8_t Scaled(std::uint8_t channel, int top, int max) {
  return static_cast<std::uint8_t>((channel * top + max / 2) / max);
}

}  // namespace

double ContrastRatio(Colour a, Colour b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableShade(Colour colour, Colour background, double ratio) {
  const int max = std::max({colour.r, colour.g, colour.b});
  for (int top = max; top > 0; --top) {
    const Colour shade{Scaled(colour.r, top, max), Scaled(colour.g, top, max),
                       Scaled(colour.b, top, max)};
    if (ContrastRatio(shade, background) >= ratio) return shade;
  }
  return clBlack;
}

}  // namespace platform
