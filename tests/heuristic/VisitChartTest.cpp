// SPDX-License-Identifier: MIT
#include "heuristic/VisitChart.h"

#include <gtest/gtest.h>

#include "graph/ExampleGraphs.h"
#include "heuristic/WalkNeighbours.h"
#include "platform/Picture.h"
#include "support/Stores.h"

namespace {

using heuristic::ChartColumn;
using heuristic::ChartLayout;
using heuristic::LayOutChart;
using platform::clAqua;
using platform::clBlack;
using platform::clRed;
using platform::clSilver;
using platform::clWhite;
using platform::Colour;
using platform::Picture;
using platform::TextList;

Picture Chart(const TextList& names, const TextList& counts) {
  Picture picture(625, 345);
  platform::Canvas canvas = picture.GetCanvas();
  heuristic::DrawVisitChart(canvas, names, counts);
  return picture;
}

// The chart of a walk of 100 steps with its expected values marked.
Picture MarkedChart(const TextList& names, const TextList& counts,
                    const heuristic::ExpectedVisits& expected) {
  Picture picture = Chart(names, counts);
  platform::Canvas canvas = picture.GetCanvas();
  heuristic::DrawExpectedMarks(canvas, names, counts, 100, expected);
  return picture;
}

// Height of the bar standing on the axis in column x: the run of non-white
// pixels upwards from just above the axis.
int BarHeight(const Picture& picture, int x) {
  int y = 319;
  while (y >= 0 && picture.Pixel(x, y) != clWhite) --y;
  return 319 - y;
}

bool HasInk(const Picture& picture, int x1, int y1, int x2, int y2) {
  for (int x = x1; x < x2; ++x) {
    for (int y = y1; y < y2; ++y) {
      if (picture.Pixel(x, y) != clWhite) return true;
    }
  }
  return false;
}

TEST(ChartLayout, ExampleSizesFollowTheBarWidthFormula) {
  struct Case {
    std::size_t n;
    std::vector<int> labels;
    std::vector<int> bars;
    int width;
  };
  const std::vector<Case> cases{
      {2, {165, 455}, {20, 311}, 289},
      {5, {78, 193, 308, 423, 538}, {20, 136, 252, 368, 484}, 114},
      {9,
       {52, 113, 174, 235, 296, 357, 418, 479, 540},
       {20, 82, 144, 206, 268, 330, 392, 454, 516},
       60},
      {15,
       {39, 71, 103, 135, 167, 199, 231, 263, 295, 327, 359, 391, 423, 455, 487},
       {20, 53, 86, 119, 152, 185, 218, 251, 284, 317, 350, 383, 416, 449, 482},
       31},
  };
  for (const Case& c : cases) {
    const ChartLayout layout = LayOutChart(c.n);
    EXPECT_TRUE(layout.outlined) << c.n;
    ASSERT_EQ(layout.columns.size(), c.n);
    for (std::size_t i = 0; i < c.n; ++i) {
      EXPECT_EQ(layout.columns[i].labelX, c.labels[i]) << c.n << " nodes, node " << i;
      EXPECT_EQ(layout.columns[i].barX, c.bars[i]) << c.n << " nodes, node " << i;
      EXPECT_EQ(layout.columns[i].barWidth, c.width) << c.n << " nodes, node " << i;
    }
  }
}

TEST(ChartLayout, ManyNodesGetOnePixelBarsApartInsideTheAxis) {
  // 33 nodes still give a width of one pixel; from 34 on the formula gives none.
  EXPECT_TRUE(LayOutChart(33).outlined);
  EXPECT_EQ(LayOutChart(33).columns[0].barWidth, 1);
  for (std::size_t n = 1; n <= 33; ++n) {
    const ChartLayout layout = LayOutChart(n);
    EXPECT_TRUE(layout.outlined) << n;
    EXPECT_LE(layout.columns.back().barX + layout.columns.back().barWidth, 605) << n;
  }
  for (std::size_t n : {34u, 40u, 100u, 255u}) {
    const ChartLayout layout = LayOutChart(n);
    EXPECT_FALSE(layout.outlined) << n;
    ASSERT_EQ(layout.columns.size(), n);
    EXPECT_EQ(layout.columns.front().barX, 20) << n;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(layout.columns[i].barWidth, 1) << n << " nodes, node " << i;
      EXPECT_EQ(layout.columns[i].labelX, layout.columns[i].barX) << n << " nodes, node " << i;
      if (i > 0) {
        EXPECT_GE(layout.columns[i].barX, layout.columns[i - 1].barX + 2) << n;
      }
    }
    EXPECT_LE(layout.columns.back().barX + 1, 605) << n;
  }
}

