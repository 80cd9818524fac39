// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <QPainter>

#include "Accessible.h"

namespace platform {

// Keeps an optional picture and an overlay, and combines them afresh at each paint, leaving the
// stored picture untouched. Setting, removing or handing out the picture also drops the overlay,
// asks for a repaint and signals the change, so an overlay must be set after its picture. Painting
// makes a mask of each layer, tints the white picture pixels under it and draws the focus frame
// last.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  GiveRole(this, QAccessible::Graphic);
}

Picture PictureBox::PictureOrBlank() const {
  return picture_ ? *picture_ : Picture(width(), height());
}

void PictureBox::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Changed();
}

void PictureBox::RemovePicture() {
  picture_.reset();
  Changed();
}

Canvas PictureBox::DrawOnPicture() {
  if (!picture_) picture_.emplace(width(), height());
  Changed();
  return picture_->GetCanvas();
}

void PictureBox::Changed() {
  overlay_.clear();
  update();
  emit PictureChanged();
}

void PictureBox::SetOverlay(Overlay overlay) {
  overlay_ = std::move(overlay);
  update();
}

void PictureBox::ClearOverlay() {
  if (overlay_.empty()) return;
  overlay_.clear();
  update();
}

namespace {

// Where the layer paints, as the opaque pixels of a transparent image.
QImage LayerMask(const OverlayLayer& layer, QSize size) {
  QImage mask(size, QImage::Format_ARGB32);
  mask.fill(Qt::transparent);
  QPainter painter(&mask);
  // ShownImage counts a mask pixel with any alpha above zero as painted, so smoothed edges would
  // widen the lines and spots.
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Round caps would lengthen each dash at both ends and narrow the gaps.
  painter.setPen(QPen(Qt::black, layer.lineWidth, layer.dashed ? Qt::DashLine : Qt::SolidLine,
                      layer.dashed ? Qt::FlatCap : Qt::RoundCap));
  for (const OverlayLine& line : layer.lines) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const OverlaySpot& spot : layer.spots) {
    painter.drawEllipse(QPoint(spot.x, spot.y), spot.halfWidth, spot.halfHeight);
  }
  // Clear erases whatever lies under the cores, lines and neighbouring spots included, so it waits
  // until all is painted: half-widths of 10 and 6 leave a ring about 4 pixels wide.
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  for (const OverlaySpot& spot : layer.spots) {
    if (spot.coreHalfWidth > 0 && spot.coreHalfHeight > 0) {
      painter.drawEllipse(QPoint(spot.x, spot.y), spot.coreHalfWidth, spot.coreHalfHeight);
    }
  }
  return mask;
}

}  // namespace

QImage PictureBox::ShownImage() const {
  if (!picture_) return {};
  const QImage& picture = picture_->Image();
  if (overlay_.empty()) return picture;
  QImage shown = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb white = qRgb(255, 255, 255);
  for (const OverlayLayer& layer : overlay_) {
    const QImage mask = LayerMask(layer, shown.size());
    const QRgb colour = qRgb(layer.colour.r, layer.colour.g, layer.colour.b);
    for (int y = 0; y < shown.height(); ++y) {
      const QRgb* under = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      const QRgb* painted = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
      QRgb* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
      for (int x = 0; x < shown.width(); ++x) {
        // The whiteness test reads the picture, not the tinted copy, so where layers overlap the
        // later one wins.
        if (qAlpha(painted[x]) != 0 && (under[x] | 0xFF000000U) == white &&
            Covers(layer.pattern, x, y)) {
          out[x] = colour;
        }
      }
    }
  }
  return shown;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_) painter.drawImage(0, 0, ShownImage());
  PaintFocus(painter);
}

void PictureBox::PaintFocus(QPainter& painter) const {
  if (!hasFocus()) return;
  constexpr int Width = 2;
  painter.setPen(QPen(palette().highlight(), Width));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path, so moving the path in by 1 keeps both pixels of the frame inside
  // the box.
  painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
}

}  // namespace platform
