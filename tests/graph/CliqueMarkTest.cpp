// SPDX-License-Identifier: MIT
#include "graph/CliqueMark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "graph/Drawing.h"
#include "graph/Grid.h"
#include "support/PicturePixels.h"

namespace {

using graph::KnownDrawing;

// Checks the overlays that highlight a clique or a missing edge, given as coordinates before
// anything is painted. CliqueMark turns member names and the edges of the store into spots and
// bands, and GapMark gives a dashed line between two nodes. Where the positions come from depends
// on the KnownDrawing passed along: a fixed example, the store's grid or a table of recognised
// places. One test draws real edges with DrawEdge and measures how closely the bands follow the
// ink.
constexpr platform::MarkStyle Style{platform::clAqua, platform::OverlayPattern::Stripes, 9};

// Used through EXPECT_TRUE(a == b), because EXPECT_EQ compares inside GoogleTest, where an
// operator in this unnamed namespace is not found.
bool operator==(const platform::OverlayLine& a, const platform::OverlayLine& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

TEST(CliqueMark, FillsTheDrawnMembersAroundTheirNamesAndBandsTheirEdgesOutsideTheDiscs) {
  graph::GraphStore store;
  // The edge 5-2 is written against the order of the members and must still get its band, while
  // 0-1 joins no members and must get none. The member x has no place in the drawing and gets no
  // spot.
  store.EdgeList = {"2-4", "5-2", "4-5", "0-1"};
  const platform::OverlayLayer mark = graph::CliqueMark(
      {"2", "4", "5", "x"}, KnownDrawing::Example1File, store, graph::NoGridPlaces(), Style);
  EXPECT_EQ(mark.colour, platform::clAqua);
  EXPECT_EQ(mark.pattern, platform::OverlayPattern::Stripes);
  EXPECT_EQ(mark.lineWidth, 9);
  ASSERT_EQ(mark.spots.size(), 3U);
  const std::vector<std::pair<int, int>> centres{{374, 60}, {273, 150}, {374, 150}};
  for (std::size_t i = 0; i < centres.size(); ++i) {
    EXPECT_EQ(mark.spots[i].x, centres[i].first);
    EXPECT_EQ(mark.spots[i].y, centres[i].second);
    EXPECT_EQ(mark.spots[i].halfWidth, 34);
    EXPECT_EQ(mark.spots[i].coreHalfWidth, 12);
    EXPECT_EQ(mark.spots[i].coreHalfHeight, 12);
  }
  // The picture's lines run from centre to centre under the discs; the bands
  // follow them from rim to rim.
  const std::vector<platform::OverlayLine> lines{
      {352, 80, 295, 130}, {374, 90, 374, 120}, {303, 150, 344, 150}};
  // The bands stop 30 pixels from each centre: between (374, 60) and (374, 150) the band runs from
  // 90 to 120. The spots reach 34, a little further.
  ASSERT_EQ(mark.lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(mark.lines[i] == lines[i]) << i;
  // Two members that no edge joins get no band.
  store.EdgeList = {"2-4", "4-5"};
  const platform::OverlayLayer notAClique = graph::CliqueMark(
      {"2", "4", "5"}, KnownDrawing::Example1File, store, graph::NoGridPlaces(), Style);
  ASSERT_EQ(notAClique.lines.size(), 2U);
  EXPECT_TRUE(notAClique.lines[0] == lines[0]);
  EXPECT_TRUE(notAClique.lines[1] == lines[2]);
  // Without a known drawing there are no positions, so nothing is marked.
  EXPECT_TRUE(graph::CliqueMark({"2", "4"}, KnownDrawing::None, store, graph::NoGridPlaces(), Style)
                  .spots.empty());
}

// Projects the point onto the line and clamps t to the segment, so that beyond an end the distance
// to that end counts. For the segment (374, 90) to (374, 120) and the point (376, 130), t is 1.33,
// clamped to 1, and the distance is about 10.2. The segment must have a length, otherwise this
// divides by zero.
double DistanceToSegment(double px, double py, const platform::OverlayLine& line) {
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double t =
      std::clamp(((px - line.x1) * dx + (py - line.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (line.x1 + t * dx), py - (line.y1 + t * dy));
}

// One edge of each case of DrawEdge's table: from the first position to the second.
TEST(CliqueMark, BandsFollowEachEdgeAsDrawEdgeDrawsIt) {
  const std::vector<std::pair<int, int>> edges{
      {5, 1},  {0, 4},   {0, 12}, {2, 12},  // above right, right, below right, below
      {9, 13}, {14, 10}, {13, 1}, {11, 1},  // below left, left, above left, above
  };
  for (const auto& [first, second] : edges) {
    graph::GraphStore store;
    graph::BuildGrid(store);
    graph::ResetOccupancy(store);
    // NodePosition is indexed by node and holds the grid position, so nodes 0 and 1 are moved
    // around while the edge 0-1 stays the same.
    store.NodePosition[0] = first;
    store.NodePosition[1] = second;
    store.EdgeList = {"0-1"};
    platform::Picture picture(graph::SurfaceWidth, graph::SurfaceHeight);
    platform::Canvas canvas = picture.GetCanvas();
    graph::DrawEdge(store, canvas, first, second);
    const std::set<testsupport::Pixel> drawn = testsupport::InkOf(picture);
    // With no ink the loop over the drawn pixels would pass without checking anything.
    ASSERT_FALSE(drawn.empty());
    const platform::OverlayLayer mark =
        graph::CliqueMark({"0", "1"}, KnownDrawing::BuildMode, store, graph::NoGridPlaces(), Style);
    ASSERT_EQ(mark.lines.size(), 1U);
    const platform::OverlayLine band = mark.lines[0];
    for (const auto& [x, y] : drawn) {
      // One pixel of tolerance leaves room for rounding to whole pixels.
      EXPECT_LE(DistanceToSegment(x, y, band), 1.0)
          << first << "-" << second << " at " << x << "," << y;
    }
    // And the band does not run on past the line into the discs.
    const testsupport::Box box = testsupport::BoundsOf(drawn);
    for (const auto& [x, y] : {std::pair{band.x1, band.y1}, {band.x2, band.y2}}) {
      EXPECT_GE(x, box.left - 1) << first << "-" << second;
      EXPECT_LE(x, box.right + 1) << first << "-" << second;
      EXPECT_GE(y, box.top - 1) << first << "-" << second;
      EXPECT_LE(y, box.bottom + 1) << first << "-" << second;
    }
  }
}

TEST(CliqueMark, AGapIsDashedWhereTheEdgeWouldBeDrawn) {
  graph::GraphStore store;
  graph::BuildGrid(store);
  graph::ResetOccupancy(store);
  store.NodePosition[3] = 0;
  graph::GridPlaces recognised = graph::NoGridPlaces();
  recognised[3] = 0;
  recognised[4] = 6;
  for (const KnownDrawing drawing : {KnownDrawing::BuildMode, KnownDrawing::Recognised}) {
    // With the recognised drawing the store holds no place for node 4, so the same line can come
    // only from the recognised table. This shows which source each kind of drawing reads.
    store.NodePosition[4] = drawing == KnownDrawing::BuildMode ? 6 : -1;
    const platform::OverlayLayer gap =
        graph::GapMark("3", "4", drawing, store, recognised, platform::clRed);
    EXPECT_TRUE(gap.dashed);
    ASSERT_EQ(gap.lines.size(), 1U);
    EXPECT_TRUE(gap.lines[0] == (platform::OverlayLine{101, 90, 142, 120}));
  }
  // Node 5 has no recognised place, and a gap with one unknown end yields no line.
  EXPECT_TRUE(graph::GapMark("3", "5", KnownDrawing::Recognised, store, recognised, platform::clRed)
                  .lines.empty());
}

}  // namespace
