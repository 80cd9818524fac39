// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

#include "platform/Colours.h"
#include "platform/Picture.h"

namespace testsupport {

using Pixel = std::pair<int, int>;  // x, y

// Every pixel of the picture that has the colour.
inline std::set<Pixel> PixelsOf(const platform::Picture& picture, platform::Colour colour) {
  std::set<Pixel> pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The set orders pixels by x first and then y, so it runs column by column although the scan
      // goes row by row.
      if (picture.Pixel(x, y) == colour) pixels.insert({x, y});
    }
  }
  return pixels;
}

// Every pixel that is not white.
inline std::set<Pixel> InkOf(const platform::Picture& picture) {
  std::set<Pixel> pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (!(picture.Pixel(x, y) == platform::clWhite)) pixels.insert({x, y});
    }
  }
  return pixels;
}

// The default is the empty box: right and bottom lie below left and top. A single pixel at the
// origin gives 0, 0, 0, 0 instead, so the two never compare equal.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  friend bool operator==(const Box&, const Box&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Box.
inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "(" << box.left << ", " << box.top << ") .. (" << box.right << ", " << box.bottom << ")";
}

// The smallest box holding all the pixels.
inline Box BoundsOf(const std::set<Pixel>& pixels) {
  if (pixels.empty()) return {};
  // Starts from a real pixel, since a default Box would hold left and top at 0. Pixels (3, 5) and
  // (7, 2) give (3, 2) .. (7, 5).
  Box box{pixels.begin()->first, pixels.begin()->second, pixels.begin()->first,
          pixels.begin()->second};
  for (const auto& [x, y] : pixels) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

}  // namespace testsupport
