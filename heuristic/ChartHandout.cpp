// SPDX-License-Identifier: MIT
#include "ChartHandout.h"

#include <QLabel>

#include "VisitChartBox.h"

namespace heuristic {

// Puts the chart image and its legend on a handout sheet, adding the note on expected values only
// when it is in use.
common::HandoutSheet ChartSheet(const VisitChartBox& chart, const QLabel& legend,
                                const QLabel& expectedNote) {
  common::HandoutSheet sheet{chart.ChartImage(), {common::PlainLine(legend.text(), 15)}};
  // isHidden, unlike !isVisible, stays false when merely the parent window is not shown.
  if (!expectedNote.isHidden()) {
    sheet.lines.push_back(common::PlainLine(expectedNote.text(), 15,
                                            expectedNote.palette().color(QPalette::WindowText)));
  }
  return sheet;
}

}  // namespace heuristic
