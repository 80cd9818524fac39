// SPDX-License-Identifier: MIT
#include "RecognisedNodes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Drawing.h"
#include "Grid.h"

namespace graph {

namespace {

constexpr int DiscSize = 60;
constexpr platform::Colour Outside{128, 128, 128};

// The disc DrawNode paints for the name, in a picture of its own bounding
// box, with the pixels outside the disc in a colour no drawing uses.
platform::Picture NodeTemplate(const std::string& name) {
  platform::Picture picture(DiscSize, DiscSize);
  platform::Canvas canvas = picture.GetCanvas();
  canvas.SetPenColour(Outside);
  canvas.SetBrushColour(Outside);
  canvas.Rectangle(0, 0, DiscSize, DiscSize);
  canvas.SetPenColour(platform::clBlack);
  canvas.SetBrushColour(platform::clWhite);
  GraphStore atCorner;
  atCorner.GridX.Add(std::to_string(DiscSize / 2));
  atCorner.GridY.Add(std::to_string(DiscSize / 2));
  DrawNode(atCorner, canvas, 0, name);
  return picture;
}

// Whether the picture shows the template with its top-left corner at (left, top).
// A line drawn later may have painted any pixel of the disc's inside black, but
// some of the name must still be red.
bool Shows(const platform::Picture& picture, int left, int top, const platform::Picture& node) {
  bool nameSeen = false;
  for (int y = 0; y < DiscSize; ++y) {
    for (int x = 0; x < DiscSize; ++x) {
      const platform::Colour expected = node.Pixel(x, y);
      if (expected == Outside) continue;
      const platform::Colour shown = picture.Pixel(left + x, top + y);
      if (shown == expected) {
        nameSeen = nameSeen || expected == platform::clRed;
        continue;
      }
      if (expected == platform::clBlack || !(shown == platform::clBlack)) return false;
    }
  }
  return nameSeen;
}

}  // namespace

GridPlaces RecogniseNodes(const platform::Picture& picture) {
  std::vector<platform::Picture> nodes;
  for (int number = 0; number < PositionCount; ++number) {
    nodes.push_back(NodeTemplate(std::to_string(number)));
  }
  GraphStore grid;
  BuildGrid(grid);
  // Positions found per node number; a number found twice is known nowhere.
  std::array<int, PositionCount> found{};
  GridPlaces places = NoGridPlaces();
  for (int position = 0; position < PositionCount; ++position) {
    const GridPoint point = GridPointOf(grid, position);
    const int left = point.x - DiscSize / 2;
    const int top = point.y - DiscSize / 2;
    if (left < 0 || top < 0 || left + DiscSize > picture.Width() ||
        top + DiscSize > picture.Height()) {
      continue;
    }
    std::optional<int> match;
    bool several = false;
    for (int number = 0; number < PositionCount && !several; ++number) {
      if (!Shows(picture, left, top, nodes[static_cast<std::size_t>(number)])) continue;
      several = match.has_value();
      match = number;
    }
    if (!match || several) continue;
    const auto index = static_cast<std::size_t>(*match);
    ++found[index];
    places[index] = position;
  }
  for (std::size_t number = 0; number < found.size(); ++number) {
    if (found[number] > 1) places[number] = -1;
  }
  return places;
}

}  // namespace graph
