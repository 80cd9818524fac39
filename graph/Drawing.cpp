// SPDX-License-Identifier: MIT
#include "Drawing.h"

#include "Grid.h"

namespace graph {

using platform::Canvas;

void ClearPicture(platform::PictureBox& surface, bool withFrame) {
  surface.SetPicture(platform::Picture(SurfaceWidth, SurfaceHeight));
  if (withFrame) surface.GetCanvas().Rectangle(0, 0, SurfaceWidth, SurfaceHeight);
}

void DrawPositionLabels(const GraphStore& store, platform::PictureBox& surface) {
  Canvas canvas = surface.GetCanvas();
  for (int p = 0; p < PositionCount; ++p) {
    const GridPoint point = GridPointOf(store, p);
    canvas.TextOut(point.x, point.y, std::to_string(p));
  }
}

void DrawNode(const GraphStore& store, platform::PictureBox& surface, int position,
              const std::string& name) {
  Canvas canvas = surface.GetCanvas();
  const GridPoint point = GridPointOf(store, position);
  const int halfWidth = canvas.TextWidth(name) / 2;
  const int halfHeight = canvas.TextHeight(name) / 2;
  canvas.Ellipse(point.x - 30, point.y - 30, point.x + 30, point.y + 30);
  canvas.SetFontColour(platform::clRed);
  canvas.TextOut(point.x - halfWidth, point.y - halfHeight, name);
  canvas.SetFontColour(platform::clBlack);
}

namespace {

// -1, 0 or +1: the direction from a to b.
int Towards(int a, int b) {
  return (a < b) - (a > b);
}

}  // namespace

void DrawEdge(const GraphStore& store, platform::PictureBox& surface, int position1,
              int position2) {
  const std::string text1 = std::to_string(position1);
  const std::string text2 = std::to_string(position2);
  const int rowStep = Towards(GridRow(text1), GridRow(text2));
  const int columnStep = Towards(GridColumn(text1), GridColumn(text2));
  const GridPoint p1 = GridPointOf(store, position1);
  const GridPoint p2 = GridPointOf(store, position2);
  // Each end moves 30 pixels towards the other along every axis on which the
  // grid rows or columns differ: to the disc's rim, or the corner of its square.
  Canvas canvas = surface.GetCanvas();
  canvas.MoveTo(p1.x + 30 * columnStep, p1.y + 30 * rowStep);
  canvas.LineTo(p2.x - 30 * columnStep, p2.y - 30 * rowStep);
}

void EraseFreeLabels(const GraphStore& store, platform::PictureBox& surface) {
  Canvas canvas = surface.GetCanvas();
  canvas.SetPenColour(platform::clWhite);
  for (int p = 0; p < PositionCount; ++p) {
    if (store.PositionUsed[static_cast<std::size_t>(p)] != 0) continue;
    const GridPoint point = GridPointOf(store, p);
    canvas.Rectangle(point.x - 5, point.y - 5, point.x + 15, point.y + 15);
  }
  canvas.SetPenColour(platform::clBlack);
}

}  // namespace graph
