// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPainter;
#include <optional>

#include "platform/Canvas.h"
#include "platform/Overlay.h"
#include "platform/Picture.h"

namespace platform {

// Shows a picture, or none, unscaled from its top-left corner and clipped, and
// over it an overlay. The overlay only tints the picture's white pixels, so the
// drawing's lines and names stay as they are; the picture never holds it. A new
// picture, or drawing on it, drops the overlay, which described the old one.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);

  bool HasPicture() const { return picture_.has_value(); }
  // A copy of the picture shown, or a blank one of the box's size when it shows none.
  Picture PictureOrBlank() const;
  void SetPicture(Picture picture);
  void RemovePicture();
  // The canvas of the picture shown, a blank one being put in first when there
  // is none; what it draws appears at the next repaint, and the overlay goes.
  Canvas DrawOnPicture();

  const Overlay& GetOverlay() const { return overlay_; }
  void SetOverlay(Overlay overlay);
  void ClearOverlay();
  // The picture as the box shows it, with the overlay; none without a picture.
  QImage ShownImage() const;

 signals:
  // The picture was replaced, removed or handed out for drawing.
  void PictureChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A frame along the edge while the box has the focus; the picture never holds it.
  void PaintFocus(QPainter& painter) const;

 private:
  void Changed();

  std::optional<Picture> picture_;
  Overlay overlay_;
};

}  // namespace platform
