// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "platform/Colours.h"

namespace platform {

class Canvas;

// The drawing state a picture's canvas keeps between two drawing calls.
struct CanvasState {
  Colour pen = clBlack;
  Colour brush = clWhite;
  Colour font = clBlack;
  // Small enough that a two-digit label stays within 15 x 15 pixels.
  int fontSize = 11;
  int penX = 0;
  int penY = 0;
};

// A bitmap with the state of its canvas. A new picture starts white, with the
// canvas in its default state.
class Picture {
 public:
  Picture(int width, int height);
  explicit Picture(QImage image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  Colour Pixel(int x, int y) const;
  const QImage& Image() const { return image_; }
  Canvas GetCanvas();

  // Writes a 24-bit Windows bitmap; an existing file is replaced whole or not at all.
  bool SaveToBitmap(const std::string& path, std::string* error = nullptr) const;
  // Reads a picture file; a bitmap whose pixel data is cut short is refused.
  static std::optional<Picture> LoadFromFile(const std::string& path, std::string* error = nullptr);

 private:
  friend class Canvas;
  QImage image_;
  CanvasState state_;
};

}  // namespace platform
