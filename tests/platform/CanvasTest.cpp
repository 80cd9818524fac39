// SPDX-License-Identifier: MIT
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Picture.h"
#include "support/PicturePixels.h"

namespace {

using platform::Canvas;
using platform::clAqua;
using platform::clBlack;
using platform::clRed;
using platform::clWhite;
using platform::Picture;
using testsupport::BoundsOf;
using testsupport::Box;
using testsupport::InkOf;
using testsupport::Pixel;
using testsupport::PixelsOf;

// Pins down which pixels Canvas sets for shapes, lines and text, and where pen, brush and font
// settings apply. Each test draws on a Picture through the canvas it hands out, then reads the
// picture back as a set of inked pixels, as the pixels of one colour, or as the box around them.
// Right and bottom edges passed to a shape are exclusive, while those of a Box are inclusive, so
// expected values are one smaller. Two parameterised suites cover lines, one by general rules and
// one by exact pixels.
TEST(Canvas, StartsWithBlackPenWhiteBrushAndBlackFont) {
  Picture picture(20, 20);
  Canvas canvas = picture.GetCanvas();
  EXPECT_EQ(canvas.PenColour(), clBlack);
  EXPECT_EQ(canvas.BrushColour(), clWhite);
  EXPECT_EQ(canvas.FontColour(), clBlack);
  EXPECT_TRUE(InkOf(picture).empty());
}

TEST(Canvas, RectangleAndEllipseStayInsideTheirBox) {
  Picture picture(40, 40);
  Canvas canvas = picture.GetCanvas();
  canvas.SetBrushColour(clAqua);
  canvas.Rectangle(2, 3, 12, 9);
  // The black outline ends at 11 and 8, one short of the given 12 and 9. The aqua fill begins one
  // pixel further in on every side.
  EXPECT_EQ(BoundsOf(PixelsOf(picture, clBlack)), (Box{2, 3, 11, 8}));
  EXPECT_EQ(BoundsOf(PixelsOf(picture, clAqua)), (Box{3, 4, 10, 7}));
  canvas.Ellipse(15, 20, 35, 31);
  const std::set<Pixel> outline = PixelsOf(picture, clBlack);
  // The rectangle's outline is black too. Pixels are ordered by x first, so starting at x = 15
  // skips the rectangle, which ends at 11, and leaves the ellipse.
  EXPECT_EQ(BoundsOf(std::set<Pixel>(outline.lower_bound({15, 0}), outline.end())),
            (Box{15, 20, 34, 30}));
  EXPECT_EQ(picture.Pixel(25, 25), clAqua);
}

TEST(Canvas, FrameOfTheWholePictureLiesOnItsOutermostPixels) {
  Picture picture(550, 300);
  picture.GetCanvas().Rectangle(0, 0, 550, 300);
  const std::set<Pixel> ink = InkOf(picture);
  // The rows include the corners, so each column adds only 300 - 2 = 298 pixels; 1696 in all.
  EXPECT_EQ(ink.size(), 2u * 550 + 2u * 298);
  for (const auto& [x, y] : ink) {
    EXPECT_TRUE(x == 0 || x == 549 || y == 0 || y == 299) << x << ", " << y;
  }
}

// Both ends must lie inside the 60 by 60 picture used by the test, since pixels beyond it could
// not be counted.
struct LineCase {
  int x1, y1, x2, y2;
};

class CanvasLine : public ::testing::TestWithParam<LineCase> {};

// A line covers one pixel per step along its longer axis, from its start up to
// but without its end, and nothing outside the box of its two ends.
TEST_P(CanvasLine, LeavesOutItsLastPixel) {
  const LineCase c = GetParam();
  Picture picture(60, 60);
  Canvas canvas = picture.GetCanvas();
  canvas.MoveTo(c.x1, c.y1);
  canvas.LineTo(c.x2, c.y2);
  const std::set<Pixel> ink = PixelsOf(picture, clBlack);
  // From (3, 4) to (44, 34) the distances are 41 and 30, so the line has 41 pixels.
  const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
  EXPECT_EQ(ink.size(), static_cast<std::size_t>(steps));
  EXPECT_TRUE(ink.count({c.x1, c.y1}));
  EXPECT_FALSE(ink.count({c.x2, c.y2}));
  // Sorted by minimum and maximum because the cases also run leftwards and upwards.
  const Box ends{std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2),
                 std::max(c.y1, c.y2)};
  for (const auto& [x, y] : ink) {
    EXPECT_TRUE(x >= ends.left && x <= ends.right && y >= ends.top && y <= ends.bottom);
  }

  // Drawn the other way, the line covers the same pixels but for its two ends.
  Picture reverse(60, 60);
  Canvas back = reverse.GetCanvas();
  back.MoveTo(c.x2, c.y2);
  back.LineTo(c.x1, c.y1);
  // Each direction lacks its own end point. Once that point is added to both sets they must be
  // equal, which fails if rounding depends on the direction.
  std::set<Pixel> forward = ink;
  forward.insert({c.x2, c.y2});
  std::set<Pixel> backward = PixelsOf(reverse, clBlack);
  backward.insert({c.x1, c.y1});
  EXPECT_EQ(forward, backward);
}

