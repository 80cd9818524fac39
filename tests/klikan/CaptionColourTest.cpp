// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <memory>

#include "CliqueWindow.h"
#include "platform/BitBtn.h"

namespace {

// The captions' red, as dark as it must be to be read on a button's grey.
int RedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(220, 0, 0)) ++count;
    }
  }
  return count;
}

class CaptionColour : public testsupport::CliqueWindow {
 protected:
  // The same button without a colour of its own, as the style draws it disabled.
  QImage PlainDisabled(QPushButton* coloured) {
    // Parent, text, font and geometry match the button's, since any difference would show up in
    // the pixel comparison. The unique_ptr deletes the twin on return, which also takes it off the
    // parent.
    const std::unique_ptr<QPushButton> plain(
        platform::MakeBitBtn(platform::Glyph::Ok, coloured->text(), coloured->parentWidget()));
    plain->setFont(coloured->font());
    plain->setGeometry(coloured->geometry());
    plain->setEnabled(false);
    return plain->grab().toImage();
  }

  // The caption right of the glyph; the style may draw the disabled glyph from another cached size.
  static QImage Caption(const QImage& button) {
    return button.copy(106, 0, button.width() - 106, button.height());
  }
};

TEST_F(CaptionColour, BeantwortenLooksDisabledUntilASearchAndAfterReset) {
  QPushButton* answer = Form().BitBtn7;
  ASSERT_FALSE(answer->isEnabled());
  const QImage disabled = PlainDisabled(answer);
  EXPECT_EQ(RedPixels(disabled), 0);
  EXPECT_EQ(RedPixels(answer->grab().toImage()), 0) << "at start-up";
  EXPECT_EQ(Caption(answer->grab().toImage()), Caption(disabled)) << "at start-up";

  Click(Form().BitBtn6);
  ASSERT_TRUE(answer->isEnabled());
  // Pixels blended at the letters' edges are not exact red and go uncounted, hence a lower bound
  // and no fixed number.
  EXPECT_GT(RedPixels(answer->grab().toImage()), 100) << "enabled, the caption is red";

  Click(Form().BitBtn8);
  ASSERT_FALSE(answer->isEnabled());
  EXPECT_EQ(RedPixels(answer->grab().toImage()), 0) << "after Reset";
  EXPECT_EQ(Caption(answer->grab().toImage()), Caption(disabled)) << "after Reset";
}

TEST_F(CaptionColour, BerechnenKeepsItsRedCaption) {
  EXPECT_GT(RedPixels(Form().BitBtn6->grab().toImage()), 100);
}

}  // namespace
