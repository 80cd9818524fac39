// SPDX-License-Identifier: MIT
#include "VisitChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "RandomWalk.h"
#include "platform/ShownText.h"

namespace heuristic {

namespace {

constexpr int BarsLeft = 20;
constexpr int BarsSpan = 580;
constexpr int AxisRight = 605;
constexpr int AxisY = 320;
constexpr int LabelY = 330;
constexpr int FullHeight = 300;
constexpr int MarkerThickness = 2;
constexpr int AnswerX = 40;
constexpr int AnswerY = 5;

struct Scale {
  std::vector<std::uint64_t> counts;
  std::uint64_t maximum = 0;
  std::size_t highest = 0;
};

// The counts and the first highest of them, which is 300 pixels high.
Scale ScaleOf(const platform::TextList& visitCounts, std::size_t n) {
  Scale scale;
  for (std::size_t i = 0; i < n; ++i) {
    scale.counts.push_back(CounterValue(visitCounts[i]));
    if (scale.counts[i] > scale.maximum) {
      scale.maximum = scale.counts[i];
      scale.highest = i;
    }
  }
  return scale;
}

// "0,42 %": a share of the steps in percent, as a German reader writes it.
std::string Percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", share * 100.0);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

std::string AnswerLine(const platform::TextList& names, const Scale& scale, std::int32_t steps,
                       const ExpectedVisits& expected) {
  double gap = 0.0;
  for (std::size_t i = 0; i < names.Count(); ++i) {
    const double share = static_cast<double>(scale.counts[i]) / steps;
    gap = std::max(gap, std::abs(share - expected.shares[i]));
  }
  std::string line = "Größte Abweichung vom Erwartungswert: " + Percent(gap) + " der Schritte";
  if (expected.component.size() < names.Count()) {
    line += " (Komponente {";
    for (std::size_t i = 0; i < expected.component.size(); ++i) {
      if (i > 0) line += ", ";
      line += platform::ShownName(names[expected.component[i]]);
    }
    line += "})";
  }
  return line;
}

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
  const Scale scale = ScaleOf(visitCounts, names.Count());

  canvas.SetPenColour(platform::clBlack);
  canvas.SetBrushColour(platform::clWhite);
  canvas.TextOut(5, 5, "WSK");
  canvas.MoveTo(10, 20);
  canvas.LineTo(10, AxisY);
  canvas.LineTo(AxisRight, AxisY);
  canvas.TextOut(610, 310, "v");

  const ChartLayout layout = LayOutChart(names.Count());
  // A label of an imported name by its start and its end: the labels overlap
  // beyond a few characters anyway, and 255 names of 32 KiB laid out whole
  // would take longer than the walk.
  for (std::size_t i = 0; i < names.Count(); ++i) {
    canvas.TextOut(layout.columns[i].labelX, LabelY, platform::ShownName(names[i]));
  }
  for (std::size_t i = 0; i < names.Count(); ++i) {
    const platform::Colour colour = i == scale.highest ? platform::clAqua : platform::clSilver;
    canvas.SetBrushColour(colour);
    // A frame would cover a bar of one pixel entirely and hide its colour.
    canvas.SetPenColour(layout.outlined ? platform::clBlack : colour);
    // 64 bits: counts of several million times 300 overflow 32.
    const int height =
        scale.maximum == 0 ? 0 : static_cast<int>(scale.counts[i] * FullHeight / scale.maximum);
    const ChartColumn& column = layout.columns[i];
    canvas.Rectangle(column.barX, AxisY - height, column.barX + column.barWidth, AxisY);
  }
}

void DrawExpectedMarks(platform::Canvas& canvas, const platform::TextList& names,
                       const platform::TextList& visitCounts, std::int32_t steps,
                       const ExpectedVisits& expected) {
  const Scale scale = ScaleOf(visitCounts, names.Count());
  canvas.SetBrushColour(platform::clWhite);
  canvas.SetFontColour(platform::clRed);
  canvas.TextOut(AnswerX, AnswerY, AnswerLine(names, scale, steps, expected));

  canvas.SetPenColour(platform::clRed);
  canvas.SetBrushColour(platform::clRed);
  const ChartLayout layout = LayOutChart(names.Count());
  for (std::size_t i = 0; i < names.Count(); ++i) {
    const double count = expected.shares[i] * steps;
    // The shares come out of floating-point sums: a hair below a whole pixel
    // must not cost the marker that pixel.
    const double height = std::floor(count * FullHeight / scale.maximum + 1e-9);
    // Beyond the scale a marker stands at the top edge, above the answer line,
    // which it would otherwise strike through.
    const int top = height > FullHeight ? 0 : static_cast<int>(AxisY - height);
    const ChartColumn& column = layout.columns[i];
    canvas.Rectangle(column.barX, top, column.barX + column.barWidth, top + MarkerThickness);
  }
}

}  // namespace heuristic
