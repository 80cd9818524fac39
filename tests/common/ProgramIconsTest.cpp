// SPDX-License-Identifier: MIT
#include "common/ProgramIcons.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

// Draws the program icons at several sizes and compares single pixels with the colours the design
// calls for. Each Spot names a point in design units, which ExpectColours scales to the size at
// hand before reading the pixel, so one table serves all sizes.
struct Spot {
  double x, y;  // in the 32 units of the design
  QRgb colour;
};

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Silver = qRgb(192, 192, 192);

// The colours where the design has a plain area, at every size the menus ask for.
void ExpectColours(QImage (*draw)(int), const std::vector<Spot>& spots) {
  for (int size : {32, 48, 64, 128, 256}) {
    const QImage icon = draw(size);
    // A wrong size ends this helper at once, before pixels outside the image are read.
    ASSERT_EQ(icon.size(), QSize(size, size));
    const double scale = size / 32.0;
    for (const Spot& spot : spots) {
      // Cutting off the decimals picks the pixel that contains the point: 8.5 at size 48 is 8.5 *
      // 1.5 = 12.75, so pixel 12.
      const int x = static_cast<int>(spot.x * scale);
      const int y = static_cast<int>(spot.y * scale);
      // QColor built from a pixel value ignores the alpha part, so only red, green and blue are
      // compared.
      EXPECT_EQ(QColor(icon.pixel(x, y)), QColor(spot.colour))
          << "size " << size << " at " << x << ", " << y;
    }
  }
}

TEST(ProgramIcons, KlikanShowsFourRedNodesOnTheFramedSurface) {
  // The points at 0.2 probe the thin frame: they fall on pixel 0 at size 32 and on pixel 1 at size
  // 256.
  ExpectColours(&common::KlikanIcon, {{0.2, 0.2, Black},
                                      {16, 0.2, Black},
                                      {16, 4, White},
                                      {4, 16, White},
                                      {8.5, 8.5, Red},
                                      {23.5, 8.5, Red},
                                      {8.5, 23.5, Red},
                                      {23.5, 23.5, Red}});
}

TEST(ProgramIcons, KlikbauShowsNavyNodesAndSilverFreePositions) {
  // The nodes lie on columns and rows at 7.5, 16 and 24.5; seven of these nine positions are
  // probed.
  ExpectColours(&common::KlikbauIcon, {{0.2, 0.2, Black},
                                       {16, 29, White},
                                       {7.5, 7.5, Navy},
                                       {24.5, 7.5, Navy},
                                       {16, 16, Navy},
                                       {7.5, 24.5, Navy},
                                       {24.5, 16, Silver},
                                       {16, 24.5, Silver},
                                       {24.5, 24.5, Silver}});
}

}  // namespace
