// SPDX-License-Identifier: MIT
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPoint>
#include <QRect>

namespace {

// fontconfig alone would give "MS Sans Serif" whatever sans face it prefers.
TEST(Layout, ClassicFacesResolveToTheirMetricTwins) {
  // QFontInfo tells the face really chosen; QFont::family() would only repeat the one asked for.
  EXPECT_EQ(QFontInfo(platform::CourierNew({.pixels = 11})).family(),
            QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(platform::CourierNew({.pixels = 19, .bold = true})).family(),
            QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(platform::SansSerif({.pixels = 11})).family(),
            QStringLiteral("Liberation Sans"));
}

// One window placed on one screen area. The area may begin away from 0, so the expected point is
// in screen coordinates, not relative to the area.
struct FitCase {
  const char* window;
  QRect designed;  // outer place and size as the windows give them
  QRect available;
  QPoint expected;
};

constexpr QRect Wide(0, 0, 1920, 1080);
constexpr QRect Laptop(0, 0, 1366, 768);
// As high as Laptop, so between the two only the horizontal place can differ.
constexpr QRect Small(0, 0, 1024, 768);
// A panel of 48 pixels at the top and one of 64 at the left.
constexpr QRect Panels(64, 48, 1302, 720);

// A window that sticks out is moved back just to the edge: the main one ends at 262 + 679 = 941,
// which fits in 1080 rows, but in 768 its top becomes 768 - 679 = 89. The left and top edges win
// where a window is too large: "heuristic" on Small would need x = 1024 - 1071 = -47 and gets 0.
const FitCase FitCases[] = {
    {"klikan main", QRect(-5, 262, 1220, 679), Wide, QPoint(0, 262)},
    {"klikan main", QRect(-5, 262, 1220, 679), Laptop, QPoint(0, 89)},
    {"klikan main", QRect(-5, 262, 1220, 679), Small, QPoint(0, 89)},
    {"klikan main", QRect(-5, 262, 1220, 679), Panels, QPoint(64, 89)},
    {"help", QRect(399, 167, 689, 410), Wide, QPoint(399, 167)},
    {"help", QRect(399, 167, 689, 410), Laptop, QPoint(399, 167)},
    {"help", QRect(399, 167, 689, 410), Small, QPoint(335, 167)},
    {"version", QRect(192, 125, 481, 244), Small, QPoint(192, 125)},
    {"version", QRect(192, 125, 481, 244), Panels, QPoint(192, 125)},
    {"progress", QRect(637, 335, 504, 161), Laptop, QPoint(637, 335)},
    {"progress", QRect(637, 335, 504, 161), Small, QPoint(520, 335)},
    {"heuristic", QRect(167, 157, 1071, 498), Laptop, QPoint(167, 157)},
    {"heuristic", QRect(167, 157, 1071, 498), Small, QPoint(0, 157)},
    {"klikbau", QRect(104, 177, 928, 443), Laptop, QPoint(104, 177)},
    {"klikbau", QRect(104, 177, 928, 443), Small, QPoint(96, 177)},
    {"wider and taller than the area", QRect(50, 40, 1400, 800), Panels, QPoint(64, 48)},
};

TEST(Layout, WindowsKeepTheirPlaceWhereTheyFitAndMoveJustEnoughWhereNot) {
  for (const FitCase& c : FitCases) {
    EXPECT_EQ(platform::FitOnScreen(c.designed, c.available), c.expected)
        << c.window << " on " << c.available.width() << "x" << c.available.height() << "+"
        << c.available.left() << "+" << c.available.top();
  }
}

}  // namespace
