// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <optional>
#include <string>

#include "graph/Drawing.h"
#include "graph/Grid.h"
#include "graph/NodeLayout.h"
#include "graph/RecognisedNodes.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "klikbau/Unit1.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using graph::TextList;
using testsupport::ReadBytes;
using testsupport::ScriptedWindowDialogs;
using testsupport::TempFolder;

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// Clicks until the spinner shows the value, so the value must be within its range and the spinner
// enabled; otherwise the loop would not end.
void StepTo(platform::UpDown* spinner, int value) {
  while (spinner->Position() < value) Click(spinner->UpButton());
  while (spinner->Position() > value) Click(spinner->DownButton());
}

// The builder driven through its own controls.
class Builder : public ::testing::Test {
 protected:
  // The members declared further down are already made when this body runs. The window is shown
  // but not waited for, as the tests of this fixture use the mouse and send no keys.
  Builder() { form.show(); }

  void PlaceNode(int position) {
    StepTo(form.UpDown1, position);
    Click(form.BitBtn4);
  }

  // Works once the labels have been erased, because both spinners and the button are disabled
  // before that.
  void JoinNodes(int first, int second) {
    StepTo(form.UpDown2, first);
    StepTo(form.UpDown3, second);
    Click(form.BitBtn5);
  }

  // Nodes on 7, 2, 11, labels erased, edges 0-1 and 1-2.
  void BuildSmallGraph() {
    PlaceNode(7);
    PlaceNode(2);
    PlaceNode(11);
    Click(form.BitBtn6);
    JoinNodes(0, 1);
    JoinNodes(2, 1);
  }

  // The answers are queued in the order of the dialogs: picture, node file, edge file. They have
  // to be there before the click, which opens the dialogs.
  void Export(std::optional<std::string> picture, std::optional<std::string> nodes,
              std::optional<std::string> edges) {
    dialogs.Answer(std::move(picture));
    dialogs.Answer(std::move(nodes));
    dialogs.Answer(std::move(edges));
    Click(form.BitBtn3);
  }

  // Joins text and caption to one string, such as "Ungültige Kante! | Cliquen-Problem: Error", so
  // that one comparison covers both and their order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ScriptedWindowDialogs::Shown& shown : dialogs.Messages()) {
      texts.push_back(shown.text + " | " + shown.caption);
    }
    return texts;
  }

  // Must stay above the form, which keeps working with these dialogs for as long as it lives.
  ScriptedWindowDialogs dialogs;
  klikbau::TForm1 form{dialogs};
};

TEST_F(Builder, PlacesNamesAndJoinsNodesLikeTheAnalysisProgram) {
  PlaceNode(7);
  // The exclamation mark tells that the position is taken; free position 8 shows a plain "8"
  // below.
  EXPECT_EQ(form.Edit1->text(), QStringLiteral("7!"));
  PlaceNode(2);
  PlaceNode(11);
  EXPECT_EQ(form.Store.NodeList, (TextList{"0", "1", "2"}));
  EXPECT_EQ(form.Store.NodePosition[0], 7);
  EXPECT_EQ(form.Store.NodePosition[1], 2);
  EXPECT_EQ(form.Store.NodePosition[2], 11);
  // Entries past the last node hold -1.
  EXPECT_EQ(form.Store.NodePosition[3], -1);

  StepTo(form.UpDown1, 8);
  EXPECT_EQ(form.Edit1->text(), QStringLiteral("8"));
  StepTo(form.UpDown1, 7);
  // Position 7 holds node 0 already: the click brings the message and adds no node.
  Click(form.BitBtn4);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Position schon belegt! | Cliquen-Problem: Error"});
  EXPECT_EQ(form.Store.NodeList.Count(), 3u);

  Click(form.BitBtn6);
  // Erasing the labels can be done once per graph. It opens the joining tools and leaves placing
  // possible.
  EXPECT_FALSE(form.BitBtn6->isEnabled());
  EXPECT_TRUE(form.BitBtn5->isEnabled());
  EXPECT_TRUE(form.UpDown2->isEnabled());
  EXPECT_TRUE(form.UpDown3->isEnabled());
  EXPECT_TRUE(form.BitBtn4->isEnabled());

  JoinNodes(2, 0);
  EXPECT_EQ(form.Edit2->text(), QStringLiteral("2"));
  EXPECT_EQ(form.Edit3->text(), QStringLiteral("0"));
  // The smaller number is written first, whichever spinner held it.
  EXPECT_EQ(form.Store.EdgeList, (TextList{"0-2"}));
  // Drops the message about the taken position, so the list below holds just the three refusals.
  dialogs.shown.clear();
  // Three edges that must be refused: 0-2 exists already the other way round, 1-1 joins a node to
  // itself, and node 5 does not exist among 0 to 2.
  JoinNodes(0, 2);
  JoinNodes(1, 1);
  JoinNodes(1, 5);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Ungültige Kante! | Cliquen-Problem: Error",
                                                  "Ungültige Kante! | Cliquen-Problem: Error",
                                                  "Ungültige Kante! | Cliquen-Problem: Error"}));
  EXPECT_EQ(form.Store.EdgeList, (TextList{"0-2"}));
}

