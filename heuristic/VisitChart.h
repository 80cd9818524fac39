// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Canvas.h"
#include "platform/TextList.h"

namespace heuristic {

// Where one node's label and bar stand. The bar's box reaches from barX to
// barX + barWidth - 1; outlined bars get the black frame of the chart.
struct ChartColumn {
  int labelX = 0;
  int barX = 0;
  int barWidth = 0;
};

struct ChartLayout {
  std::vector<ChartColumn> columns;
  bool outlined = true;
};

// The columns of a chart of n nodes. When the bars would be narrower than a
// pixel, they become one pixel wide without a frame, spread evenly over the
// axis, each label at its bar.
ChartLayout LayOutChart(std::size_t n);

// The bar chart of the visit counts, one bar per name, the bar of the first
// highest count in aqua, the others in silver, all scaled to 300 pixels.
void DrawVisitChart(platform::Canvas& canvas, const platform::TextList& names,
                    const platform::TextList& visitCounts);

}  // namespace heuristic
