// SPDX-License-Identifier: MIT
#include "lesson/WindowGuide.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using lesson::LessonWindow;

// Looks up the guide line of six lesson windows and compares its caption with the menu text,
// including the ellipsis at the end.
TEST(WindowGuide, EachWindowAStationOpensHasItsLineUnderItsMenuCaption) {
  const std::vector<std::pair<LessonWindow, std::string>> captions{
      {LessonWindow::ExactSolution, "Exakte Lösung …"},
      {LessonWindow::SearchReplay, "Suche Schritt für Schritt …"},
      {LessonWindow::ExactReplay, "Exakte Suche Schritt für Schritt …"},
      {LessonWindow::CliqueCheck, "Clique prüfen …"},
      {LessonWindow::Reduction, "Reduktion: Formel → Graph …"},
      {LessonWindow::WorkGrowth, "Wie wächst der Aufwand? …"},
  };
  for (const auto& [window, caption] : captions) {
    EXPECT_EQ(lesson::GuideOf(window).caption, caption);
  }
  // The guide has eight lines while the table names six, so adding or removing a line means
  // changing this number too.
  EXPECT_EQ(lesson::WindowGuide().size(), 8u);
}

}  // namespace
