// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "BuildModeFixture.h"
#include "klikan/ContextMenu.h"
#include "klikan/MarkColours.h"
#include "klikan/MenuWindows.h"
#include "klikan/SearchReplayWindow.h"
#include "platform/PictureBox.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;
using testsupport::Rgb;

// Checks the step-by-step replay as part of the main window: graphs are chosen, built or imported
// there, and the tests then read the replay's position, its recorded texts and the marks on the
// drawing. The window comes up through the context menu, so each test calls Open() before it uses
// Replay() or Steps(). Two things are watched together: a changed graph puts the replay back to
// its start, and its marks take turns on the drawing with those of the found list.
class SearchReplayInMainWindow : public BuildModeTest {
 protected:
  // Through the context menu of the drawing and the list.
  void Open() {
    // The fatal assertions below leave this helper but not the test that called it, and they
    // compile just because Open() returns void.
    QAction* entry = MenuEntry(QStringLiteral("Suche Schritt für Schritt …"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_TRUE(Replay().isVisible());
  }
  // Find's pointer is dereferenced unchecked, hence the call to Open() beforehand. A closed replay
  // is still found here, which the hidden-window test relies on.
  klikan::SearchReplayWindow& Replay() {
    return *program.Windows->Find<klikan::SearchReplayWindow>();
  }
  const cliques::SearchReplay& Steps() { return Replay().Replay(); }
  std::vector<std::string> TextsAtTheEnd() {
    Replay().ToEndClick();
    EXPECT_EQ(Steps().RecordedSoFar(), Steps().Recording().RecordedCount());
    return Steps().Recording().Recorded();
  }
};

TEST_F(SearchReplayInMainWindow, StartsAgainOnEveryChangedGraph) {
  ChooseItem(0);
  Open();
  EXPECT_EQ(Steps().StepCount(), 124u);
  Replay().NextCliqueClick();

  // "Berechnen!" leaves the graph as the replay sees it, and the replay leaves the list alone.
  Click(Form().BitBtn6);
  // The first pass of round 0 tests all eight other nodes, so the next clique is reached at step
  // 8; a search in the main window must not move it.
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
  // The arguments are places on the drawing, not names: the nodes put at 7 and 2 turn up in the
  // texts below as 0 and 1.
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
  // This export supplies the g.bmp that the import needs. The node and edge files are then
  // overwritten with a triangle, so the imported graph differs from the one the replay last saw.
  Click(Form().BitBtn5);
  testsupport::WriteBytes(folder.Path("n.txt"), "a\r\nb\r\nc\r\n");
  testsupport::WriteBytes(folder.Path("e.txt"), "a-b\r\nb-c\r\na-c\r\n");

  Open();
  Replay().StepClick();
  AnswerDialogs(folder.Path("g.bmp"), folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  EXPECT_EQ(Steps().Position(), 0u);
  EXPECT_EQ(TextsAtTheEnd(), (std::vector<std::string>{"(a-b-c)", "(b-a-c)", "(c-a-b)"}));
  // Where an imported picture draws its nodes is not known: nothing is marked.
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());

  Replay().close();
  ChooseItem(1);
  // Still the triangle's count, 3 start nodes with 2 tests each: the hidden window takes up the 30
  // steps of the new graph at its next opening.
  EXPECT_EQ(Steps().StepCount(), 6u);
  Open();
  EXPECT_EQ(Steps().Position(), 0u);
  EXPECT_EQ(Steps().StepCount(), 30u);
}

TEST_F(SearchReplayInMainWindow, MarksTheCliqueAndTheCandidateOnTheDrawing) {
  ChooseItem(0);
  Click(Form().BitBtn6);
  Open();
  const QRgb white = qRgb(255, 255, 255);
  EXPECT_EQ(ShownAtNode(0), white);
  // The marks show K as it stood when the question was put. Step 1 asks about 1, step 2 turns down
  // 2, step 3 accepts 3, so 3 joins the clique's colour one step later, when 4 is the candidate.
  for (int i = 0; i < 3; ++i) Replay().StepClick();
  // K = (0-1), the candidate 3.
  EXPECT_EQ(ShownAtNode(0), Rgb(klikan::ReplayCliqueMark.colour));
  EXPECT_EQ(ShownAtNode(1), Rgb(klikan::ReplayCliqueMark.colour));
  EXPECT_EQ(ShownAtNode(3), Rgb(klikan::ReplayCandidateMark.colour));
  EXPECT_EQ(ShownAtNode(4), white);
  Replay().StepClick();
  EXPECT_EQ(ShownAtNode(3), Rgb(klikan::ReplayCliqueMark.colour));
  EXPECT_EQ(ShownAtNode(4), Rgb(klikan::ReplayCandidateMark.colour));

  // A choice in the found list takes over until the replay moves on.
  Form().ListBox1->setCurrentRow(16);  // (6-7)
  EXPECT_EQ(ShownAtNode(6), Rgb(klikan::FoundMark.colour));
  EXPECT_EQ(ShownAtNode(0), white);
  Replay().StepClick();
  // The row is deselected as well, so the list does not point at a clique the drawing has stopped
  // showing.
  EXPECT_EQ(Form().ListBox1->currentRow(), -1);
  EXPECT_EQ(ShownAtNode(6), white);
  EXPECT_EQ(ShownAtNode(0), Rgb(klikan::ReplayCliqueMark.colour));
  EXPECT_EQ(ShownAtNode(5), Rgb(klikan::ReplayCandidateMark.colour));

  Replay().CloseButton->click();
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
  EXPECT_EQ(ShownAtNode(0), white);
  EXPECT_EQ(ShownAtNode(5), white);

  // Closing leaves alone a mark that is not the replay's.
  Open();
  Replay().StepClick();
  Form().ListBox1->setCurrentRow(16);
  Replay().close();
  EXPECT_EQ(ShownAtNode(6), Rgb(klikan::FoundMark.colour));

  // A changed graph starts the replay again, before its first step: no mark.
  Open();
  Replay().StepClick();
  ChooseItem(1);
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
  EXPECT_EQ(Steps().Position(), 0u);
}

}  // namespace
