// SPDX-License-Identifier: MIT
#include "FormulaDrawingWindow.h"

#include <QLabel>
#include <QPainter>

#include "platform/EscapeCloses.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "reduction/FormulaCircle.h"

namespace klikan {

// Draws a formula's graph on a circle, both on the screen and into an image. Show stores a copy of
// the graph in the window, and the canvas reads it from there at each painting; until the first
// Show it paints plain white. The paint event and Drawing() share Paint, so the image matches what
// the window shows.
class FormulaCanvas : public QWidget {
 public:
  FormulaCanvas(const FormulaDrawingWindow& window, QWidget* parent)
      : QWidget(parent), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Paint(painter);
  }

 public:
  void Paint(QPainter& painter) const {
    // Also needed for Drawing(), whose new image starts with undefined pixels.
    painter.fillRect(rect(), Qt::white);
    if (!window_.graph_) return;
    const reduction::FormulaGraph& graph = *window_.graph_;
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<reduction::CircleSpot> spots = reduction::CircleSpots(graph);
    // Spots are looked up by node number, so each number must be a valid index into them.
    const auto at = [&spots](int node) {
      const reduction::CircleSpot spot = spots[static_cast<std::size_t>(node)];
      return QPointF(spot.x, spot.y);
    };
    painter.setPen(QPen(Qt::black, 1));
    // Edges come first, so that the white discs drawn afterwards cover the line ends and keep the
    // literals readable.
    for (const auto& [a, b] : graph.edges) painter.drawLine(at(a), at(b));
    painter.setFont(platform::CourierNew({.pixels = 11}));
    const double r = graph::CircleDiscRadius;
    for (const reduction::LiteralNode& node : graph.nodes) {
      // The spot is the disc's centre: with r = 10, a spot at (100, 50) gives a square of side 20
      // from (90, 40).
      const QRectF disc(at(node.number) - QPointF(r, r), QSizeF(2 * r, 2 * r));
      painter.setBrush(Qt::white);
      painter.setPen(Qt::black);
      painter.drawEllipse(disc);
      painter.setPen(Qt::red);
      painter.drawText(disc, Qt::AlignCenter,
                       QString::fromStdString(reduction::LiteralText(node.literal)));
    }
    painter.setPen(Qt::black);
    painter.setFont(platform::SansSerif({.pixels = 13}));
    // Relies on the last node belonging to the last clause. Clauses count from 0, so a last clause
    // of 2 means three labels, K1 to K3. Without nodes there is no last one to ask.
    const std::size_t clauses = graph.nodes.empty() ? 0 : graph.nodes.back().clause + 1;
    for (std::size_t c = 0; c < clauses; ++c) {
      const reduction::CircleSpot spot = reduction::ClauseLabelSpot(graph, c);
      painter.drawText(QRectF(spot.x - 20, spot.y - 10, 40, 20), Qt::AlignCenter,
                       QStringLiteral("K%1").arg(c + 1));
    }
  }

 private:
  const FormulaDrawingWindow& window_;
};

FormulaDrawingWindow::FormulaDrawingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Graph der Formel"));
  setFont(platform::SansSerif({.pixels = 11}));
  const int size = static_cast<int>(graph::CircleDrawingSize);
  // Leaves 8 pixels on either side of the canvas. The caption ends at size + 48, again 8 above the
  // bottom edge.
  platform::PlaceWindow(this, 780, 100, size + 16, size + 56);
  Canvas = platform::Place(new FormulaCanvas(*this, this), 8, 8, size, size);
  CaptionLabel = platform::Place(
      platform::MakeLabel(QStringLiteral("Auf dem Raster liefen Kanten durch Knoten; hier liegt "
                                         "jede Klausel K beisammen."),
                          this, {.pixels = 11}),
      8, size + 14, size, 34);
  CaptionLabel->setWordWrap(true);
  Canvas->setAccessibleName(windowTitle());
  platform::CloseOnEscape(this);
}

// Puts the literals and their clauses into the accessible description too, since a screen reader
// cannot read the painted canvas.
void FormulaDrawingWindow::Show(const reduction::FormulaGraph& graph) {
  graph_ = graph;
  QStringList literals;
  for (const reduction::LiteralNode& node : graph.nodes) {
    literals << QStringLiteral("%1 in K%2")
                    .arg(QString::fromStdString(reduction::LiteralText(node.literal)))
                    .arg(node.clause + 1);
  }
  Canvas->setAccessibleDescription(literals.join(QStringLiteral(", ")));
  // A window already open would not repaint for show() alone.
  Canvas->update();
  show();
}

QImage FormulaDrawingWindow::Drawing() const {
  QImage image(Canvas->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  // Valid because the constructor makes Canvas a FormulaCanvas; the member's type says only
  // QWidget.
  static_cast<const FormulaCanvas*>(Canvas)->Paint(painter);
  return image;
}

}  // namespace klikan
