// SPDX-License-Identifier: MIT
#include "VisitChart.h"

#include <algorithm>
#include <cstdint>

#include "RandomWalk.h"

namespace heuristic {

namespace {

constexpr int BarsLeft = 20;
constexpr int BarsSpan = 580;
constexpr int AxisRight = 605;
constexpr int AxisY = 320;
constexpr int LabelY = 330;
constexpr int FullHeight = 300;

}  // namespace

ChartLayout LayOutChart(std::size_t n) {
  ChartLayout layout;
  if (n == 0) return layout;
  const long long count = static_cast<long long>(n);
  const long long width = BarsSpan / count - count / 2;
  // Where the formula gives a width at all, its bars end at x 601 at most.
  layout.outlined = width >= 1;
  const long long pitch = std::max(1LL, BarsSpan / count);
  for (long long i = 0; i < count; ++i) {
    if (layout.outlined) {
      layout.columns.push_back({static_cast<int>(BarsSpan / 2 / count + BarsLeft + i * (width + 1)),
                                static_cast<int>(BarsLeft + i * (width + 2)),
                                static_cast<int>(width)});
    } else {
      const int x = static_cast<int>(BarsLeft + i * pitch);
      layout.columns.push_back({x, x, 1});
    }
  }
  return layout;
}

void DrawVisitChart(platform::Canvas& canvas, const platform::TextList& names,
                    const platform::TextList& visitCounts) {
  std::vector<std::uint64_t> counts;
  std::uint64_t maximum = 0;
  std::size_t highest = 0;
  for (std::size_t i = 0; i < names.Count(); ++i) {
    counts.push_back(CounterValue(visitCounts[i]));
    if (counts[i] > maximum) {
      maximum = counts[i];
      highest = i;
    }
  }

  canvas.SetPenColour(platform::clBlack);
  canvas.SetBrushColour(platform::clWhite);
  canvas.TextOut(5, 5, "WSK");
  canvas.MoveTo(10, 20);
  canvas.LineTo(10, AxisY);
  canvas.LineTo(AxisRight, AxisY);
  canvas.TextOut(610, 310, "v");

  const ChartLayout layout = LayOutChart(names.Count());
  for (std::size_t i = 0; i < names.Count(); ++i) {
    canvas.TextOut(layout.columns[i].labelX, LabelY, names[i]);
  }
  for (std::size_t i = 0; i < names.Count(); ++i) {
    const platform::Colour colour = i == highest ? platform::clAqua : platform::clSilver;
    canvas.SetBrushColour(colour);
    // A frame would cover a bar of one pixel entirely and hide its colour.
    canvas.SetPenColour(layout.outlined ? platform::clBlack : colour);
    // 64 bits: counts of several million times 300 overflow 32.
    const int height = maximum == 0 ? 0 : static_cast<int>(counts[i] * FullHeight / maximum);
    const ChartColumn& column = layout.columns[i];
    canvas.Rectangle(column.barX, AxisY - height, column.barX + column.barWidth, AxisY);
  }
}

}  // namespace heuristic
