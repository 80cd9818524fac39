// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>

#include "Canvas.h"
#include "Picture.h"

namespace platform {

// Shows a picture, or none, unscaled from its top-left corner and clipped.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);

  bool HasPicture() const { return picture_.has_value(); }
  // The picture shown; a box without one gets a blank picture of its own size.
  Picture& GetPicture();
  void SetPicture(Picture picture);
  void RemovePicture();
  // The canvas of the picture shown; what it draws appears at the next repaint.
  Canvas GetCanvas();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Picture> picture_;
};

}  // namespace platform