// Draws the same graph directly with the graph functions, in the order the builder was clicked,
// and expects the same picture pixel for pixel.
TEST_F(Builder, DrawsWithTheSharedPrimitivesWithoutAFrame) {
  BuildSmallGraph();
  graph::GraphStore expected;
  graph::BuildGrid(expected);
  graph::ResetOccupancy(expected);
  // No window keeps this store, so the taken positions are entered by hand before the drawing
  // starts.
  expected.PositionUsed[7] = expected.PositionUsed[2] = expected.PositionUsed[11] = 1;
  platform::Picture reference = graph::BlankSurface(false);
  platform::Canvas canvas = reference.GetCanvas();
  graph::DrawPositionLabels(expected, canvas);
  graph::DrawNode(expected, canvas, 7, "0");
  graph::DrawNode(expected, canvas, 2, "1");
  graph::DrawNode(expected, canvas, 11, "2");
  graph::EraseFreeLabels(expected, canvas);
  // DrawEdge takes positions, not node numbers: edge 0-1 runs from 7 to 2, and the joining of 2
  // and 1 from 11 to 2.
  graph::DrawEdge(expected, canvas, 7, 2);
  graph::DrawEdge(expected, canvas, 11, 2);
  EXPECT_EQ(form.Image1->PictureOrBlank().Image(), reference.Image());
  EXPECT_EQ(form.Image1->PictureOrBlank().Pixel(0, 0), platform::clWhite);
}

TEST_F(Builder, ResetFromJoiningStartsANewGraph) {
  BuildSmallGraph();
  // The picture of a fresh window serves as the expected one. The lambda lets that window and its
  // dialogs go at once; the returned image holds its own share of the pixels.
  const QImage start = [] {
    ScriptedWindowDialogs quiet;
    klikbau::TForm1 fresh(quiet);
    return fresh.Image1->PictureOrBlank().Image();
  }();
  Click(form.BitBtn2);
  EXPECT_TRUE(form.Store.NodeList.Empty());
  EXPECT_TRUE(form.Store.EdgeList.Empty());
  // The grid itself outlasts the reset; only what was built on it goes.
  EXPECT_EQ(form.Store.GridX.Count(), 15u);
  EXPECT_TRUE(form.BitBtn6->isEnabled());
  EXPECT_FALSE(form.BitBtn5->isEnabled());
  EXPECT_FALSE(form.UpDown2->isEnabled());
  EXPECT_FALSE(form.UpDown3->isEnabled());
  for (const QLineEdit* display : {form.Edit1, form.Edit2, form.Edit3}) {
    EXPECT_EQ(display->text(), QStringLiteral("0"));
  }
  for (const platform::UpDown* selector : {form.UpDown1, form.UpDown2, form.UpDown3}) {
    EXPECT_EQ(selector->Position(), 0);
  }
  // All 15 labels again, those under the old discs too, and nothing else.
  EXPECT_EQ(form.Image1->PictureOrBlank().Image(), start);
  for (int p = 0; p < 15; ++p) EXPECT_EQ(form.Store.PositionUsed[static_cast<std::size_t>(p)], 0);

  // Numbering starts at 0 again, and position 7 is free although the old graph used it.
  PlaceNode(7);
  EXPECT_EQ(form.Store.NodeList, (TextList{"0"}));
  EXPECT_EQ(form.Store.NodePosition[0], 7);
}

