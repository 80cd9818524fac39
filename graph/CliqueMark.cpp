// SPDX-License-Identifier: MIT
#include "CliqueMark.h"

#include <optional>
#include <vector>

namespace graph {

namespace {

constexpr int Margin = 4;
constexpr int LineWidth = 7;
constexpr int GapWidth = 3;

}  // namespace

platform::OverlayLayer CliqueMark(const TextList& members, KnownDrawing drawing,
                                  const GraphStore& store, platform::Colour colour) {
  platform::OverlayLayer mark{
      .colour = colour, .lineWidth = LineWidth, .dashed = false, .spots = {}, .lines = {}};
  std::vector<NodeSpot> drawn;
  for (const std::string& member : members) {
    if (const std::optional<NodeSpot> spot = SpotOf(drawing, store, member)) drawn.push_back(*spot);
  }
  for (std::size_t a = 0; a < drawn.size(); ++a) {
    const NodeSpot& spot = drawn[a];
    mark.spots.push_back(
        {spot.centre.x, spot.centre.y, spot.halfWidth + Margin, spot.halfHeight + Margin});
    for (std::size_t b = a + 1; b < drawn.size(); ++b) {
      mark.lines.push_back({spot.centre.x, spot.centre.y, drawn[b].centre.x, drawn[b].centre.y});
    }
  }
  return mark;
}

platform::OverlayLayer GapMark(const std::string& from, const std::string& to, KnownDrawing drawing,
                               const GraphStore& store, platform::Colour colour) {
  platform::OverlayLayer mark{
      .colour = colour, .lineWidth = GapWidth, .dashed = true, .spots = {}, .lines = {}};
  const std::optional<NodeSpot> a = SpotOf(drawing, store, from);
  const std::optional<NodeSpot> b = SpotOf(drawing, store, to);
  if (a && b) mark.lines.push_back({a->centre.x, a->centre.y, b->centre.x, b->centre.y});
  return mark;
}

}  // namespace graph
