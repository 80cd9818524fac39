// SPDX-License-Identifier: MIT
#include "Drawing.h"

#include "Grid.h"

namespace graph {

using platform::Canvas;

// Paints a graph on the grid in pixels: the blank surface, the position numbers, the node discs
// and the edges. Positions become pixel centres through the store, whose grid must be built
// beforehand. Methods that change the font or pen colour set it back to black, so that the next
// drawing on the same canvas starts from there.
platform::Picture BlankSurface(bool withFrame) {
  platform::Picture picture(SurfaceWidth, SurfaceHeight);
  if (withFrame) picture.GetCanvas().Rectangle(0, 0, SurfaceWidth, SurfaceHeight);
  return picture;
}

void DrawPositionLabels(const GraphStore& store, Canvas& canvas) {
  for (int p = 0; p < PositionCount; ++p) {
    const GridPoint point = GridPointOf(store, p);
    canvas.TextOut(point.x, point.y, std::to_string(p));
  }
}

void DrawNode(const GraphStore& store, Canvas& canvas, int position, const std::string& name) {
  const GridPoint point = GridPointOf(store, position);
  const int halfWidth = canvas.TextWidth(name) / 2;
  const int halfHeight = canvas.TextHeight() / 2;
  canvas.Ellipse(point.x - 30, point.y - 30, point.x + 30, point.y + 30);
  canvas.SetFontColour(platform::clRed);
  canvas.TextOut(point.x - halfWidth, point.y - halfHeight, name);
  canvas.SetFontColour(platform::clBlack);
}

void DrawEdge(const GraphStore& store, Canvas& canvas, int position1, int position2) {
  const EdgeLine line = DrawnEdgeLine(store, position1, position2);
  canvas.MoveTo(line.from.x, line.from.y);
  canvas.LineTo(line.to.x, line.to.y);
}

void EraseFreeLabels(const GraphStore& store, Canvas& canvas) {
  canvas.SetPenColour(platform::clWhite);
  for (int p = 0; p < PositionCount; ++p) {
    if (store.PositionUsed[static_cast<std::size_t>(p)] != 0) continue;
    const GridPoint point = GridPointOf(store, p);
    // A label hangs to the right of and below its grid point, so the box reaches 15 pixels that
    // way and only 5 the other.
    canvas.Rectangle(point.x - 5, point.y - 5, point.x + 15, point.y + 15);
  }
  canvas.SetPenColour(platform::clBlack);
}

}  // namespace graph
