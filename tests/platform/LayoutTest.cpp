// SPDX-License-Identifier: MIT
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace {

// fontconfig alone would give "MS Sans Serif" whatever sans face it prefers.
TEST(Layout, ClassicFacesResolveToTheirMetricTwins) {
  EXPECT_EQ(QFontInfo(platform::CourierNew({.pixels = 11})).family(),
            QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(platform::CourierNew({.pixels = 19, .bold = true})).family(),
            QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(platform::SansSerif({.pixels = 11})).family(),
            QStringLiteral("Liberation Sans"));
}

}  // namespace
