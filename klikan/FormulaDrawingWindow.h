// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>

#include "reduction/FormulaGraph.h"

class QLabel;

namespace klikan {

// The formula's graph drawn on a circle, clause by clause with the literal in
// each disc, for a formula whose graph the grid cannot show without an edge
// running through a node. The main drawing stays the grid's.
class FormulaDrawingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaDrawingWindow(QWidget* parent = nullptr);

  void Show(const reduction::FormulaGraph& graph);
  // The drawing as shown.
  QImage Drawing() const;

  QWidget* Canvas;
  QLabel* CaptionLabel;

 private:
  std::optional<reduction::FormulaGraph> graph_;
  friend class FormulaCanvas;
};

}  // namespace klikan