TEST(VisitChart, TwoNodesAfterAHundredSteps) {
  const Picture chart = Chart({"0", "1"}, {"101", "100"});
  // Axes: from (10, 20) down to (10, 320) and on along y = 320.
  EXPECT_EQ(chart.Pixel(10, 19), clWhite);
  EXPECT_EQ(chart.Pixel(10, 20), clBlack);
  EXPECT_EQ(chart.Pixel(10, 200), clBlack);
  EXPECT_EQ(chart.Pixel(10, 320), clBlack);
  EXPECT_EQ(chart.Pixel(600, 320), clBlack);
  EXPECT_EQ(chart.Pixel(605, 320), clWhite);
  EXPECT_TRUE(HasInk(chart, 5, 5, 30, 18));        // "WSK"
  EXPECT_TRUE(HasInk(chart, 610, 310, 620, 323));  // "v"

  // The start node's bar: corners (20, 320) and (309, 20), framed, aqua inside.
  EXPECT_EQ(BarHeight(chart, 160), 300);
  EXPECT_EQ(chart.Pixel(160, 200), clAqua);
  EXPECT_EQ(chart.Pixel(160, 20), clBlack);
  EXPECT_EQ(chart.Pixel(19, 200), clWhite);
  EXPECT_EQ(chart.Pixel(20, 200), clBlack);
  EXPECT_EQ(chart.Pixel(308, 200), clBlack);
  EXPECT_EQ(chart.Pixel(309, 200), clWhite);
  // The other: floor(100 * 300 / 101) = 297 high, from 311 to 600, silver.
  EXPECT_EQ(BarHeight(chart, 450), 297);
  EXPECT_EQ(chart.Pixel(450, 200), clSilver);
  EXPECT_EQ(chart.Pixel(310, 200), clWhite);
  EXPECT_EQ(chart.Pixel(311, 200), clBlack);
  EXPECT_EQ(chart.Pixel(599, 200), clBlack);
  EXPECT_EQ(chart.Pixel(600, 200), clWhite);

  // Labels: the first ink under the axis starts at 165, the next at 455.
  Picture scratch(1, 1);
  const int labelWidth = scratch.GetCanvas().TextWidth("0");
  EXPECT_FALSE(HasInk(chart, 0, 330, 165, 345));
  EXPECT_TRUE(HasInk(chart, 165, 330, 165 + labelWidth, 345));
  EXPECT_FALSE(HasInk(chart, 165 + labelWidth, 330, 455, 345));
  EXPECT_TRUE(HasInk(chart, 455, 330, 455 + labelWidth, 345));
}

TEST(VisitChart, HeightsScaleWithoutOverflow) {
  struct Case {
    TextList counts;
    int first;
    int second;
  };
  for (const Case& c : {Case{{"9000001", "9000000"}, 300, 299},
                        Case{{"5000000000", "2500000000"}, 300, 150}, Case{{"3", "0"}, 300, 0}}) {
    const Picture chart = Chart({"0", "1"}, c.counts);
    EXPECT_EQ(BarHeight(chart, 160), c.first) << c.counts[0];
    EXPECT_EQ(BarHeight(chart, 450), c.second) << c.counts[1];
  }
}

TEST(VisitChart, NodeNeverVisitedKeepsItsLabelAndAnEmptyBar) {
  const Picture chart = Chart({"0", "1", "2"}, {"4", "0", "3"});
  // n = 3: w = 192, bar 1 from 214, label 1 at 96 + 20 + 193 = 309.
  EXPECT_EQ(BarHeight(chart, 300), 0);
  EXPECT_EQ(chart.Pixel(300, 319), clWhite);
  EXPECT_TRUE(HasInk(chart, 309, 330, 320, 345));
}

