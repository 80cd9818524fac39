// SPDX-License-Identifier: MIT
#include "ProgramIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <algorithm>
#include <array>
#include <utility>

#include "platform/Colours.h"
#include "platform/QtColour.h"

namespace common {

namespace {

// A painter whose unit is one 32nd of the icon.
class IconPainter {
 public:
  // One unit becomes size / 32 pixels, 1.5 at size 48. The painter stays open on the image as long
  // as this object lives, so the image must outlive it; callers declare the image first.
  IconPainter(QImage& image, int size) : painter_(&image), size_(size) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(size / 32.0, size / 32.0);
  }

  // The drawing surface's look: white, framed in black on its outermost pixels.
  void Surface() {
    // Two fills keep the frame wholly inside the icon; a stroked outline would be centred on the
    // edge and lose its outer half.
    const double frame = Pen(platform::clBlack).widthF();
    painter_.fillRect(QRectF(0, 0, 32, 32), platform::ToQColor(platform::clBlack));
    painter_.fillRect(QRectF(frame, frame, 32 - 2 * frame, 32 - 2 * frame),
                      platform::ToQColor(platform::clWhite));
  }

  void Line(QPointF from, QPointF to) {
    painter_.setPen(Pen(platform::clBlack));
    painter_.drawLine(from, to);
  }

  void Disc(QPointF centre, double radius, platform::Colour fill, platform::Colour rim) {
    // The rim is centred on the radius, so a disc reaches half a pen width further out.
    painter_.setPen(Pen(rim));
    painter_.setBrush(platform::ToQColor(fill));
    painter_.drawEllipse(centre, radius, radius);
  }

 private:
  // Half a unit, but never thinner than a pixel.
  QPen Pen(platform::Colour colour) const {
    QPen pen(platform::ToQColor(colour));
    // 32 / size units make one pixel: at size 16 the pen is 2 units wide, from size 64 on the 0.5
    // holds.
    pen.setWidthF(std::max(0.5, 32.0 / size_));
    return pen;
  }

  QPainter painter_;
  int size_;
};

QImage BlankIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage starts with undefined pixels.
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage KlikanIcon(int size) {
  QImage image = BlankIcon(size);
  IconPainter icon(image, size);
  icon.Surface();
  constexpr std::array<QPointF, 4> Corners{{{8.5, 8.5}, {23.5, 8.5}, {8.5, 23.5}, {23.5, 23.5}}};
  for (std::size_t i = 0; i < Corners.size(); ++i) {
    // Starting at i + 1 joins each pair once, six lines for four corners.
    for (std::size_t j = i + 1; j < Corners.size(); ++j) icon.Line(Corners[i], Corners[j]);
  }
  // Drawn last, the discs hide the line ends meeting at their centres.
  for (const QPointF& corner : Corners) icon.Disc(corner, 4.5, platform::clRed, platform::clBlack);
  return image;
}

QImage KlikbauIcon(int size) {
  QImage image = BlankIcon(size);
  IconPainter icon(image, size);
  icon.Surface();
  // Three rows of three positions; four of them hold a node, joined as far as built.
  constexpr std::array<double, 3> Steps{7.5, 16, 24.5};
  // Column, then row, as indexes into Steps: {2, 0} lies at (24.5, 7.5).
  constexpr std::array<std::pair<int, int>, 4> Nodes{{{0, 0}, {2, 0}, {1, 1}, {0, 2}}};
  const auto pointOf = [&](std::pair<int, int> node) {
    return QPointF(Steps[static_cast<std::size_t>(node.first)],
                   Steps[static_cast<std::size_t>(node.second)]);
  };
  // The grid goes first, so that the nodes cover the dots beneath them.
  for (double x : Steps) {
    for (double y : Steps) icon.Disc({x, y}, 1.5, platform::clSilver, platform::clSilver);
  }
  icon.Line(pointOf(Nodes[0]), pointOf(Nodes[1]));
  icon.Line(pointOf(Nodes[0]), pointOf(Nodes[2]));
  icon.Line(pointOf(Nodes[1]), pointOf(Nodes[2]));
  icon.Line(pointOf(Nodes[2]), pointOf(Nodes[3]));
  for (const auto& node : Nodes) icon.Disc(pointOf(node), 4, platform::clNavy, platform::clBlack);
  return image;
}

namespace {

QIcon WindowIconOf(QImage (*draw)(int)) {
  QIcon icon;
  // Drawing anew for each size keeps lines a pixel wide, which shrinking one picture would not.
  // QPixmap needs a QGuiApplication to exist.
  for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(draw(size)));
  return icon;
}

}  // namespace

QIcon KlikanWindowIcon() {
  return WindowIconOf(&KlikanIcon);
}

QIcon KlikbauWindowIcon() {
  return WindowIconOf(&KlikbauIcon);
}

}  // namespace common