TEST_F(Builder, ExportRightAfterStartWritesTheLabelsAndTwoEmptyFiles) {
  TempFolder folder;
  // The suffix is appended even where the name has one: "g" becomes g.bmp, but "e.txt" becomes
  // e.txt.txt.
  Export(folder.Path("g"), folder.Path("n"), folder.Path("e.txt"));
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"Knoten-Datei erstellen! | Cliquen-Problem: Meldung",
                                      "Kanten-Datei erstellen! | Cliquen-Problem: Meldung"}));
  EXPECT_EQ(ReadBytes(folder.Path("n.txt")), "");
  EXPECT_EQ(ReadBytes(folder.Path("e.txt.txt")), "");
  const auto picture = platform::Picture::LoadFromFile(folder.Path("g.bmp"));
  // Has to be fatal, since the loaded picture is used on the next line.
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Image(), form.Image1->PictureOrBlank().Image());
  // The text dialog has no filter of its own; the picture dialog offers the picture formats.
  std::vector<std::string> textFilters;
  // The record holds messages as well as dialogs. For a dialog the text is its name and the
  // caption its filter, so the node file and the edge file give one empty string each.
  for (const ScriptedWindowDialogs::Shown& shown : dialogs.shown) {
    if (shown.isDialog && shown.text == "SaveDialog1") textFilters.push_back(shown.caption);
  }
  EXPECT_EQ(textFilters, (std::vector<std::string>{"", ""}));
}

// A graph built in the builder comes into the analysis program unchanged, and
// its files are byte for byte what the analysis program writes for it.
TEST_F(Builder, ExportedGraphImportsIntoTheAnalysisProgram) {
  BuildSmallGraph();
  TempFolder folder;
  Export(folder.Path("bau"), folder.Path("bau-nodes"), folder.Path("bau-edges"));

  // The analysis program gets dialogs of its own, so its answers and messages do not mix with the
  // builder's.
  ScriptedWindowDialogs analysisDialogs;
  klikan::Program analysis(&analysisDialogs);
  klikan::TForm1& main = *analysis.Form1;
  Click(main.RadioGroup1->Item(2));
  // The steps of BuildSmallGraph again with this window's controls: UpDown4 and Button1 place,
  // BitBtn11 takes the part of BitBtn6, and UpDown2, UpDown3 and Button2 join.
  StepTo(main.UpDown4, 7);
  Click(main.Button1);
  StepTo(main.UpDown4, 2);
  Click(main.Button1);
  StepTo(main.UpDown4, 11);
  Click(main.Button1);
  Click(main.BitBtn11);
  for (auto [first, second] : {std::pair{0, 1}, std::pair{2, 1}}) {
    StepTo(main.UpDown2, first);
    StepTo(main.UpDown3, second);
    Click(main.Button2);
  }
  analysisDialogs.Answer(folder.Path("an"));
  analysisDialogs.Answer(folder.Path("an-nodes"));
  analysisDialogs.Answer(folder.Path("an-edges"));
  Click(main.BitBtn5);
  EXPECT_EQ(ReadBytes(folder.Path("bau-nodes.txt")), ReadBytes(folder.Path("an-nodes.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("bau-edges.txt")), ReadBytes(folder.Path("an-edges.txt")));
  // Pins the format itself, as the comparisons above would also pass if both programs changed
  // alike: one edge per line, smaller number first, each line ended by CR LF.
  EXPECT_EQ(ReadBytes(folder.Path("bau-edges.txt")), "0-1\r\n1-2\r\n");

  Click(main.BitBtn8);
  Click(main.RadioGroup1->Item(2));
  analysisDialogs.shown.clear();
  // For opening, the names are given in full, with the suffixes that the export appended.
  analysisDialogs.Answer(folder.Path("bau.bmp"));
  analysisDialogs.Answer(folder.Path("bau-nodes.txt"));
  analysisDialogs.Answer(folder.Path("bau-edges.txt"));
  Click(main.BitBtn4);
  EXPECT_EQ(main.Store.NodeList, form.Store.NodeList);
  EXPECT_EQ(main.Store.EdgeList, form.Store.EdgeList);
  EXPECT_EQ(main.RadioGroup1->ItemIndex(), 2);
  EXPECT_EQ(main.Image1->PictureOrBlank().Image(), form.Image1->PictureOrBlank().Image());
  // The analysis program finds the builder's nodes where it placed them.
  EXPECT_EQ(analysis.Current.Drawing(), graph::KnownDrawing::Recognised);
  // Indexed by node number, with the position as the value: node 0 on 7, node 1 on 2, node 2 on
  // 11. The other entries stay without a place.
  graph::GridPlaces places = graph::NoGridPlaces();
  places[0] = 7;
  places[1] = 2;
  places[2] = 11;
  EXPECT_EQ(analysis.Current.RecognisedPlaces(), places);
}

}  // namespace
