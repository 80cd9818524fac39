// SPDX-License-Identifier: MIT
#include "GraphCircleWindow.h"

#include <QLabel>
#include <QPainter>

#include "graph/CircleLayout.h"
#include "platform/EscapeCloses.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/Layout.h"

namespace common {

// Shows a graph with its nodes spread on a circle, in a window with a caption below. Show stores
// the node count and the edges in the window and asks for a repaint; the canvas holds no data and
// reads those private fields through its reference as it paints. The same Paint serves the screen
// and the image that Drawing returns, so both look alike.
class CircleCanvas : public QWidget {
 public:
  CircleCanvas(const GraphCircleWindow& window, QWidget* parent)
      : QWidget(parent), window_(window) {}

  void Paint(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // At least 1 even for a graph without nodes, so OnCircle is never given a count of zero.
    const auto places = static_cast<std::size_t>(std::max(1, window_.nodes_));
    const auto at = [places](int node) {
      const graph::CircleSpot spot = graph::OnCircle(node, places);
      return QPointF(spot.x, spot.y);
    };
    // The edges come first so that the white discs cover their ends, which run to the centres of
    // the nodes.
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& [a, b] : window_.edges_) painter.drawLine(at(a), at(b));
    painter.setFont(platform::CourierNew({.pixels = 11}));
    const double r = graph::CircleDiscRadius;
    for (int node = 0; node < window_.nodes_; ++node) {
      // The rectangle starts at its top left corner, so the centre moves back by one radius and
      // the sides are two radii long.
      const QRectF disc(at(node) - QPointF(r, r), QSizeF(2 * r, 2 * r));
      painter.setBrush(Qt::white);
      painter.setPen(Qt::black);
      painter.drawEllipse(disc);
      painter.setPen(Qt::red);
      painter.drawText(disc, Qt::AlignCenter, QString::number(node));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Paint(painter);
  }

 private:
  const GraphCircleWindow& window_;
};

GraphCircleWindow::GraphCircleWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Graph im Kreis"));
  setFont(platform::SansSerif({.pixels = 11}));
  const int size = static_cast<int>(graph::CircleDrawingSize);
  // The canvas has 8 pixels on each side, hence 16 more in width. In height, 8 above, the canvas,
  // a gap of 6, the label's 34 and 8 below make 56 more.
  platform::PlaceWindow(this, 780, 100, size + 16, size + 56);
  Canvas = platform::Place(new CircleCanvas(*this, this), 8, 8, size, size);
  Canvas->setAccessibleName(windowTitle());
  CaptionLabel =
      platform::Place(platform::MakeLabel(QString(), this, {.pixels = 11}), 8, size + 14, size, 34);
  CaptionLabel->setWordWrap(true);
  platform::CloseOnEscape(this);
}

void GraphCircleWindow::Show(const QString& what, int nodes,
                             const std::vector<std::pair<int, int>>& edges) {
  nodes_ = nodes;
  edges_ = edges;
  CaptionLabel->setText(what + QStringLiteral(": auf dem Raster laufen manche Kanten durch "
                                              "Knoten, hier im Kreis keine."));
  Canvas->setAccessibleDescription(CaptionLabel->text());
  Canvas->update();
  show();
}

// Paints afresh into an image that starts with undefined pixels, which holds only because Paint
// fills the whole area first. The cast relies on Canvas still being the CircleCanvas made in the
// constructor.
QImage GraphCircleWindow::Drawing() const {
  QImage image(Canvas->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  static_cast<const CircleCanvas*>(Canvas)->Paint(painter);
  return image;
}

}  // namespace common
