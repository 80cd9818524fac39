// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ExpectedVisits.h"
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

// The long-run answer over the chart of the same counts after steps >= 1 steps:
// a red marker across each bar at the height its expected count (steps times
// its share) has on the chart's scale, or at the picture's top edge where that
// lies beyond the scale, and above the bars the largest gap
// between a count's share of the steps and its expected share, with the
// component the walk ran on where that is not the whole graph.
void DrawExpectedMarks(platform::Canvas& canvas, const platform::TextList& names,
                       const platform::TextList& visitCounts, std::int32_t steps,
                       const ExpectedVisits& expected);

}  // namespace heuristic
