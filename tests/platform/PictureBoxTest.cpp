// SPDX-License-Identifier: MIT
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace {

using platform::Picture;
using platform::PictureBox;

// Has full alpha, as QImage::pixel() reports for an RGB32 image, so the two compare directly.
QRgb Aqua() {
  return qRgb(0, 255, 255);
}

// A picture filled aqua with a red pixel in its bottom-right corner.
Picture Marked(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Aqua());
  // The mark is the very last pixel, so a scaled or shifted picture would show it elsewhere.
  image.setPixel(width - 1, height - 1, qRgb(255, 0, 0));
  return Picture(image);
}

// grab() renders the box without a window on the screen. The fixed format lets whole images be
// compared, as QImage's == looks at the format too.
QImage Shown(PictureBox& box) {
  return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PictureBox, ShowsASmallerPictureUnscaledFromItsTopLeftCorner) {
  PictureBox box(nullptr);
  box.resize(550, 300);
  box.SetPicture(Marked(394, 200));
  const QImage shown = Shown(box);
  EXPECT_EQ(shown.pixel(0, 0), Aqua());
  EXPECT_EQ(shown.pixel(393, 199), qRgb(255, 0, 0));
  // The first column and the first row past the 394 x 200 picture must show something other than
  // the picture.
  EXPECT_NE(shown.pixel(394, 0), Aqua());
  EXPECT_NE(shown.pixel(0, 200), Aqua());
}

TEST(PictureBox, ClipsALargerPicture) {
  PictureBox box(nullptr);
  box.resize(100, 50);
  box.SetPicture(Marked(300, 200));
  const QImage shown = Shown(box);
  ASSERT_EQ(shown.size(), QSize(100, 50));
  // Aqua here means that the red corner at (299, 199) was cut off, not shrunk into view.
  EXPECT_EQ(shown.pixel(99, 49), Aqua());
}

TEST(PictureBox, ShowsNothingOnceItsPictureIsRemoved) {
  PictureBox box(nullptr);
  box.resize(40, 30);
  box.SetPicture(Marked(40, 30));
  box.RemovePicture();
  EXPECT_FALSE(box.HasPicture());
  EXPECT_NE(Shown(box).pixel(0, 0), Aqua());
  // Drawing on an empty box begins a blank picture of its size.
  box.DrawOnPicture().Rectangle(0, 0, 40, 30);
  ASSERT_TRUE(box.HasPicture());
  EXPECT_EQ(box.PictureOrBlank().Width(), 40);
  EXPECT_EQ(box.PictureOrBlank().Pixel(0, 0), platform::clBlack);
}

using platform::Overlay;
using platform::OverlayLayer;

// A white picture with one black pixel and one red one inside the spot below.
Picture Drawing() {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  image.setPixel(20, 20, qRgb(0, 0, 0));
  image.setPixel(22, 20, qRgb(255, 0, 0));
  return Picture(image);
}

// The line runs through the middle of the spot in a later layer, so the two overlap in rows 19 to
// 21.
Overlay SpotAndLine(platform::Colour spot, platform::Colour line) {
  return {OverlayLayer{.colour = spot, .lineWidth = 1, .spots = {{20, 20, 6, 6}}, .lines = {}},
          OverlayLayer{.colour = line, .lineWidth = 3, .spots = {}, .lines = {{0, 20, 59, 20}}}};
}

TEST(PictureBoxOverlay, TintsOnlyWhitePixelsLaterLayersOnTop) {
  PictureBox box(nullptr);
  box.resize(60, 40);
  box.SetPicture(Drawing());
  box.SetOverlay(SpotAndLine(platform::clAqua, platform::clYellow));
  const QImage shown = Shown(box);
  // Both coloured pixels lie under the spot and the line, and keep their colours because they are
  // not white.
  EXPECT_EQ(shown.pixel(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(22, 20), qRgb(255, 0, 0));
  // (20, 16) is in the spot but above the line; (10, 21) is on the line's lowest row, outside the
  // spot; (24, 19) is in both, and the later layer wins.
  EXPECT_EQ(shown.pixel(20, 16), Aqua());
  EXPECT_EQ(shown.pixel(10, 21), qRgb(255, 255, 0));
  EXPECT_EQ(shown.pixel(24, 19), qRgb(255, 255, 0));
  EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(shown, box.ShownImage());
  // The picture itself holds no mark.
  EXPECT_EQ(box.PictureOrBlank().Image(), Drawing().Image());
}

TEST(PictureBoxOverlay, LeavesTheCoreWhiteAndFillsInItsPattern) {
  struct Case {
    platform::OverlayPattern pattern;
    std::vector<std::pair<int, int>> tinted;
    std::vector<std::pair<int, int>> white;
  };
  // Row 8 lies 12 above the centre (30, 20), between the core's 5 and the spot's 14. There Stripes
  // tint x = 28 to 30 and leave 31 to 33 white; Checks tint two pixels each way from (28, 8) and
  // leave white what follows to the right and below.
  const std::vector<Case> cases{
      {platform::OverlayPattern::Solid, {{28, 8}, {30, 8}, {31, 8}, {33, 8}}, {}},
      {platform::OverlayPattern::Stripes, {{28, 8}, {29, 8}, {30, 8}}, {{31, 8}, {32, 8}, {33, 8}}},
      {platform::OverlayPattern::Checks, {{28, 8}, {29, 8}, {28, 9}}, {{30, 8}, {28, 10}}},
  };
  for (const Case& c : cases) {
    PictureBox box(nullptr);
    box.resize(60, 40);
    box.SetPicture(Drawing());
    box.SetOverlay({OverlayLayer{.colour = platform::clAqua,
                                 .lineWidth = 1,
                                 .spots = {{30, 20, 14, 14, 5, 5}},
                                 .lines = {},
                                 .pattern = c.pattern}});
    const QImage shown = Shown(box);
    for (const auto& [x, y] : c.tinted) EXPECT_EQ(shown.pixel(x, y), Aqua()) << x << "," << y;
    for (const auto& [x, y] : c.white) {
      EXPECT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
    // The core, and beyond the spot.
    for (const auto& [x, y] : {std::pair{30, 20}, {33, 22}, {27, 18}, {30, 36}}) {
      EXPECT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
  }
}

TEST(PictureBoxOverlay, GoesWithEveryChangeOfThePicture) {
  // The unary + turns each lambda into a plain function pointer; without it each would have its
  // own type and the list could not be deduced.
  const auto actions = {
      +[](PictureBox& box) { box.SetPicture(Drawing()); },
      +[](PictureBox& box) { box.DrawOnPicture().MoveTo(0, 0); },
      +[](PictureBox& box) { box.RemovePicture(); },
      +[](PictureBox& box) { box.ClearOverlay(); },
  };
  for (const auto action : actions) {
    PictureBox box(nullptr);
    box.resize(60, 40);
    box.SetPicture(Drawing());
    box.SetOverlay(SpotAndLine(platform::clAqua, platform::clYellow));
    action(box);
    EXPECT_TRUE(box.GetOverlay().empty());
    // After RemovePicture there is no picture to look at. With the other actions (20, 16), aqua
    // under the overlay, must be white again.
    if (box.HasPicture()) {
      EXPECT_EQ(Shown(box).pixel(20, 16), qRgb(255, 255, 255));
    }
  }
}

}  // namespace
