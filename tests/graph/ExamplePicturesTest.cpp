// SPDX-License-Identifier: MIT
#include "graph/ExamplePictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "support/PicturePixels.h"

namespace {

using platform::clBlack;
using platform::clRed;
using platform::clWhite;
using platform::Picture;
using testsupport::Pixel;

// Checks the ready-made pictures against known pixels. Helpers test the disc outlines, the title
// band and the frame, and each test hands them a picture with the centres or title it should show.
// The two example graphs share one framed size of 550 by 300, while the built-in picture is
// narrower and uses flatter ellipses.
struct Centre {
  int x, y;
};

// Each outline of half axes a and b passes through the points a left, b above,
// a - 1 right and b - 1 below its centre, with white just inside them.
void ExpectDiscsAt(const Picture& picture, const std::vector<Centre>& centres, int a = 30,
                   int b = 30) {
  for (const auto& [x, y] : centres) {
    // Adds the centre to the message of a failure inside the loop.
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    // Each pair is an outline pixel and its neighbour one step inwards. For the centre (172, 60)
    // and a = 30, x = 142 and 201 must be black, 143 and 200 white. A shifted or thicker outline
    // fails.
    for (const auto& [outline, inside] :
         std::initializer_list<std::pair<Pixel, Pixel>>{{{x - a, y}, {x - a + 1, y}},
                                                        {{x + a - 1, y}, {x + a - 2, y}},
                                                        {{x, y - b}, {x, y - b + 1}},
                                                        {{x, y + b - 1}, {x, y + b - 2}}}) {
      EXPECT_EQ(picture.Pixel(outline.first, outline.second), clBlack);
      EXPECT_EQ(picture.Pixel(inside.first, inside.second), clWhite);
    }
  }
}

// The title stands alone in the band above the discs, as the canvas writes it at (8, 6).
void ExpectTitle(const Picture& picture, const std::string& title) {
  // The title is written by the same canvas code, so the comparison does not depend on which font
  // is in use.
  Picture expected(550, 300);
  platform::Canvas canvas = expected.GetCanvas();
  canvas.TextOut(8, 6, title);
  // Row 0 and the outer columns belong to the frame, and the highest discs begin at row 30.
  for (int y = 1; y < 30; ++y) {
    for (int x = 1; x < 549; ++x) {
      // ASSERT leaves the helper at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(picture.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
    }
  }
}

void ExpectFramed(const Picture& picture) {
  // The size comes first because the loops below read up to column 549 and row 299.
  ASSERT_EQ(picture.Width(), 550);
  ASSERT_EQ(picture.Height(), 300);
  for (int x = 0; x < 550; ++x) {
    EXPECT_EQ(picture.Pixel(x, 0), clBlack) << x;
    EXPECT_EQ(picture.Pixel(x, 299), clBlack) << x;
  }
  for (int y = 0; y < 300; ++y) {
    EXPECT_EQ(picture.Pixel(0, y), clBlack) << y;
    EXPECT_EQ(picture.Pixel(549, y), clBlack) << y;
  }
}

TEST(ExamplePictures, Graph1HasItsNineNodesOnTheGridAndItsTitle) {
  const Picture picture = graph::ExampleGraph1Picture();
  ExpectFramed(picture);
  ExpectDiscsAt(picture, {{172, 60},
                          {273, 60},
                          {374, 60},
                          {172, 150},
                          {273, 150},
                          {374, 150},
                          {172, 240},
                          {273, 240},
                          {374, 240}});
  ExpectTitle(picture, "Beispiel-Graph (1): 9 Knoten");
  EXPECT_FALSE(testsupport::PixelsOf(picture, clRed).empty());
}

TEST(ExamplePictures, Graph2HasItsFiveNodesOnTheGridAndItsTitle) {
  const Picture picture = graph::ExampleGraph2Picture();
  ExpectFramed(picture);
  ExpectDiscsAt(picture, {{172, 150}, {374, 150}, {273, 60}, {172, 240}, {374, 240}});
  ExpectTitle(picture, "Beispiel-Graph (2): 5 Knoten");
}

TEST(ExamplePictures, BuiltInPictureHasItsNineEllipsesInThreeRows) {
  const Picture picture = graph::BuiltInPicture();
  ASSERT_EQ(picture.Width(), 394);
  ASSERT_EQ(picture.Height(), 300);
  // With half axes 34 and 26 the first ellipse runs from x = 33 to 100 and from y = 26 to 77.
  ExpectDiscsAt(picture,
                {{67, 52},
                 {197, 52},
                 {327, 52},
                 {67, 150},
                 {197, 150},
                 {327, 150},
                 {67, 248},
                 {197, 248},
                 {327, 248}},
                34, 26);
  // A white corner shows that this picture has no frame.
  EXPECT_EQ(picture.Pixel(0, 0), clWhite);
}

}  // namespace
