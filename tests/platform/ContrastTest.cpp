// SPDX-License-Identifier: MIT
#include "platform/Contrast.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
#include <memory>
#include <vector>

#include "platform/Labels.h"
#include "platform/QtColour.h"

namespace {

using platform::Colour;

// Tests the contrast ratio at its two ends and the shade derived from it, then applies both to a
// real disabled field. ReadableShade is held to exact colours and also to the ratio it must reach,
// so the table cannot drift from the rule.
TEST(Contrast, RatiosRunFromOneForAlikeToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(platform::ContrastRatio(platform::clBlack, platform::clWhite), 21.0);
  // Swapping text and background must not change the ratio.
  EXPECT_DOUBLE_EQ(platform::ContrastRatio(platform::clWhite, platform::clBlack), 21.0);
  EXPECT_DOUBLE_EQ(platform::ContrastRatio(platform::clRed, platform::clRed), 1.0);
  // Red on a window's grey, as the given headings stood: 3.48 : 1.
  EXPECT_NEAR(platform::ContrastRatio(platform::clRed, {239, 239, 239}), 3.48, 0.01);
}

TEST(Contrast, AColourTooLightForItsBackgroundIsDarkenedAsLittleAsItMustBe) {
  struct Case {
    Colour colour, background, readable;
  };
  const Colour grey{239, 239, 239};
  // Navy on grey and yellow on navy are readable already and come back unchanged. Red on grey
  // gives up only as much as it must and stops at 220. Yellow lowers both its channels alike and
  // so keeps its hue, and white on white ends as a mid grey.
  const std::vector<Case> cases{
      {platform::clRed, grey, {220, 0, 0}},
      {platform::clGreen, grey, {0, 127, 0}},
      {platform::clNavy, grey, platform::clNavy},
      {platform::clYellow, platform::clNavy, platform::clYellow},
      {platform::clYellow, grey, {112, 112, 0}},
      {platform::clWhite, platform::clWhite, {118, 118, 118}},
  };
  for (const Case& c : cases) {
    const Colour shade = platform::ReadableShade(c.colour, c.background, platform::TextContrast);
    EXPECT_EQ(shade, c.readable) << int(c.colour.r) << "," << int(c.colour.g) << ","
                                 << int(c.colour.b);
    EXPECT_GE(platform::ContrastRatio(shade, c.background), platform::TextContrast);
  }
}

// A field that only shows a result looks disabled, and its text can still be read.
TEST(Contrast, ADisplaysTextIsGreyButReadable) {
  // Made without a parent, so the pointer here is the field's only owner.
  const std::unique_ptr<QLineEdit> display(
      platform::MakeDisplay(QStringLiteral("Ja"), nullptr, {.pixels = 16}));
  const QPalette& palette = display->palette();
  const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
  EXPECT_GE(platform::ContrastRatio(
                platform::FromQColor(text),
                platform::FromQColor(palette.color(QPalette::Disabled, QPalette::Base))),
            platform::TextContrast);
  // Readable is not enough: the text must still differ from that of an active field, or the
  // display would look editable.
  EXPECT_NE(text, palette.color(QPalette::Active, QPalette::Text));
}

}  // namespace
