// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>
#include <utility>
#include <vector>

class QLabel;

namespace common {

// A generated graph that the grid cannot show without an edge running through
// a node, drawn on a circle of its own; the main drawing stays the grid's.
class GraphCircleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GraphCircleWindow(QWidget* parent);

  // Nodes "0" to nodes - 1 and the edges between them, under what made them.
  void Show(const QString& what, int nodes, const std::vector<std::pair<int, int>>& edges);
  // The drawing as shown.
  QImage Drawing() const;

  QWidget* Canvas;
  QLabel* CaptionLabel;

 private:
  friend class CircleCanvas;
  int nodes_ = 0;
  std::vector<std::pair<int, int>> edges_;
};

}  // namespace common