// Covers level, upright and sloped lines in opposite directions, steep and flat ones, and a single
// diagonal step that sets one pixel.
INSTANTIATE_TEST_SUITE_P(Directions, CanvasLine,
                         ::testing::Values(LineCase{5, 10, 50, 10}, LineCase{50, 10, 5, 10},
                                           LineCase{20, 5, 20, 55}, LineCase{20, 55, 20, 5},
                                           LineCase{3, 4, 44, 34}, LineCase{44, 34, 3, 4},
                                           LineCase{50, 8, 6, 52}, LineCase{10, 40, 51, 11},
                                           LineCase{7, 7, 8, 8}));

struct StaircaseCase {
  int x1, y1, x2, y2;
  std::set<Pixel> pixels;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the type. It names a
// failing case by its ends, without the list of pixels.
void PrintTo(const StaircaseCase& c, std::ostream* out) {
  *out << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class CanvasStaircase : public ::testing::TestWithParam<StaircaseCase> {};

// A sloped line steps along its longer axis and rounds the other to the nearest
// pixel, halves towards larger coordinates; the same staircase either way.
TEST_P(CanvasStaircase, SetsExactlyTheRoundedPixels) {
  const StaircaseCase c = GetParam();
  Picture picture(20, 50);
  Canvas canvas = picture.GetCanvas();
  canvas.MoveTo(c.x1, c.y1);
  canvas.LineTo(c.x2, c.y2);
  EXPECT_EQ(InkOf(picture), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, CanvasStaircase,
    ::testing::Values(StaircaseCase{2, 3, 7, 5, {{2, 3}, {3, 3}, {4, 4}, {5, 4}, {6, 5}}},
                      StaircaseCase{7, 5, 2, 3, {{3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 5}}},
                      StaircaseCase{10, 10, 12, 14, {{10, 10}, {11, 11}, {11, 12}, {12, 13}}},
                      StaircaseCase{12, 14, 10, 10, {{11, 11}, {11, 12}, {12, 13}, {12, 14}}},
                      StaircaseCase{10, 40, 13, 38, {{10, 40}, {11, 39}, {12, 39}}}));

TEST(Canvas, LineToItsOwnStartDrawsNothingAndMovesOn) {
  Picture picture(20, 20);
  Canvas canvas = picture.GetCanvas();
  canvas.MoveTo(5, 5);
  canvas.LineTo(5, 5);
  EXPECT_TRUE(InkOf(picture).empty());
  canvas.SetPenColour(clRed);
  // Continues from (5, 5), where the empty line ended, in the new pen colour, and stops before y =
  // 9.
  canvas.LineTo(5, 9);
  EXPECT_EQ(PixelsOf(picture, clRed), (std::set<Pixel>{{5, 5}, {5, 6}, {5, 7}, {5, 8}}));
}

TEST(Canvas, TextStandsOnTheBrushColourFromItsTopLeftCorner) {
  Picture picture(60, 40);
  Canvas canvas = picture.GetCanvas();
  canvas.SetBrushColour(clAqua);
  canvas.SetFontColour(clRed);
  canvas.TextOut(10, 12, "47");
  const int width = canvas.TextWidth("47");
  const int height = canvas.TextHeight();
  const Box cell{10, 12, 10 + width - 1, 12 + height - 1};
  EXPECT_EQ(BoundsOf(InkOf(picture)), cell);
  EXPECT_FALSE(PixelsOf(picture, clRed).empty());
  // Red and aqua together fill the whole cell, so there are no blended pixels at the edges of the
  // digits.
  EXPECT_EQ(PixelsOf(picture, clRed).size() + PixelsOf(picture, clAqua).size(),
            static_cast<std::size_t>(width * height));
}

TEST(Canvas, TwoDigitLabelsFitFifteenPixelsSquare) {
  // The two-digit numbers among the grid positions 0 to 14.
  for (int label = 10; label <= 14; ++label) {
    Picture picture(40, 40);
    Canvas canvas = picture.GetCanvas();
    canvas.TextOut(5, 5, std::to_string(label));
    const Box ink = BoundsOf(InkOf(picture));
    EXPECT_GE(ink.left, 5);
    EXPECT_GE(ink.top, 5);
    // Starting at 5, fifteen pixels reach up to 19.
    EXPECT_LE(ink.right, 19) << label;
    EXPECT_LE(ink.bottom, 19) << label;
    EXPECT_LE(canvas.TextWidth(std::to_string(label)), 15);
    EXPECT_LE(canvas.TextHeight(), 15);
  }
}

TEST(Canvas, FontSizeBelongsToThePicture) {
  Picture picture(80, 60);
  Canvas canvas = picture.GetCanvas();
  const int small = canvas.TextHeight();
  canvas.SetFontSize(32);
  // Size 32 is nearly three times the initial 11; asking for more than double leaves room for the
  // font's rounding.
  EXPECT_GT(canvas.TextHeight(), 2 * small);
  // A second canvas of the same picture sees the size set through the first, while a new picture
  // starts at 11 again.
  EXPECT_EQ(picture.GetCanvas().FontSize(), 32);
  EXPECT_EQ(Picture(10, 10).GetCanvas().FontSize(), 11);
}

}  // namespace
