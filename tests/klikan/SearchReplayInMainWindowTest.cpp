// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "BuildModeFixture.h"
#include "klikan/SearchReplayWindow.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;

class SearchReplayInMainWindow : public BuildModeTest {
 protected:
  klikan::SearchReplayWindow& Replay() { return *program.SearchReplay; }
  const cliques::SearchReplay& Steps() { return Replay().Replay(); }
  std::vector<std::string> TextsAtTheEnd() {
    Replay().ToEndClick();
    const auto texts = Steps().RecordedSoFar();
    return {texts.begin(), texts.end()};
  }
};

TEST_F(SearchReplayInMainWindow, StartsAgainOnEveryChangedGraph) {
  ChooseItem(0);
  Form().SearchReplayClick();
  ASSERT_TRUE(Replay().isVisible());
  EXPECT_EQ(Steps().StepCount(), 124u);
  Replay().NextCliqueClick();

  // "Berechnen!" leaves the graph as the replay sees it, and the replay leaves the list alone.
  Click(Form().BitBtn6);
  EXPECT_EQ(Steps().Position(), 8u);
  EXPECT_EQ(Form().ListBox1->count(), 19);
  EXPECT_EQ(Form().Store.CliqueList.Count(), 19u);

  ChooseItem(1);
  EXPECT_EQ(Steps().Position(), 0u);
  EXPECT_EQ(Steps().StepCount(), 30u);
  EXPECT_EQ(
      TextsAtTheEnd(),
      (std::vector<std::string>{"(0-1-2)", "(0-1-3-4)", "(1-0-2)", "(1-0-3-4)", "(2-0-1)", "(2-0)",
                                "(3-0-1-4)", "(3-0-1)", "(3-0)", "(4-0-1-3)", "(4-0-1)", "(4-0)"}));

  Click(Form().BitBtn8);
  EXPECT_EQ(Steps().StepCount(), 0u);
  EXPECT_EQ(Replay().StepLabel->text(), "Kein Schritt: der Graph hat keine Kante.");

  ChooseItem(2);
  PlaceNode(7);
  PlaceNode(2);
  EXPECT_EQ(Steps().StepCount(), 0u);
  Replay().StepClick();
  Click(Form().BitBtn11);
  JoinNodes(0, 1);
  EXPECT_EQ(TextsAtTheEnd(), (std::vector<std::string>{"(0-1)", "(1-0)"}));
  JoinNodes(0, 1);  // refused: the edge is there already
  EXPECT_TRUE(Steps().AtEnd());
}

TEST_F(SearchReplayInMainWindow, ImportStartsAgainAndAHiddenReplayWaitsForItsNextOpening) {
  testsupport::TempFolder folder;
  PlaceNode(0);
  PlaceNode(1);
  Click(Form().BitBtn11);
  JoinNodes(0, 1);
  AnswerDialogs(folder.Path("g"), folder.Path("n"), folder.Path("e"));
  Click(Form().BitBtn5);
  testsupport::WriteBytes(folder.Path("n.txt"), "a\r\nb\r\nc\r\n");
  testsupport::WriteBytes(folder.Path("e.txt"), "a-b\r\nb-c\r\na-c\r\n");

  Form().SearchReplayClick();
  Replay().StepClick();
  AnswerDialogs(folder.Path("g.bmp"), folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  EXPECT_EQ(Steps().Position(), 0u);
  EXPECT_EQ(TextsAtTheEnd(), (std::vector<std::string>{"(a-b-c)", "(b-a-c)", "(c-a-b)"}));

  Replay().close();
  ChooseItem(1);
  EXPECT_EQ(Steps().StepCount(), 6u);
  Form().SearchReplayClick();
  EXPECT_EQ(Steps().Position(), 0u);
  EXPECT_EQ(Steps().StepCount(), 30u);
}

}  // namespace
