// SPDX-License-Identifier: MIT
#include "graph/Drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "graph/Grid.h"
#include "support/PicturePixels.h"

namespace {

using platform::clBlack;
using platform::clRed;
using platform::clWhite;
using testsupport::BoundsOf;
using testsupport::Box;
using testsupport::InkOf;
using testsupport::Pixel;
using testsupport::PixelsOf;

// Checks the drawing routines by reading back the pixels they leave. The fixture prepares a store
// with its grid and a blank, unframed picture, and the tests draw through the picture's canvas.
// They then gather the painted pixels as sets or bounding boxes and compare them with coordinates
// that follow from the grid. The edge cases reuse the same fixture with parameters.
class Drawing : public ::testing::Test {
 protected:
  Drawing() {
    graph::BuildGrid(store);
    graph::ResetOccupancy(store);
  }

  // Reads whatever picture holds at the moment, so it follows a reassignment. The canvas member
  // does not: it was taken from the first picture.
  const platform::Picture& Drawn() { return picture; }

  graph::GraphStore store;
  platform::Picture picture = graph::BlankSurface(false);
  // Members are initialised in the order of their declaration, so picture must stand above the
  // canvas taken from it.
  platform::Canvas canvas = picture.GetCanvas();
};

TEST_F(Drawing, FrameOnlyWhenAsked) {
  picture = graph::BlankSurface(true);
  ASSERT_EQ(Drawn().Width(), 550);
  ASSERT_EQ(Drawn().Height(), 300);
  const std::set<Pixel> ink = InkOf(Drawn());
  // Equal sets mean that nothing but black was painted.
  EXPECT_EQ(ink, PixelsOf(Drawn(), clBlack));
  // Two full rows of 550 and two columns of 298, since the corners already belong to the rows:
  // 1696 pixels in all.
  EXPECT_EQ(ink.size(), 2u * 550 + 2u * 298);
  for (const Pixel& corner : {Pixel{0, 0}, Pixel{549, 0}, Pixel{0, 299}, Pixel{549, 299}}) {
    EXPECT_TRUE(ink.count(corner));
  }
  EXPECT_EQ(Drawn().Pixel(1, 1), clWhite);
  EXPECT_EQ(Drawn().Pixel(548, 298), clWhite);

  picture = graph::BlankSurface(false);
  EXPECT_TRUE(InkOf(Drawn()).empty());
}

TEST_F(Drawing, NewPictureStartsInTheDefaultCanvasState) {
  // Colours set on the old surface must not reach the next one, so the canvas is fetched again
  // after the replacement.
  platform::Canvas old = picture.GetCanvas();
  old.SetPenColour(clRed);
  old.SetFontColour(clRed);
  picture = graph::BlankSurface(true);
  const platform::Canvas canvas = picture.GetCanvas();
  EXPECT_EQ(canvas.PenColour(), clBlack);
  EXPECT_EQ(canvas.BrushColour(), clWhite);
  EXPECT_EQ(canvas.FontColour(), clBlack);
}

TEST_F(Drawing, NodeIsADiscWithItsRedNameInTheMiddle) {
  graph::DrawPositionLabels(store, canvas);
  graph::DrawNode(store, canvas, 7, "0");
  const std::set<Pixel> red = PixelsOf(Drawn(), clRed);
  ASSERT_FALSE(red.empty());
  const Box name = BoundsOf(red);
  // Left plus right is twice the middle, which avoids halves. A difference of 2 lets the name sit
  // one pixel off the centre (273, 150).
  EXPECT_LE(std::abs(name.left + name.right - 2 * 273), 2);
  EXPECT_LE(std::abs(name.top + name.bottom - 2 * 150), 2);
  // The disc, outlined black, fills the box (243, 120) .. (302, 179) and hides the label "7".
  std::set<Pixel> disc;
  for (const auto& [x, y] : PixelsOf(Drawn(), clBlack)) {
    // Labels are black too. The window keeps out those of the neighbours, which start at x = 172
    // and 374 or at y = 60 and 240.
    if (x >= 230 && x <= 320 && y >= 110 && y <= 190) disc.insert({x, y});
  }
  EXPECT_EQ(BoundsOf(disc), (Box{243, 120, 302, 179}));
  // The label started at the centre (273, 150), so anything left of it would show up in this inner
  // area.
  for (int x = 262; x <= 284; ++x) {
    for (int y = 135; y <= 165; ++y) EXPECT_NE(Drawn().Pixel(x, y), clBlack) << x << ", " << y;
  }
  // The red of the name must not stay behind as the font colour.
  EXPECT_EQ(picture.GetCanvas().FontColour(), clBlack);
}

// Two grid positions and the pixels where their line starts and stops; start is painted, end is
// not.
struct EdgeCase {
  int from, to;
  Pixel start, end;
};

class DrawEdge : public Drawing, public ::testing::WithParamInterface<EdgeCase> {};

// The line runs from the first end's rim or square corner up to, but without,
// the second end's.
TEST_P(DrawEdge, JoinsTheDiscsOfItsPositions) {
  const EdgeCase c = GetParam();
  graph::DrawEdge(store, canvas, c.from, c.to);
  const std::set<Pixel> ink = InkOf(Drawn());
  EXPECT_TRUE(ink.count(c.start));
  EXPECT_FALSE(ink.count(c.end));
  // A line has one pixel for each step along its longer axis. From position 0 to 6 it goes 41
  // across and 30 down, so 41 pixels are expected.
  const int steps =
      std::max(std::abs(c.end.first - c.start.first), std::abs(c.end.second - c.start.second));
  EXPECT_EQ(ink.size(), static_cast<std::size_t>(steps));
  EXPECT_EQ(ink, PixelsOf(Drawn(), clBlack));
  const Box expected{std::min(c.start.first, c.end.first), std::min(c.start.second, c.end.second),
                     std::max(c.start.first, c.end.first), std::max(c.start.second, c.end.second)};
  const Box drawn = BoundsOf(ink);
  // The bounds are not tested for equality because the end pixel is missing: from position 0 to 2
  // the line stops at x = 242, not 243.
  EXPECT_GE(drawn.left, expected.left);
  EXPECT_GE(drawn.top, expected.top);
  EXPECT_LE(drawn.right, expected.right);
  EXPECT_LE(drawn.bottom, expected.bottom);
}

// Columns lie 101 apart and rows 90, starting at (71, 60), with five positions to a row. Position
// 7 is therefore at (273, 150). A line along a row or column leaves 30 pixels from the centre on
// the rim, and a diagonal leaves from the corner of the square around the disc, such as (303,
// 180). The pair 0, 2 appears both ways round because the unpainted end changes sides.
INSTANTIATE_TEST_SUITE_P(
    Positions, DrawEdge,
    ::testing::Values(EdgeCase{0, 2, {101, 60}, {243, 60}}, EdgeCase{2, 0, {243, 60}, {101, 60}},
                      EdgeCase{0, 6, {101, 90}, {142, 120}}, EdgeCase{4, 10, {445, 90}, {101, 210}},
                      EdgeCase{2, 12, {273, 90}, {273, 210}},
                      // From position 7 in each of the eight directions.
                      EdgeCase{7, 3, {303, 120}, {344, 90}}, EdgeCase{7, 8, {303, 150}, {344, 150}},
                      EdgeCase{7, 13, {303, 180}, {344, 210}},
                      EdgeCase{7, 12, {273, 180}, {273, 210}},
                      EdgeCase{7, 11, {243, 180}, {202, 210}},
                      EdgeCase{7, 6, {243, 150}, {202, 150}}, EdgeCase{7, 1, {243, 120}, {202, 90}},
                      EdgeCase{7, 2, {273, 120}, {273, 90}}));

TEST_F(Drawing, EdgeCrossesTheDiscBetweenItsEnds) {
  graph::DrawNode(store, canvas, 1, "1");
  graph::DrawEdge(store, canvas, 0, 2);
  // The disc of node 1 covers x from 142 to 201, so this whole stretch lies on it; the line, drawn
  // later, stays on top.
  for (int x = 150; x <= 194; ++x) EXPECT_EQ(Drawn().Pixel(x, 60), clBlack) << x;
}

TEST_F(Drawing, LabelsStandAtTheGridPointsWithinFifteenPixels) {
  graph::DrawPositionLabels(store, canvas);
  std::set<Pixel> outside = InkOf(Drawn());
  for (int p = 0; p < graph::PositionCount; ++p) {
    const graph::GridPoint at = graph::GridPointOf(store, p);
    std::size_t inside = 0;
    for (int x = at.x; x < at.x + 15; ++x) {
      // erase returns how many pixels it removed, so inside counts the ink of this label while
      // outside shrinks to what no label box covers.
      for (int y = at.y; y < at.y + 15; ++y) inside += outside.erase({x, y});
    }
    EXPECT_GT(inside, 0u) << "label " << p;
  }
  EXPECT_TRUE(outside.empty());
}

TEST_F(Drawing, EraseFreeLabelsCoversEveryLabelOfAFreePosition) {
  graph::DrawPositionLabels(store, canvas);
  graph::EraseFreeLabels(store, canvas);
  EXPECT_TRUE(InkOf(Drawn()).empty());
  EXPECT_EQ(picture.GetCanvas().PenColour(), clBlack);

  graph::DrawPositionLabels(store, canvas);
  // Position 12 is at (273, 240). As the only one taken, it is the only one whose label may
  // survive.
  store.PositionUsed[12] = 1;
  graph::EraseFreeLabels(store, canvas);
  const Box left = BoundsOf(InkOf(Drawn()));
  EXPECT_GE(left.left, 273);
  EXPECT_GE(left.top, 240);
  EXPECT_LT(left.right, 273 + 15);
  EXPECT_LT(left.bottom, 240 + 15);
}

TEST_F(Drawing, EraseFreeLabelsPaintsNothingWhenEveryPositionIsTaken) {
  graph::DrawPositionLabels(store, canvas);
  store.PositionUsed.fill(1);
  const QImage before = Drawn().Image();
  // With no free position there is nothing to cover, and the image must stay equal pixel for
  // pixel.
  graph::EraseFreeLabels(store, canvas);
  EXPECT_EQ(Drawn().Image(), before);
  EXPECT_EQ(picture.GetCanvas().PenColour(), clBlack);
}

TEST_F(Drawing, AfterErasingLinesAreBlackAndNamesRedAgain) {
  graph::EraseFreeLabels(store, canvas);
  graph::DrawEdge(store, canvas, 0, 2);
  EXPECT_EQ(Drawn().Pixel(150, 60), clBlack);
  graph::DrawNode(store, canvas, 9, "3");
  EXPECT_FALSE(PixelsOf(Drawn(), clRed).empty());
}

}  // namespace
