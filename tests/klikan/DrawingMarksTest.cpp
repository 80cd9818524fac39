// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BuildModeFixture.h"
#include "cliques/CliqueList.h"
#include "graph/ExamplePictures.h"
#include "graph/GraphText.h"
#include "graph/NodeLayout.h"
#include "klikan/MarkColours.h"
#include "platform/PictureBox.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;
using testsupport::Rgb;

// Checks what is marked on the drawing, largely by reading pixels at known places and comparing
// them with the mark colour or with this white of an unmarked place. A search fills the list, then
// a selected row or the answer button makes the choice, which the picture box shows as an overlay
// apart from the picture itself. The fixtures start from example graph 1, from a small graph built
// by hand, or from an empty folder that forces the fallback pictures.
const QRgb White = qRgb(255, 255, 255);

// The main window on example graph 1, its picture read from the program's folder.
class DrawingMarks : public BuildModeTest {
 protected:
  DrawingMarks() { ChooseItem(0); }

  // Format_RGB32 has no alpha of its own, so its pixels compare equal to the opaque values of qRgb
  // whatever format the grab came in.
  QImage Shown() { return Form().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  void ClickRow(int row) {
    QListWidget* list = Form().ListBox1;
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself. The row must be in view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  void ExpectMarked(const std::vector<int>& marked, const std::vector<int>& unmarked) {
    for (int node : marked) EXPECT_EQ(ShownAtNode(node), Rgb(klikan::FoundMark.colour)) << node;
    for (int node : unmarked) EXPECT_EQ(ShownAtNode(node), White) << node;
  }

  void ExpectNoMark() {
    EXPECT_TRUE(Form().Image1->GetOverlay().empty());
    EXPECT_EQ(Form().ListBox1->currentRow(), -1);
    // The overlay may be empty while the screen still shows an old mark, so the shown image is
    // also compared with the bare picture, as far as there is one.
    if (Form().Image1->HasPicture()) {
      EXPECT_EQ(Form().Image1->ShownImage(), Form().Image1->PictureOrBlank().Image());
    }
  }
};

TEST_F(DrawingMarks, TheChosenEntryIsMarkedAndMovesWithTheChoice) {
  Click(Form().BitBtn6);
  // A search alone selects nothing, so all nine nodes are still unmarked.
  ExpectMarked({}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  ClickRow(0);  // (0-1-3-4)
  ExpectMarked({0, 1, 3, 4}, {2, 5, 6, 7, 8});
  QTest::keyClick(Form().ListBox1, Qt::Key_Down);  // (0-1-3)
  ExpectMarked({0, 1, 3}, {2, 4, 5, 6, 7, 8});
  ClickRow(6);  // (2-4-5)
  ExpectMarked({2, 4, 5}, {0, 1, 3, 6, 7, 8});
  // The edge 4-5 is marked on its way between the discs; the edge 4-7 is not.
  EXPECT_EQ(Shown().pixel(325, 153), Rgb(klikan::FoundMark.colour));
  // Node 4 is marked but 7 is not. An edge needs both its ends in the entry.
  EXPECT_EQ(Shown().pixel(276, 197), White);
}

TEST_F(DrawingMarks, TheNamesStayRedAndThePictureHoldsNoMark) {
  Click(Form().BitBtn6);
  const QImage picture = Form().Image1->PictureOrBlank().Image();
  ClickRow(0);
  const QImage shown = Shown();
  int redPixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Walks the red pixels of the bare picture and expects each to be red on the screen too, so
      // a mark may not cover the names. The count afterwards makes sure that there were red pixels
      // to check.
      if (picture.pixel(x, y) != qRgb(255, 0, 0)) continue;
      ++redPixels;
      EXPECT_EQ(shown.pixel(x, y), qRgb(255, 0, 0));
    }
  }
  EXPECT_GT(redPixels, 0);
  // Showing the mark must not have painted into the picture itself, which would also end up in an
  // export.
  EXPECT_EQ(Form().Image1->PictureOrBlank().Image(), picture);
}

TEST_F(DrawingMarks, EveryChangeOfGraphPictureOrListTakesTheMarkAway) {
  const std::vector<std::pair<const char*, std::function<void()>>> actions{
      {"graph selection", [&] { ChooseItem(1); }},
      {"Reset", [&] { Click(Form().BitBtn8); }},
      {"Berechnen!", [&] { Click(Form().BitBtn6); }},
      {"Redundanz vermeiden", [&] { Click(Form().Button3); }},
      {"Aufsteigend", [&] { Click(Form().Button4); }},
      {"Absteigend", [&] { Click(Form().Button5); }},
  };
  for (const auto& [name, action] : actions) {
    // Going by way of item 1 makes item 0 a new choice on each round, even when the last action
    // left it selected.
    ChooseItem(1);
    ChooseItem(0);
    Click(Form().BitBtn6);
    ClickRow(0);
    ASSERT_EQ(ShownAtNode(0), Rgb(klikan::FoundMark.colour)) << name;
    action();
    ExpectNoMark();
    // Some actions leave another picture or none on show, where the place of node 0 means nothing.
    // The pixel is read only while example graph 1 is still there.
    if (Form().Image1->HasPicture() && Form().RadioGroup1->ItemIndex() == 0) {
      EXPECT_EQ(ShownAtNode(0), White) << name;
    }
  }
}

// The build mode: "0" on 7, "1" on 2, "2" on 11, the edges 0-1 and 1-2, searched.
class BuildModeMarks : public BuildModeTest {
 protected:
  BuildModeMarks() {
    BuildSmallGraph();
    Click(Form().BitBtn6);
  }

