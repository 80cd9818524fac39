// SPDX-License-Identifier: MIT
#include "reduction/FormulaCircle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "reduction/CnfFormula.h"

namespace {

double Distance(reduction::CircleSpot a, reduction::CircleSpot b, reduction::CircleSpot q) {
  const double vx = b.x - a.x;
  const double vy = b.y - a.y;
  const double t =
      std::clamp(((q.x - a.x) * vx + (q.y - a.y) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(a.x + t * vx - q.x, a.y + t * vy - q.y);
}

// Every edge of the circle drawing against every disc it does not end at, for
// the formulas the grid cannot draw clean and a few it can.
TEST(FormulaCircle, NoEdgeRunsThroughADiscItDoesNotEndAt) {
  for (const char* text :
       {"(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)",
        "(a∨¬b∨c)∧(¬a∨b∨¬c)∧(a∨b∨¬c)∧(¬a∨¬b∨c)∧(a∨¬b∨¬c)", "(a∨b)∧(a∨¬b)∧(¬a∨b)∧(¬a∨¬b)", "a∧b"}) {
    const reduction::FormulaGraph graph =
        reduction::ReduceToGraph(std::get<reduction::CnfFormula>(reduction::ParseFormula(text)));
    const std::vector<reduction::CircleSpot> spots = reduction::CircleSpots(graph);
    ASSERT_EQ(spots.size(), graph.nodes.size());
    for (const auto& [a, b] : graph.edges) {
      for (std::size_t node = 0; node < spots.size(); ++node) {
        if (static_cast<int>(node) == a || static_cast<int>(node) == b) continue;
        EXPECT_GT(Distance(spots[static_cast<std::size_t>(a)], spots[static_cast<std::size_t>(b)],
                           spots[node]),
                  graph::CircleDiscRadius + 1)
            << text << ": " << a << "-" << b << " by " << node;
      }
    }
    // The discs stand apart, and all within the drawing.
    for (std::size_t i = 0; i < spots.size(); ++i) {
      EXPECT_GT(spots[i].x - graph::CircleDiscRadius, 0) << text;
      EXPECT_LT(spots[i].y + graph::CircleDiscRadius, graph::CircleDrawingSize) << text;
      for (std::size_t j = i + 1; j < spots.size(); ++j)
        EXPECT_GT(std::hypot(spots[i].x - spots[j].x, spots[i].y - spots[j].y),
                  2 * graph::CircleDiscRadius)
            << text;
    }
  }
}

}  // namespace
