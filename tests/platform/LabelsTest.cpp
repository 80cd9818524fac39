// SPDX-License-Identifier: MIT
#include "platform/Labels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "platform/Layout.h"

namespace {

// Checks how a text is shortened to a width in pixels: first the cutting itself, on plain strings,
// then a label that shows the cut text and keeps the whole one as its tooltip. Widths are measured
// with the font in use instead of written as numbers, so the cases do not depend on the size of
// its glyphs.
TEST(ElidedAtWord, CutsBetweenWordsAndMembersNeverInOne) {
  const QFontMetrics metrics(platform::CourierNew({.pixels = 13}));
  const auto widthOf = [&](const char* text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text));
  };
  struct Case {
    const char* text;
    int width;
    const char* shown;
  };
  // "(10-11-12-13)" has room for "(10-1…" but falls back to "(10-…", since the longer cut would
  // split 11. "Knoten" has no place to break, so the ellipsis stands alone.
  const Case cases[]{
      {"Die Liste gehört zu einem früheren Graphen", widthOf("Die Liste gehört zu…") + 3,
       "Die Liste gehört zu…"},
      {"Die Liste gehört zu einem früheren Graphen",
       widthOf("Die Liste gehört zu einem früheren Graphen"),
       "Die Liste gehört zu einem früheren Graphen"},
      {"(0-1-2-3-4-5)  fehlt in der Liste", widthOf("(0-1-2-3-…"), "(0-1-2-3-…"},
      {"(10-11-12-13)", widthOf("(10-1…"), "(10-…"},
      {"Knoten", widthOf("Kno…"), "…"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ElidedAtWord(QString::fromUtf8(c.text), metrics, c.width).toStdString(),
              c.shown)
        << c.text;
  }
}

TEST(ElidedAtWord, ALabelShowsTheWholeTextAsItsTooltipWhenCut) {
  QLabel label;
  label.setFont(platform::CourierNew({.pixels = 13}));
  label.resize(QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("Die Liste…")), 20);
  platform::SetElidedText(&label, QStringLiteral("Die Liste erreicht 3."));
  EXPECT_EQ(label.text(), QStringLiteral("Die Liste…"));
  EXPECT_EQ(label.toolTip(), QStringLiteral("Die Liste erreicht 3."));
  // The same label is used again: a text that fits must also clear the tooltip left by the cut
  // one.
  platform::SetElidedText(&label, QStringLiteral("Ja"));
  EXPECT_EQ(label.text(), QStringLiteral("Ja"));
  EXPECT_TRUE(label.toolTip().isEmpty());
}

}  // namespace
