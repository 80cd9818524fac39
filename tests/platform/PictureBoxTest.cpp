// SPDX-License-Identifier: MIT
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace {

using platform::Picture;
using platform::PictureBox;

QRgb Aqua() {
  return qRgb(0, 255, 255);
}

// A picture filled aqua with a red pixel in its bottom-right corner.
Picture Marked(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Aqua());
  image.setPixel(width - 1, height - 1, qRgb(255, 0, 0));
  return Picture(image);
}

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
  EXPECT_NE(shown.pixel(394, 0), Aqua());
  EXPECT_NE(shown.pixel(0, 200), Aqua());
}

TEST(PictureBox, ClipsALargerPicture) {
  PictureBox box(nullptr);
  box.resize(100, 50);
  box.SetPicture(Marked(300, 200));
  const QImage shown = Shown(box);
  ASSERT_EQ(shown.size(), QSize(100, 50));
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
  box.GetCanvas().Rectangle(0, 0, 40, 30);
  ASSERT_TRUE(box.HasPicture());
  EXPECT_EQ(box.GetPicture().Width(), 40);
  EXPECT_EQ(box.GetPicture().Pixel(0, 0), platform::clBlack);
}

}  // namespace