  // (0-1), the first entry, marked on the grid.
  void MarkFirst() {
    Form().ListBox1->setCurrentRow(0);
    // The pixels fit a grid of five places to a row, 90 pixels apart downwards: place 7 is the
    // third of the second row (y 135), place 2 is above it (y 45), and place 11 is the second of
    // the third row (y 225). The last holds node 2, which is not in (0-1).
    ASSERT_EQ(ShownAt({258, 135}), Rgb(klikan::FoundMark.colour));
    ASSERT_EQ(ShownAt({258, 45}), Rgb(klikan::FoundMark.colour));
    ASSERT_EQ(ShownAt({157, 225}), White);
  }

  testsupport::TempFolder folder;
};

TEST_F(BuildModeMarks, PlacingANodeOrAnEdgeTakesTheMarkAway) {
  MarkFirst();
  JoinNodes(0, 2);
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
  EXPECT_EQ(ShownAt({258, 135}), White);
  // The list still holds its entries after the edge was drawn, so the first one can be marked
  // again for the second half of the test.
  MarkFirst();
  PlaceNode(4);
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
  EXPECT_EQ(ShownAt({258, 135}), White);
}

TEST_F(BuildModeMarks, ExportWritesThePictureWithoutTheMark) {
  MarkFirst();
  AnswerDialogs(folder.Path("marked"), folder.Path("marked"), folder.Path("marked-edges"));
  Click(Form().BitBtn5);
  // The export must leave the mark on the screen, which also shows that it was there while the
  // file was written.
  ASSERT_FALSE(Form().Image1->GetOverlay().empty());
  Form().ListBox1->setCurrentRow(-1);
  AnswerDialogs(folder.Path("plain"), folder.Path("plain"), folder.Path("plain-edges"));
  Click(Form().BitBtn5);
  const std::string marked = testsupport::ReadBytes(folder.Path("marked.bmp"));
  // Guards the comparison below, since two empty results would be equal as well.
  ASSERT_FALSE(marked.empty());
  EXPECT_EQ(marked, testsupport::ReadBytes(folder.Path("plain.bmp")));
}

TEST_F(BuildModeMarks, AnImportedPictureTheProgramDrewIsMarkedAsTheBuildModeMarksIt) {
  AnswerDialogs(folder.Path("graph"), folder.Path("graph"), folder.Path("edges"));
  Click(Form().BitBtn5);
  MarkFirst();
  // Kept as the pattern for the comparison at the end. The import then replaces the graph, and the
  // same entry has to give the same image, pixel for pixel.
  const QImage marked = Form().Image1->ShownImage();
  AnswerDialogs(folder.Path("graph.bmp"), folder.Path("graph.txt"), folder.Path("edges.txt"));
  Click(Form().BitBtn4);
  // A refused import would report an error and leave the test looking at the wrong graph.
  for (const auto& shown : dialogs.Messages()) ASSERT_NE(shown.caption, "Cliquen-Problem: Fehler");
  ASSERT_EQ(Form().RadioGroup1->ItemIndex(), 2);
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
  EXPECT_EQ(program.Current.Drawing(), graph::KnownDrawing::Recognised);
  Click(Form().BitBtn6);
  Form().ListBox1->setCurrentRow(0);
  EXPECT_EQ(Form().Image1->ShownImage(), marked);
}

TEST_F(BuildModeMarks, AnImportedPictureTheProgramsDidNotDrawGetsNoMark) {
  AnswerDialogs(folder.Path("graph"), folder.Path("graph"), folder.Path("edges"));
  Click(Form().BitBtn5);
  ASSERT_TRUE(graph::BuiltInPicture().SaveToBitmap(folder.Path("other.bmp")));
  AnswerDialogs(folder.Path("other.bmp"), folder.Path("graph.txt"), folder.Path("edges.txt"));
  Click(Form().BitBtn4);
  ASSERT_EQ(Form().RadioGroup1->ItemIndex(), 2);
  EXPECT_EQ(program.Current.Drawing(), graph::KnownDrawing::None);
  Click(Form().BitBtn6);
  Form().ListBox1->setCurrentRow(0);
  // The entry can still be selected in the list; it is only the drawing that goes without a mark.
  EXPECT_EQ(Form().ListBox1->currentRow(), 0);
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
}

// "Ja" marks the first entry of at least k members on the drawing and leaves
// the list's selection as it was; example graph 2 searched, then one list
// operation, with no entry or the last one selected.
TEST_F(DrawingMarks, JaMarksTheFirstEntryLargeEnoughAndLeavesTheListAlone) {
  struct Case {
    const char* operation;
    QPushButton* button;
    int k;
    const char* evidence;
  };
  // The order of the list decides. For k = 3 the unsorted list meets (0-1-2) first, while after
  // Button5 (0-1-3-4) stands before it and is large enough too. For k = 4 the entries of three are
  // passed over, so (0-1-3-4) is found in either order.
  const std::vector<Case> cases{
      {"none", nullptr, 4, "(0-1-3-4)"},
      {"none", nullptr, 3, "(0-1-2)"},
      {"Redundanz vermeiden", Form().Button3, 4, "(0-1-3-4)"},
      {"Aufsteigend", Form().Button4, 4, "(0-1-3-4)"},
      {"Aufsteigend", Form().Button4, 3, "(0-1-2)"},
      {"Absteigend", Form().Button5, 3, "(0-1-3-4)"},
  };
  for (const Case& c : cases) {
    for (const bool lastSelected : {false, true}) {
      ChooseItem(0);
      ChooseItem(1);
      Click(Form().BitBtn6);
      if (c.button != nullptr) Click(c.button);
      StepTo(Form().UpDown1, c.k);
      // With twelve entries the last row is 11; -1 stands for no selection.
      const int selected = lastSelected ? Form().ListBox1->count() - 1 : -1;
      Form().ListBox1->setCurrentRow(selected);
      Click(Form().BitBtn7);
      ASSERT_EQ(Form().Edit2->text(), QStringLiteral("Ja"));
      EXPECT_EQ(Form().ListBox1->currentRow(), selected) << c.operation << " k=" << c.k;
      EXPECT_EQ(Form().ListBox1->selectedItems().size(), lastSelected ? 1 : 0) << c.operation;
      const graph::Choice& chosen = program.Current.Chosen();
      // One group means that the evidence takes the place of the selected entry's mark and is not
      // added to it.
      ASSERT_EQ(chosen.groups.size(), 1U) << c.operation;
      EXPECT_EQ(graph::FormatClique(chosen.groups[0].members), c.evidence)
          << c.operation << " k=" << c.k;
      EXPECT_FALSE(Form().Image1->GetOverlay().empty()) << c.operation;
    }
  }
  // "Nein" has no evidence: the drawing shows what the list's selection shows.
  StepTo(Form().UpDown1, 5);
  Click(Form().BitBtn7);
  ASSERT_EQ(Form().Edit2->text(), QStringLiteral("Nein"));
  ASSERT_EQ(program.Current.Chosen().groups.size(), 1U);
  const platform::TextList& marked = program.Current.Chosen().groups[0].members;
  const platform::TextList listed =
      cliques::CliqueMembers(Form().ListBox1->currentItem()->text().toStdString());
  // Compared as sets, because the order of the members does not matter for the mark.
  EXPECT_EQ(std::set<std::string>(marked.begin(), marked.end()),
            std::set<std::string>(listed.begin(), listed.end()));
  Form().ListBox1->setCurrentRow(-1);
  Click(Form().BitBtn7);
  EXPECT_TRUE(Form().ListBox1->selectedItems().isEmpty());
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
}

TEST_F(DrawingMarks, JaLeavesTheListScrolledWhereItWas) {
  // Each search adds its entries to the list, and fourteen of them make it long enough to have a
  // row 60 and to scroll.
  for (int run = 0; run < 14; ++run) Click(Form().BitBtn6);
  Click(Form().Button4);
  QListWidget* list = Form().ListBox1;
  for (const int top : {0, 60}) {
    list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
    const int scrolled = list->verticalScrollBar()->value();
    // Row 0 at the top means a scroll value of 0, row 60 a positive one. This makes sure that the
    // second round really starts from a scrolled list.
    ASSERT_EQ(scrolled > 0, top > 0);
    StepTo(Form().UpDown1, 4);
    Click(Form().BitBtn7);
    ASSERT_EQ(Form().Edit2->text(), QStringLiteral("Ja"));
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(ShownAtNode(4), Rgb(klikan::FoundMark.colour));
  }
}

// A base class and not a member of the fixture below: bases are built in the order they are listed
// and before any member, so the folder exists when its path is handed to BuildModeTest. It is also
// removed after BuildModeTest is gone.
struct EmptyFolder {
  testsupport::TempFolder folder;
};

// Without the picture files the built-in picture stands in for example graph 1,
// and a blank one for example graph 2.
class FallbackPictureMarks : private EmptyFolder, public BuildModeTest {
 protected:
  FallbackPictureMarks() : BuildModeTest(folder.Root().string()) {}
};

TEST_F(FallbackPictureMarks, MarksTheBuiltInPictureAndNothingOnABlankOne) {
  ChooseItem(0);
  Click(Form().BitBtn6);
  Form().ListBox1->setCurrentRow(0);                                        // (0-1-3-4)
  // Reads 20 pixels to the left of and 10 below each given point, so here at (47, 62).
  EXPECT_EQ(ShownAt({67 - 20, 52 + 10}), Rgb(klikan::FoundMark.colour));    // "0"
  EXPECT_EQ(ShownAt({197 - 20, 150 + 10}), Rgb(klikan::FoundMark.colour));  // "4"
  EXPECT_EQ(ShownAt({327 - 20, 52 + 10}), White);                           // "2"
  ChooseItem(1);
  Click(Form().BitBtn6);
  Form().ListBox1->setCurrentRow(0);
  // The entry is selected, but a blank picture has no node places to mark.
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
}

}  // namespace
