// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <string>

#include "platform/Colours.h"

namespace platform {

class Picture;

// Draws on a picture with the classic conventions: rectangles and ellipses fill
// the box from (x1, y1) to (x2 - 1, y2 - 1), a line leaves out its last pixel,
// text stands with its top-left corner at the point on the brush colour.
class Canvas {
 public:
  explicit Canvas(Picture& picture) : picture_(&picture) {}

  Colour PenColour() const;
  void SetPenColour(Colour colour);
  Colour BrushColour() const;
  void SetBrushColour(Colour colour);
  Colour FontColour() const;
  void SetFontColour(Colour colour);
  // Pixel height of the one face every canvas writes with.
  int FontSize() const;
  void SetFontSize(int pixels);

  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  // The face's line height, the same for every text.
  int TextHeight() const;

 private:
  QFont Font() const;

  Picture* picture_;
};

}  // namespace platform