TEST(VisitChart, FirstOfTiedHighestCountsIsAqua) {
  const Picture chart = Chart({"0", "1", "2"}, {"5", "7", "7"});
  EXPECT_EQ(chart.Pixel(300, 200), clAqua);
  EXPECT_EQ(chart.Pixel(500, 200), clSilver);
  EXPECT_EQ(BarHeight(chart, 300), 300);
  EXPECT_EQ(BarHeight(chart, 500), 300);
  EXPECT_EQ(chart.Pixel(100, 200), clSilver);
}

TEST(VisitChart, OnePixelBarsShowTheirColour) {
  TextList names;
  TextList counts;
  for (int i = 0; i < 40; ++i) {
    names.Add(std::to_string(i));
    counts.Add(std::to_string(i == 17 ? 50 : 10 + i));
  }
  const Picture chart = Chart(names, counts);
  const ChartLayout layout = LayOutChart(40);
  for (int i = 0; i < 40; ++i) {
    const int x = layout.columns[static_cast<std::size_t>(i)].barX;
    EXPECT_EQ(chart.Pixel(x, 319), i == 17 ? clAqua : clSilver) << "node " << i;
    EXPECT_EQ(chart.Pixel(x + 1, 300), clWhite) << "node " << i;
  }
  EXPECT_EQ(BarHeight(chart, layout.columns[17].barX), 300);
}

TEST(ExpectedMarks, LineNamesTheGapAndTheComponentOfAGraphInParts) {
  // Nodes 0 and 1 joined, 2 alone: shares 1, 1, 0; after 100 steps 101, 100, 0.
  const TextList names{"0", "1", "2"};
  const TextList counts{"101", "100", "0"};
  const Picture marked = MarkedChart(names, counts, {{1.0, 1.0, 0.0}, {0, 1}});

  Picture written(625, 345);
  platform::Canvas pen = written.GetCanvas();
  pen.SetFontColour(clRed);
  pen.TextOut(40, 5,
              "Größte Abweichung vom Erwartungswert: 1,00 % der Schritte (Komponente {0, 1})");
  for (int y = 5; y < 5 + pen.TextHeight(); ++y) {
    for (int x = 40; x < 625; ++x) {
      ASSERT_EQ(marked.Pixel(x, y), written.Pixel(x, y)) << x << ", " << y;
    }
  }
  // Node 2's expected count is 0: its marker lies on the axis.
  EXPECT_EQ(marked.Pixel(500, 320), clRed);
  EXPECT_EQ(marked.Pixel(500, 321), clRed);
  EXPECT_EQ(marked.Pixel(500, 319), clWhite);
}

// The answer line's pixels, marks or not, are the line's own: no marker
// shares a pixel with it, a full-height bar's marker included.
TEST(ExpectedMarks, NoMarkerTouchesTheAnswerLine) {
  struct Case {
    std::vector<double> shares;
    const char* gap;
    int top;  // of the first node's marker
  };
  const std::vector<Case> cases{
      {{1.0, 0.5}, "0,00 %", 20}, {{0.99, 0.5}, "1,00 %", 23}, {{1.01, 0.5}, "1,00 %", 0},
      {{1.05, 0.5}, "5,00 %", 0}, {{1.06, 0.5}, "6,00 %", 0},  {{1.5, 0.5}, "50,00 %", 0},
  };
  for (const Case& c : cases) {
    const Picture marked = MarkedChart({"0", "1"}, {"100", "50"}, {c.shares, {0, 1}});
    Picture written(625, 345);
    platform::Canvas pen = written.GetCanvas();
    pen.SetFontColour(clRed);
    const std::string line =
        std::string("Größte Abweichung vom Erwartungswert: ") + c.gap + " der Schritte";
    pen.TextOut(40, 5, line);
    for (int y = 5; y < 5 + pen.TextHeight(); ++y) {
      for (int x = 40; x < 40 + pen.TextWidth(line); ++x) {
        ASSERT_EQ(marked.Pixel(x, y), written.Pixel(x, y)) << c.gap << " at " << x << ", " << y;
      }
    }
    EXPECT_EQ(marked.Pixel(100, c.top), clRed) << c.gap;
    EXPECT_EQ(marked.Pixel(100, c.top + 1), clRed) << c.gap;
    EXPECT_NE(marked.Pixel(100, c.top + 2), clRed) << c.gap;
  }
}

