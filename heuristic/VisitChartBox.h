// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "platform/PictureBox.h"

namespace heuristic {

// The chart's picture box, which can show marks over the chart. The marks are
// drawn on a copy of the picture at every repaint, so the chart itself never
// holds them; a new chart, or none, drops them.
class VisitChartBox : public platform::PictureBox {
  Q_OBJECT

 public:
  using Marks = std::function<void(platform::Canvas&)>;

  explicit VisitChartBox(QWidget* parent);

  bool HasMarks() const { return static_cast<bool>(marks_); }
  void SetMarks(Marks marks);
  void ClearMarks();
  // The chart as the box shows it, with the marks; none without a chart.
  QImage ChartImage() const;

 signals:
  void MarksChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Marks marks_;
};

}  // namespace heuristic
