// SPDX-License-Identifier: MIT
#include "platform/ShownText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

QString Times(const QString& piece, int count) {
  return piece.repeated(count);
}

std::string Times(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

struct Case {
  const char* label;
  std::string text;
  QString shown;
};

// At most 64 characters: 31 from the start, "…", 32 from the end.
TEST(ShownText, KeepsShortTextsAndCutsLongOnesByTheirStartAndEnd) {
  const QString e = QStringLiteral("é");
  const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString ellipsis = QStringLiteral("…");
  const std::vector<Case> cases{
      {"short", "(0-1-3-4)", QStringLiteral("(0-1-3-4)")},
      {"exactly 64", std::string(64, 'a'), QString(64, u'a')},
      {"65", std::string(30, 'a') + "bbbbb" + std::string(30, 'c'),
       QString(30, u'a') + u'b' + ellipsis + QString(2, u'b') + QString(30, u'c')},
      {"long", std::string(500, 'x') + std::string(500, 'y'),
       QString(31, u'x') + ellipsis + QString(32, u'y')},
      {"two bytes a character", Times(std::string("\xC3\xA9"), 600),
       Times(e, 31) + ellipsis + Times(e, 32)},
      {"Latin-1", std::string(600, '\xE9'), Times(e, 31) + ellipsis + Times(e, 32)},
      // 31 units would cut a pair in two: 15 pairs from the start, 16 from the end.
      {"pairs", Times(std::string("\xF0\x9F\x98\x80"), 300),
       Times(grin, 15) + ellipsis + Times(grin, 16)},
      // One byte that is no UTF-8 anywhere makes the whole text Latin-1.
      {"no UTF-8 in the middle",
       std::string(500, 'a') + "\xFF" + Times(std::string("\xC3\xBC"), 300),
       QString(31, u'a') + ellipsis + Times(QString::fromLatin1("\xC3\xBC"), 16)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ShownText(c.text, platform::ShownLineLength), c.shown) << c.label;
  }
  EXPECT_EQ(platform::ShownName(std::string(100, 'k') + "1001"),
            std::string(15, 'k') + "…" + std::string(12, 'k') + "1001");
  EXPECT_EQ(platform::ShownName("\xE9"), "é");
}

// A name is counted in characters, not bytes: up to 32 of them stand whole.
TEST(ShownText, NamesOfUpTo32CharactersStandWholeHoweverManyBytesTheyTake) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Müller-Lüdenscheidt", "Müller-Lüdenscheidt"},
      {Times(std::string("ü"), 20), Times(std::string("ü"), 20)},
      {Times(std::string("ü"), 32), Times(std::string("ü"), 32)},
      {Times(std::string("\xF0\x9F\x98\x80"), 16), Times(std::string("\xF0\x9F\x98\x80"), 16)},
      {Times(std::string("ü"), 33),
       Times(std::string("ü"), 15) + "…" + Times(std::string("ü"), 16)},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(platform::ShownName(name), shown) << name;
}

}  // namespace