// The red text of line written at (40, 5) on white, as every pixel of its rows.
void ExpectAnswerLine(const Picture& marked, const std::string& line) {
  Picture written(625, 345);
  platform::Canvas pen = written.GetCanvas();
  pen.SetFontColour(clRed);
  pen.TextOut(40, 5, line);
  for (int y = 5; y < 5 + pen.TextHeight(); ++y) {
    for (int x = 40; x < 625; ++x) {
      ASSERT_EQ(marked.Pixel(x, y), written.Pixel(x, y)) << line << " at " << x << ", " << y;
    }
  }
}

// Example graph 1 is connected; its shares, from the walk's own neighbours,
// are 15, 15, 11, 15, 23, 13, 4, 12 and 8 26ths. After 2 600 steps that is
// 100 times those numbers; the counts below are those but for node 4. With
// node 4 at 2 500 a share of a 26ths stands 100 a x 300 / 2 500 = 12 a pixels
// high, a whole number; at 2 400 it stands 12.5 a, of which the marker takes
// the whole pixels. The marker's two rows are the top of that height.
TEST(ExpectedMarks, ConnectedGraphGetsTheGapAloneAndMarkersAtTheirExactHeights) {
  graph::AnalysisStore store =
      testsupport::StoreOf(graph::ExampleGraph1().nodes, graph::ExampleGraph1().edges);
  store.RefreshCounts();
  const heuristic::ExpectedVisits expected =
      heuristic::ExpectedVisitShares(heuristic::WalkNeighbours(store), 0);
  struct Case {
    const char* highest;
    const char* line;
    std::vector<int> heights;
  };
  for (const Case& c : {
           // 200 / 2 600 = 7.692 %.
           Case{"2500",
                "Größte Abweichung vom Erwartungswert: 7,69 % der Schritte",
                {180, 180, 132, 180, 276, 156, 48, 144, 96}},
           // 100 / 2 600 = 3.846 %; 187.5, 137.5, 287.5 and 162.5 pixels.
           Case{"2400",
                "Größte Abweichung vom Erwartungswert: 3,85 % der Schritte",
                {187, 187, 137, 187, 287, 162, 50, 150, 100}},
       }) {
    const TextList counts{"1500", "1500", "1100", "1500", c.highest, "1300", "400", "1200", "800"};
    Picture marked = Chart(store.NodeList, counts);
    platform::Canvas canvas = marked.GetCanvas();
    heuristic::DrawExpectedMarks(canvas, store.NodeList, counts, 2600, expected);
    ExpectAnswerLine(marked, c.line);
    const ChartLayout layout = LayOutChart(9);
    for (std::size_t i = 0; i < 9; ++i) {
      const ChartColumn& column = layout.columns[i];
      const int top = 320 - c.heights[i];
      for (const int x :
           {column.barX, column.barX + column.barWidth / 2, column.barX + column.barWidth - 1}) {
        EXPECT_NE(marked.Pixel(x, top - 1), clRed) << c.highest << ", node " << i;
        EXPECT_EQ(marked.Pixel(x, top), clRed) << c.highest << ", node " << i;
        EXPECT_EQ(marked.Pixel(x, top + 1), clRed) << c.highest << ", node " << i;
        EXPECT_NE(marked.Pixel(x, top + 2), clRed) << c.highest << ", node " << i;
      }
      EXPECT_NE(marked.Pixel(column.barX - 1, top), clRed) << c.highest << ", node " << i;
      EXPECT_NE(marked.Pixel(column.barX + column.barWidth, top), clRed)
          << c.highest << ", node " << i;
    }
  }
}

TEST(ExpectedMarks, MarkerAboveTheHighestCountStaysInThePicture) {
  // Expected 150 and 50 against counts of 100: the first marker would stand at
  // 450 pixels and is kept at the top edge, the second stands at 150.
  const TextList names{"0", "1"};
  const TextList counts{"100", "100"};
  const Picture marked = MarkedChart(names, counts, {{1.5, 0.5}, {0, 1}});
  EXPECT_EQ(marked.Pixel(30, 0), clRed);
  EXPECT_EQ(marked.Pixel(30, 1), clRed);
  EXPECT_EQ(marked.Pixel(30, 2), clWhite);
  EXPECT_EQ(marked.Pixel(450, 169), clSilver);
  EXPECT_EQ(marked.Pixel(450, 170), clRed);
  EXPECT_EQ(marked.Pixel(450, 171), clRed);
  EXPECT_EQ(marked.Pixel(450, 172), clSilver);
}

}  // namespace
