// SPDX-License-Identifier: MIT
#include "lesson/CircleDrawing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>

#include "lesson/Worksheet.h"

namespace {

// Checks the circle layout by geometry and the finished picture by single pixels. The distance
// helper projects a point onto the line through a and b and clamps the foot to the segment, so a
// and b must differ. With a = (0,0), b = (10,0) and p = (14,3) the foot is clamped from 1.4 to 1,
// and the distance is that from (4,3), which is 5.
double DistanceToSegment(graph::GridPoint p, graph::GridPoint a, graph::GridPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t =
      std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// With two nodes there is no third disc, so that size tests the frame alone.
TEST(CircleDrawing, NoEdgeOfAnyWorksheetsSizePassesADiscItDoesNotEndAt) {
  for (int n = 2; n <= lesson::MostWorksheetNodes; ++n) {
    const std::vector<graph::GridPoint> places = lesson::CirclePlaces(static_cast<std::size_t>(n));
    for (const graph::GridPoint place : places) {
      EXPECT_GE(place.x - lesson::CircleDiscRadius, 1) << n;
      EXPECT_GE(place.y - lesson::CircleDiscRadius, 1) << n;
      EXPECT_LE(place.x + lesson::CircleDiscRadius, 548) << n;
      EXPECT_LE(place.y + lesson::CircleDiscRadius, 298) << n;
    }
    // All pairs are tried as edges, so the result holds for whatever edges a random sheet draws.
    // Starting b after a takes each pair once.
    for (std::size_t a = 0; a < places.size(); ++a) {
      for (std::size_t b = a + 1; b < places.size(); ++b) {
        for (std::size_t c = 0; c < places.size(); ++c) {
          // An edge ends at the centres of its own discs, where the distance is 0.
          if (c == a || c == b) continue;
          EXPECT_GT(DistanceToSegment(places[c], places[a], places[b]),
                    lesson::CircleDiscRadius + 1)
              << n << " nodes: edge " << a << "-" << b << " by disc " << c;
        }
      }
    }
  }
}

TEST(CircleDrawing, DrawsTheEdgesThereAreAndNoOthers) {
  graph::GraphStore store;
  store.NodeList = {"0", "1", "2", "3"};
  store.EdgeList = {"0-2", "3-1"};
  const QImage image = lesson::CircleDrawing(store).Image();
  // The number of places must match the number of nodes, or the points probed below would miss the
  // drawing.
  const std::vector<graph::GridPoint> places = lesson::CirclePlaces(4);
  const auto midpoint = [&](std::size_t a, std::size_t b) {
    return image.pixel((places[a].x + places[b].x) / 2, (places[a].y + places[b].y) / 2);
  };
  const QRgb black = qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  // 0-2 and 1-3 cross in the middle; 0-1 would run along the circle's edge.
  EXPECT_EQ(midpoint(0, 2), black);
  EXPECT_EQ(midpoint(0, 1), white);
  EXPECT_EQ(midpoint(1, 2), white);
  EXPECT_EQ(image.pixel(places[0].x, places[0].y + lesson::CircleDiscRadius), black);
  // Both diagonals pass through the middle, but just below the outline of disc 0 there is edge 0-2
  // alone.
  EXPECT_EQ(image.pixel(places[0].x, places[0].y + lesson::CircleDiscRadius + 2), black);
  EXPECT_EQ(image.pixel(places[0].x + lesson::CircleDiscRadius + 2, places[0].y), white);
}

}  // namespace
